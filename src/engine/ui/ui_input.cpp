/*
 * Turns the pointer's state into notices for listeners and drags for scroll views. A press goes to
 * the last area in drawing order that contains the point. It then either stays a press, which may
 * end in a click, or becomes a drag, which cannot. Hits are worked out afresh from the canvas's
 * placements at each query.
 */
#include "engine/ui/ui_input.h"

#include "engine/device/input.h"
#include "engine/system.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/ui_scroll_view.h"
#include "engine/ui/ui_touch_area.h"

namespace {

/// Layout units that a press may wander before it becomes a drag.
constexpr float kDragThreshold = 16;

// An object with no button counts as not disabled, so a bare touch area can still be clicked.
bool HasDisabledButton(Ref<SceneObject> object) {
    const Ref<UIButton> button = object->Get<UIButton>();
    return button && !button->IsEnabled();
}

template <class Notice>
void Tell(Ref<SceneObject> object, Notice notice) {
    if (!object) return;
    object->Notify([&](Component& component) {
        auto* listener = dynamic_cast<UIListener*>(&component);
        if (listener && component.IsLive()) notice(*listener);
    });
}

class PressRouter final : public System {
public:
    Ref<SceneObject> selected;
    Ref<SceneObject> fallThrough;

    void TakeInput() override {
        UICanvas::FitToScreen();
        if (Input::Pressed()) {
            Press();
        } else if (Input::Held() || Input::Released()) {
            Move();
        }
        // A press and its release in one frame run both handlers; otherwise the last movement
        // comes first and can still turn the press into a drag.
        if (Input::Released()) Release();
    }

private:
    void Press() {
        LetGo();
        const Ref<SceneObject> hit = UIInput::HitAt(Input::Position());
        selected = _pressed = hit ? hit : fallThrough;
        _lastPoint = Input::Position();
        Tell(_pressed, [](UIListener& listener) { listener.OnPress(true); });
    }

    void Move() {
        const Vec2 movement = (Input::Position() - _lastPoint) / UIRoot::PixelsPerUnit();
        if (!_dragged && _pressed) {
            const Ref<UIScrollView> view = _pressed->GetInParents<UIScrollView>();
            // Returning here leaves _lastPoint at the press, so small movements add up: 6, 12,
            // then 18 units away passes the threshold, and the first Drag gets all 18.
            if (!view || !view->CanDrag() || std::abs(view->Along(movement)) < kDragThreshold) return;
            // Sends OnPress(false) and empties _pressed, so the later release makes no click. It
            // must run before _dragged is set, or it would end the new drag.
            LetGo();
            _dragged = view;
            view->BeginDrag();
        }
        if (_dragged) _dragged->Drag(_dragged->Along(movement));
        _lastPoint = Input::Position();
    }

    void Release() {
        // Kept aside because LetGo empties _pressed before the click is decided.
        const Ref<SceneObject> pressed = _pressed;
        const Ref<SceneObject> hit = UIInput::HitAt(Input::Position());
        LetGo();
        if (pressed && pressed == (hit ? hit : fallThrough) && !HasDisabledButton(pressed)) {
            Tell(pressed, [](UIListener& listener) { listener.OnClick(); });
        }
    }

    void LetGo() {
        // Each field is emptied before its notice goes out, so a second call finds nothing left to
        // end.
        Tell(std::exchange(_pressed, {}), [](UIListener& listener) { listener.OnPress(false); });
        if (const Ref<UIScrollView> view = std::exchange(_dragged, {})) view->EndDrag();
    }

    Ref<SceneObject> _pressed;
    Ref<UIScrollView> _dragged;
    Vec2 _lastPoint{};
};

REGISTER_SYSTEM(PressRouter, SystemOrder::Interface)

}  // namespace

Ref<SceneObject> UIInput::Selected() {
    return PerRun<PressRouter>().selected;
}

Ref<SceneObject> UIInput::FallThrough() {
    return PerRun<PressRouter>().fallThrough;
}

void UIInput::SetFallThrough(Ref<SceneObject> object) {
    PerRun<PressRouter>().fallThrough = object;
}

Ref<SceneObject> UIInput::HitAt(Vec2 point) {
    Ref<SceneObject> hit;
    for (const Area& area : Areas()) {
        if (area.rect.Contains(point)) hit = area.object;
    }
    return hit;
}

std::vector<UIInput::Area> UIInput::Areas() {
    std::vector<Area> areas;
    for (const UIPlacement& placement : UICanvas::Placements()) {
        const Ref<UITouchArea> area = placement.object->Get<UITouchArea>();
        if (!area || !area->IsEnabled()) continue;
        const UIRect rect = placement.ToScreen(area->LocalRect()).Intersection(placement.clip);
        if (!rect.Empty()) areas.push_back({placement.object, rect});
    }
    return areas;
}

bool UIInput::CanClick(Ref<SceneObject> object) {
    const Ref<UITouchArea> area = object ? object->Get<UITouchArea>() : nullptr;
    if (!area || HasDisabledButton(object)) return false;
    const UIRect rect = area->ScreenRect();
    // The point tested is the centre of the visible, clipped part; another area on top of it there
    // makes this false.
    return !rect.Empty() && HitAt(rect.Centre()) == object;
}
