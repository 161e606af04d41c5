/*
 * Frame polls the fingers while the press lasts and sends movement through MoveTo to OnDrag, which
 * decides between drag and pinch by how many pointers are in _draggingDataDict. A pointer enters
 * that map when it first moves or when a second finger joins, and leaves it in OnEndDrag.
 * _isDragging and _isPinching record which gesture is under way.
 */
#include "framework/utility/touch_event_handler.h"

#include "engine/device/input.h"
#include "engine/ui/ui_camera.h"
#include "engine/visual/camera.h"

REGISTER_COMPONENT(TouchEventHandler)

void TouchEventHandler::OnPress(bool pressed) {
    _primary.position = Input::Position();
    if (pressed) return OnPointerDown();
    // The second finger must be lifted first: OnPointerUp ends a pinch only when at most one
    // pointer is left in the map.
    if (const auto second = std::exchange(_second, std::nullopt)) Lift(*second);
    OnPointerUp();
    Lift(_primary);
}

void TouchEventHandler::Frame() {
    if (!_isPressing) return;
    FollowSecondFinger();
    MoveTo(_primary, Input::Position());
}

void TouchEventHandler::FollowSecondFinger() {
    const std::optional<Vec2> position = Input::SecondFinger();
    if (position && _second) {
        MoveTo(*_second, *position);
    } else if (position) {
        _second = PointerData{.id = _primary.id + 1, .position = *position};
        // A finger that is held still is one half of a pinch too.
        if (!_draggingDataDict.contains(_primary.id)) OnBeginDrag(_primary);
        OnDrag(*_second);
    } else if (_second) {
        Lift(*std::exchange(_second, std::nullopt));
    }
}

void TouchEventHandler::MoveTo(PointerData& pointer, Vec2 position) {
    if (position == pointer.position) return;
    // A move from (10, 10) to (13, 14) gives a delta of (3, 4).
    pointer.delta = position - std::exchange(pointer.position, position);
    OnDrag(pointer);
}

void TouchEventHandler::Lift(const PointerData& pointer) {
    // A finger that never began to drag is not in the map, so a plain tap raises no drag events.
    if (_draggingDataDict.contains(pointer.id)) OnEndDrag(pointer);
}

void TouchEventHandler::OnPointerDown() {
    _isPressing = true;
    onBeginPress();
    onPress(true);
}

void TouchEventHandler::OnPointerUp() {
    _isPressing = false;
    onEndPress();
    onPress(false);
    if (_isPinching && _draggingDataDict.size() <= 1) {
        _isPinching = false;
        onEndPinch();
    }
}

void TouchEventHandler::OnBeginDrag(const PointerData& pointer) {
    if (!_isDragging) _beforeTapWorldPoint = GetTapWorldPoint();
    _isDragging = true;
    onBeginDrag();
    _draggingDataDict[pointer.id] = pointer;
}

void TouchEventHandler::OnEndDrag(const PointerData& pointer) {
    _isDragging = false;
    onEndDrag();
    _draggingDataDict.erase(pointer.id);
}

void TouchEventHandler::OnDrag(const PointerData& pointer) {
    // The first movement only opens the drag; its delta is not sent to onDrag.
    if (!_isDragging && !_isPinching) return OnBeginDrag(pointer);
    _draggingDataDict[pointer.id] = pointer;

    if (_draggingDataDict.size() >= 2) {
        if (std::exchange(_isDragging, false)) onEndDrag();
        return OnPinch();
    }
    // One finger of a pinch has gone and the other moves, so the pinch closes and a new drag opens
    // with a new world point to measure from.
    if (_isPinching) {
        _isDragging = _isPinching = false;
        onEndPinch();
        OnBeginDrag(pointer);
    }
    onDrag(pointer.delta);
    OnDragInWorldPoint();
}

void TouchEventHandler::OnDragInWorldPoint() {
    const Vec3 point = GetTapWorldPoint();
    onDragIn3D(point - _beforeTapWorldPoint);
    _beforeTapWorldPoint = point;
}

void TouchEventHandler::OnPinch() {
    const auto first = _draggingDataDict.begin();
    const float distance = glm::distance(first->second.position, std::next(first)->second.position);
    const float change = distance - std::exchange(_beforeDistanceOfPinch, distance);
    // The first call only sets the distance to compare with. If it was 100 and is then 130, the
    // next call reports 30.
    if (std::exchange(_isPinching, true)) {
        onPinch(change);
    } else {
        onBeginPinch();
    }
}

Vec3 TouchEventHandler::GetTapWorldPoint() const {
    const Vec2 local = Object()->PointToLocal(UICamera::ScreenToWorld(Input::Position()));
    const Ref<Camera> camera = Camera::Main();
    // The depth is the camera's distance from the plane z = 0 when it stands at negative z: at z =
    // -10 it is 10.
    return camera->ScreenToWorld(local, -camera->Object()->Position().z);
}
