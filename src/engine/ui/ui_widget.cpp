/*
 * Resolves a widget's size and places its rectangle around the pivot.
 */
#include "engine/ui/ui_widget.h"

#include "engine/ui/ui_root.h"

Vec2 UIWidget::Size() const {
    Vec2 size = _size;
    if (_fillWidth) size.x = UIRoot::LayoutSize().x;
    if (_fillHeight) size.y = UIRoot::LayoutSize().y;
    // Checked after the filling, so the content's size is a fallback for each axis by itself.
    if (size.x == 0) size.x = ContentSize().x;
    if (size.y == 0) size.y = ContentSize().y;
    return size;
}

UIRect UIWidget::LocalRect() const {
    const Vec2 size = Size();
    // A size of 200 x 100 with pivot (0, 1) spans (0, -100) to (200, 0).
    return {-_pivot * size, (1.0f - _pivot) * size};
}

REGISTER_COMPONENT(UIWidget)
