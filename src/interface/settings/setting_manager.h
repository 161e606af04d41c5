#pragma once

#include "engine/scene/component.h"

/// The settings panel, which stops game time for as long as it is open.
class SettingManager final : public Component {
public:
    void Open();

private:
    void CloseTouched();
    void ReviewTouched();

    CALLS(CloseTouched, ReviewTouched)

    /// A stage may be frozen until its first tap, and must stay so.
    float _timeScaleBefore = 1;
};
