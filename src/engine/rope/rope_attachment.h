#pragma once

#include "engine/physics/rigid_body.h"
#include "engine/rope/rope_link.h"

/// Ties one particle of a rope to an object: to the body that the object belongs to or, if there is no dynamic one,
/// to a point that goes wherever the object goes. It sits on a child of the rope. `SetEnabled(false)` unties it.
class RopeAttachment final : public Component {
public:
    Ref<SceneObject> Target() const { return _target; }
    /// Ties the particle, where it is now, to another object.
    void SetTarget(Ref<SceneObject> target);
    /// Switched on, with a target that is shown and lets itself be pulled.
    bool IsHolding() const;

private:
    friend class RopeCourse;
    friend class RopeLine;

    /// `offset` is in the target's space.
    void Tie(Ref<SceneObject> target, Vec3 offset);

    Ref<SceneObject> _target;
    Vec3 _offset{};
    FIELDS(_offset)
    OPTIONAL_FIELDS(_target)

    /// Nothing for a target that belongs to no body.
    std::optional<Ref<RopeLink>> _link;
    /// Where its particle was after the last step.
    std::optional<Vec3> _particlePosition;
};
