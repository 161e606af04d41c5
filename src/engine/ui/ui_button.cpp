/*
 * Makes the template's bound calls first, then raises Clicked.
 */
#include "engine/ui/ui_button.h"

void UIButton::OnClick() {
    _onClick.Invoke();
    Clicked();
}

REGISTER_COMPONENT(UIButton)
