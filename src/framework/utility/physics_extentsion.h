#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"

/// For debugging a ray.
namespace PhysicsExtentsion {

/// Casts the ray and shows it for a second: blue up to what it hit, or green for its whole length.
std::optional<RayHit> RaycastAndDraw(const Ray& ray, float maxDistance, int layerMask);
inline std::optional<RayHit> RaycastAndDraw(Vec3 origin, Vec3 direction, float maxDistance, int layerMask) {
    return RaycastAndDraw({origin, direction}, maxDistance, layerMask);
}

}  // namespace PhysicsExtentsion

/// The motion of a paused body.
class VelocityTmp final : public Component {
public:
    void Store(const RigidBody& body);
    void Restore(RigidBody& body) const;

    Vec3 Velocity() const { return _velocity; }
    Vec3 AngularVelocity() const { return _angularVelocity; }

private:
    Vec3 _velocity{};
    Vec3 _angularVelocity{};
};

/// The motion, in the plane of the screen, of a paused body.
class Velocity2DTmp final : public Component {
public:
    void Store(const RigidBody& body);
    void Restore(RigidBody& body) const;

    Vec2 Velocity() const { return _velocity; }
    float AngularVelocity() const { return _angularVelocity; }

private:
    Vec2 _velocity{};
    float _angularVelocity = 0;
};

/// Holds a body still and lets it go on as it was. Each pause leaves a `Motion` on the object, and each resume uses up
/// the oldest one.
template <class Motion>
struct BodyPause {
    static void Pause(Ref<RigidBody> body, Ref<SceneObject> object) {
        object->Add<Motion>()->Store(*body);
        body->SetKinematic(true);
    }

    static void Resume(Ref<RigidBody> body, Ref<SceneObject> object) {
        for (const Ref<Motion> motion : object->GetAll<Motion>()) {
            if (motion->IsDoomed()) continue;
            body->SetKinematic(false);
            motion->Restore(*body);
            return DestroyComponent(motion);
        }
    }
};

using PhysicsBodyExtension = BodyPause<VelocityTmp>;
using PhysicsBody2DExtension = BodyPause<Velocity2DTmp>;
