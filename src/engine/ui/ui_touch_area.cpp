/*
 * Works out where an object takes presses, locally and on screen.
 */
#include "engine/ui/ui_touch_area.h"

#include "engine/ui/ui_input.h"
#include "engine/ui/ui_widget.h"

UIRect UITouchArea::LocalRect() const {
    const Ref<UIWidget> widget = Get<UIWidget>();
    // A size of its own is centred on the object and ignores the widget's pivot.
    return widget && _size == Vec2{} ? widget->LocalRect() : UIRect{-_size / 2.0f, _size / 2.0f};
}

UIRect UITouchArea::ScreenRect() const {
    // Going through Areas means the result is already clipped, and a disabled area is not found.
    for (const UIInput::Area& area : UIInput::Areas()) {
        if (area.object == Object()) return area.rect;
    }
    return {};
}

REGISTER_COMPONENT(UITouchArea)
