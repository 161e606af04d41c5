#pragma once

#include "blocks/switches/switch_object.h"

/// A switch with one more action, which a script assigns: `onTouchEvent.Set(this, handler)`.
class TouchableObject final : public SwitchObject {
public:
    Event<> onTouchEvent;

private:
    void FirstActive() override {}
    void CheckSwitchStatus() override;
};
