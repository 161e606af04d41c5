#pragma once

#include "engine/scene/component.h"

/// The short while in which an explosion is dangerous. It throws each dynamic body nearby once, also one that only
/// this blast set free, and then switches off the colliders of its object. It throws nothing while it is disarmed:
/// when it has colliders, but they are all off or on the layer `harmlessOn`.
class Blast final : public Component {
public:
    void Enabled() override;
    void PhysicsStep() override;

private:
    bool IsArmed() const;
    void Throw(RigidBody& body) const;

    float _seconds = 0.3f;
    /// The speed given to a body at the centre. At the edge of `reach` it is half of that.
    float _push = 0;
    float _reach = 4;
    /// How much of the throw goes upward, so that things fly and do not skid.
    float _lift = 1.4f;
    LayerMask _throws = LayerMask::All();
    LayerMask _harmlessOn;
    FIELDS(_seconds, _push, _reach, _lift, _throws, _harmlessOn)

    float _age = 0;
    std::vector<Ref<RigidBody>> _thrown;
    /// Those that it switched off itself, and switches on again if it is shown once more.
    std::vector<Ref<Collider>> _spent;
};
