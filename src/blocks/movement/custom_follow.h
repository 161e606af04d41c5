#pragma once

#include "engine/scene/component.h"

/// Keeps its object at a fixed offset from another, without turning with it.
class CustomFollow final : public Component {
public:
    /// Follows from now on, at the present offset.
    void SetTargetFollow(Ref<SceneObject> target);

private:
    void FirstActive() override;
    /// Late, so as not to trail a frame behind what a tween moves.
    void LateFrame() override;

    Ref<SceneObject> _targetFollow;
    FIELDS(_targetFollow)
    CALLS(SetTargetFollow)

    std::optional<Vec3> _offset;
};

/// Gives `follower` a `CustomFollow` on `target`.
void Follow(Ref<SceneObject> follower, Ref<SceneObject> target);
