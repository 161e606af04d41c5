#pragma once

#include "engine/ui/ui_widget.h"

/// Shows a share from 0 to 1 as the width of a widget, which is laid out at its full width with its pivot on the left.
class UIProgressBar : public Component {
public:
    float Value() const { return _value; }
    void SetValue(float value);

private:
    void Created() override { SetValue(_value); }

    Ref<UIWidget> _fill;
    float _value = 0;
    /// Taken from the fill when not given.
    Vec2 _fullSize{};
    FIELDS(_fill, _value, _fullSize)
};
