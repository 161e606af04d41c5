#pragma once

#include <BulletDynamics/Dynamics/btRigidBody.h>

#include "engine/physics/simulation/guide.h"

class Collider;
class btTypedConstraint;

/// A rigid body as the simulation sees it.
struct SimBody {
    /// At the centre of mass, turned to the principal axes.
    btRigidBody rigid{0, nullptr, nullptr};
    /// Moves it while it is not dynamic.
    Guide guide;
    Travel travel;

    bool dynamic = false;
    bool gravity = true;
    float drag = 0;
    float spinDrag = 0;
    /// From the centre of mass to the farthest point.
    float reach = 0.5f;
    bool reportsAllCollisions = false;
    /// Is pushed but does not push.
    bool debris = false;
    /// The same for all bodies of one ragdoll, and null for any other.
    const SimBody* character = nullptr;
    /// The dynamic body that takes this kinematic one along, and that would drive itself on if the two collided.
    const SimBody* carrier = nullptr;

    bool asleep = false;
    float stillSeconds = 0;
    /// Gravity has acted in this step, which it has yet to on a body that the step itself wakes.
    bool accelerated = false;
    /// During a step: its place among the bodies, and a number shared by those that bear on each other.
    int index = 0;
    int island = 0;

    void Wake() {
        asleep = false;
        stillSeconds = 0;
    }
};

/// A collider as the simulation sees it.
struct SimShape {
    Collider* collider = nullptr;
    std::optional<Convex> convex;
    SimBody* body = nullptr;
    /// From a dynamic body's centre of mass.
    btTransform offset = btTransform::getIdentity();
    /// Moves it while it has no dynamic body.
    Guide guide;

    int layer = 0;
    bool trigger = false;
    float friction = 0;
    float bounce = 0;

    /// Where it truly is, and where it was at the end of the last step. Triggers are judged by these.
    btTransform pose = btTransform::getIdentity();
    btTransform lastPose = btTransform::getIdentity();
    /// It came here by no path.
    bool jumped = true;
    /// Its place, shape or settings may differ from the last step's.
    bool changed = true;

    /// Orders the pairs, and through them the solver and the reports.
    uint32_t id = 0;
    /// How it moves, as a solid, in this step.
    Travel travel;
    btVector3 low{0, 0, 0};
    btVector3 high{0, 0, 0};

    bool IsDynamic() const { return body && body->dynamic; }
    bool IsDebris() const { return body && body->debris; }
};

/// A constraint for one step. A null body is the world.
struct SimLink {
    btTypedConstraint* constraint;
    SimBody* a;
    SimBody* b;
    bool collide;
};
