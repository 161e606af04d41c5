#pragma once

#include "blocks/switches/switch_object.h"

/// A floor that tells everyone when it is shot. What breaks it visibly is its switch type or its layer.
class RedFloor final : public SwitchObject {
public:
    static inline Event<> OnBroken;
    bool isBroken = false;

private:
    void Enabled() override;
    void CheckSwitchStatus() override;
    void TapToStart_TTS() { _active = true; }

    bool _active = false;
};
