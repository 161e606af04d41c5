#pragma once

#include <optional>

#include "engine/scene/component.h"

/// Slides its object, whose children are the content, when a touch area below it is dragged; a clipping `UIPanel`
/// above it gives the window. It rests with some point between its first and last shown child at the parent's origin,
/// and moves in real time.
class UIScrollView : public Component {
public:
    enum class Axis { Horizontal, Vertical };

    /// Raised with the child that the view sets out to centre, after a drag or by `CenterOn`.
    Event<Ref<SceneObject>> Centered;

    void CenterOn(Ref<SceneObject> child);
    Ref<SceneObject> CenteredChild() const { return _centered; }

    bool CanDrag() const { return _canDrag && IsLive(); }
    void SetCanDrag(bool canDrag) { _canDrag = canDrag; }
    /// The part of a movement that lies along the view's axis.
    float Along(Vec2 movement) const { return movement[static_cast<int>(_axis)]; }

    // A drag, in layout units, a call for each of its frames.
    void BeginDrag();
    void Drag(float distance);
    void EndDrag();

private:
    void Frame() override;

    float Offset() const { return Along(Object()->LocalPosition()); }
    void SetOffset(float offset);
    std::vector<Ref<SceneObject>> Content() const;
    float OffsetOf(Ref<SceneObject> child) const { return -Along(child->LocalPosition()); }
    float WithinContent(float offset) const;
    Ref<SceneObject> ChildNearest(float offset) const;
    Ref<SceneObject> PageAfterDrag() const;

    Axis _axis = Axis::Horizontal;
    /// Comes to rest only with a child centred.
    bool _snap = false;
    /// How far short of the first and the last child it stops: for a list, about half the window.
    float _inset = 0;
    FIELDS(_axis, _snap, _inset)

    bool _canDrag = true;
    float _dragStart = 0;
    /// Layout units a frame.
    float _speed = 0;
    std::optional<float> _goal;
    Ref<SceneObject> _centered;
};
