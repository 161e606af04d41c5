#pragma once

#include "engine/ui/ui_button.h"

/// The base of the ready-made buttons. It sits beside a `UIButton`; a derived `OnClick` calls this one first.
class ButtonAssistant : public Component, public UIListener {
public:
    void OnClick() override { onClick(); }

    Event<> onClick;

protected:
    Ref<UIButton> Button() const { return Get<UIButton>(); }
};
