/*
 * Draws a debug line for a ray cast and copies a body's motion to and from storage. The stores
 * only read the body and keep one motion each, so a second Store overwrites the first.
 */
#include "framework/utility/physics_extentsion.h"

#include "engine/visual/line_renderer.h"

namespace {

constexpr float kLineSeconds = 1;

void DrawLine(Vec3 from, Vec3 to, Color color) {
    const Ref<LineRenderer> line = SceneObject::Create("DebugLine")->Add<LineRenderer>();
    line->SetPoints({from, to});
    line->SetTwisted(false);
    line->SetColor(color);
    // The callback keeps its own reference to the line, and destroys the whole object rather than
    // just the renderer.
    line->After(kLineSeconds, [line] { Destroy(line->Object()); });
}

}  // namespace

std::optional<RayHit> PhysicsExtentsion::RaycastAndDraw(const Ray& ray, float maxDistance, int layerMask) {
    const std::optional<RayHit> hit = Physics::Raycast(ray, maxDistance, {static_cast<uint32_t>(layerMask)});
    DrawLine(ray.origin, hit ? hit->point : ray.At(maxDistance), hit ? Color{0, 0, 1} : Color{0, 1, 0});
    return hit;
}

void VelocityTmp::Store(const RigidBody& body) {
    _velocity = body.Velocity();
    _angularVelocity = body.Spin();
}

void VelocityTmp::Restore(RigidBody& body) const {
    body.SetVelocity(_velocity);
    body.SetSpin(_angularVelocity);
}

void Velocity2DTmp::Store(const RigidBody& body) {
    _velocity = body.Velocity();
    _angularVelocity = body.Spin().z;
}

void Velocity2DTmp::Restore(RigidBody& body) const {
    // Depth is dropped: a stored velocity of (1, 2, 3) comes back as (1, 2, 0), and spin returns
    // about z alone.
    body.SetVelocity({_velocity, 0});
    body.SetSpin({0, 0, _angularVelocity});
}
