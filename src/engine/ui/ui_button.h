#pragma once

#include "engine/scene/bound_calls.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_listener.h"

/// Makes its calls when the touch area of its object is clicked. The object and its descendants are drawn sunk while
/// it is held down, and grey while this component is disabled.
class UIButton : public Component, public UIListener {
public:
    Event<> Clicked;

    bool IsHeld() const { return _held; }
    /// Whether a click calls a method of that name.
    bool Calls(std::string_view method) const { return _onClick.Calls(method); }

    void OnPress(bool pressed) override { _held = pressed; }
    void OnClick() override;

private:
    void Disabled() override { _held = false; }

    BoundCalls _onClick;
    FIELDS(_onClick)

    bool _held = false;
};
