#pragma once

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/bound_calls.h"

/// Knocks a character off his feet once his animator is off and his limbs are loose. Left to gravity, a ragdoll that
/// stands straight takes a second to start falling and ends as a heap. He turns about his centre of mass, so he still
/// comes down where he stood.
class Ragdoll final : public Component {
    void PhysicsStep() override;
    bool IsAnimated() const;
    std::vector<Ref<RigidBody>> Limbs() const;
    void Topple() const;

    Ref<RigidBody> _hips;
    /// Radians a second, over backwards.
    float _spin = 3.4f;
    /// Upward speed.
    float _hop = 2;
    /// Outward speed of a limb, for each unit that it lies to the side.
    float _spread = 5;
    BoundCalls _whenLimp;
    /// Colliders that are on only while the limbs are loose. Arms reach out of a character's trigger, and would fend
    /// off what should have killed him.
    List<Ref<Collider>> _onlyWhenLoose;
    /// Frees the limbs as soon as the animator goes off, for a character whose own class leaves them held.
    bool _loosensItself = false;
    FIELDS(_hips, _spin, _hop, _spread, _whenLimp, _onlyWhenLoose, _loosensItself)

    std::optional<bool> _loose;
    bool _limp = false;
};
