#pragma once

#include "engine/ui/ui_listener.h"
#include "framework/singleton_component.h"

/// Turns a press on an interface element, and a second finger that joins it, into drags and pinches.
class TouchEventHandler : public SingletonComponent<TouchEventHandler>, public UIListener {
public:
    /// One finger, in screen pixels.
    struct PointerData {
        int id = 0;
        Vec2 position{};
        /// Its movement since its last notice.
        Vec2 delta{};
    };

    bool IsPressing() const { return _isPressing; }
    bool IsDragging() const { return _isDragging; }
    bool IsPinching() const { return _isPinching; }

    virtual void OnPointerDown();
    virtual void OnPointerUp();
    virtual void OnBeginDrag(const PointerData& pointer);
    virtual void OnEndDrag(const PointerData& pointer);
    virtual void OnDrag(const PointerData& pointer);

    /// A world point that moves with the primary pointer. Only its changes mean anything.
    Vec3 GetTapWorldPoint() const;

    void OnPress(bool pressed) override;
    void Frame() override;

    Event<bool> onPress;
    Event<> onBeginPress;
    Event<> onEndPress;
    /// In screen pixels, and in the world.
    Event<Vec2> onDrag;
    Event<Vec3> onDragIn3D;
    Event<> onBeginDrag;
    Event<> onEndDrag;
    /// The change of the fingers' distance, in pixels.
    Event<float> onPinch;
    Event<> onBeginPinch;
    Event<> onEndPinch;

private:
    void MoveTo(PointerData& pointer, Vec2 position);
    void Lift(const PointerData& pointer);
    void FollowSecondFinger();
    void OnDragInWorldPoint();
    void OnPinch();

    bool _isPressing = false;
    bool _isDragging = false;
    bool _isPinching = false;
    Vec3 _beforeTapWorldPoint{};
    float _beforeDistanceOfPinch = 0;
    std::map<int, PointerData> _draggingDataDict;
    PointerData _primary;
    std::optional<PointerData> _second;
};
