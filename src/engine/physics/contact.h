#pragma once

#include "engine/base/math.h"
#include "engine/scene/ref.h"

class Collider;
class RigidBody;

/// A collision, as one of its two sides sees it. Every field describes the other side.
struct Collision {
    /// The object of the other body, or of the other collider if that has no body.
    Ref<SceneObject> object;
    Ref<Collider> collider;
    Ref<RigidBody> body;
    /// The first point of contact, and the normal there, pointing away from the other side.
    Vec3 point{};
    Vec3 normal{};
    Vec3 relativeVelocity{};
};
