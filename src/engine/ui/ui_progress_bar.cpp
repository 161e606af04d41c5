/*
 * Sets the fill's width to the clamped share of its full width.
 */
#include "engine/ui/ui_progress_bar.h"

void UIProgressBar::SetValue(float value) {
    _value = std::clamp(value, 0.0f, 1.0f);
    if (!_fill) return;
    if (_fullSize.x == 0) _fullSize = _fill->Size();
    // A width of 0 would make the widget take its content's own size, so an empty bar is disabled
    // instead.
    _fill->SetEnabled(_value > 0);
    _fill->SetSize({_fullSize.x * _value, _fullSize.y});
}

REGISTER_COMPONENT(UIProgressBar)
