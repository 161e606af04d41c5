#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_rect.h"

/// Takes the presses that land on it while it is enabled and not faded out, so that they reach nothing behind it.
class UITouchArea : public Component {
public:
    /// Without a size of its own, the rectangle of the object's widget.
    UIRect LocalRect() const;
    void SetSize(Vec2 size) { _size = size; }

    /// The part of the screen that it covers now, in pixels; empty while it takes no presses.
    UIRect ScreenRect() const;

private:
    Vec2 _size{};
    FIELDS(_size)
};
