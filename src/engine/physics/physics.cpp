#include "engine/physics/physics.h"

#include <bit>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace {

enum class Caster { Script, Camera };

std::vector<RayHit> CastAll(const Ray& ray, float length, LayerMask layers, Caster caster) {
    std::vector<RayHit> hits;
    const Ray unit{ray.origin, Normalized(ray.direction)};
    if (unit.direction == Vec3{} || !IsFinite(unit.origin + unit.direction)) return hits;
    // Debris would take the place of what a script looks for, even under a mask of all layers.
    if (layers != LayerMask::Of(kFragmentLayer)) layers = layers.Without(LayerMask::Of(kFragmentLayer));

    for (const Collider* collider : PerRun<PhysicsWorld>().Colliders()) {
        if (caster == Caster::Camera ? collider->ShotsPass() : collider->IsTapOnly()) continue;
        if (!layers.Has(collider->Object()->Layer())) continue;
        if (const std::optional<RayHit> hit = collider->Cast(unit, length)) hits.push_back(*hit);
    }
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

std::optional<RayHit> Nearest(const std::vector<RayHit>& hits) {
    return hits.empty() ? std::nullopt : std::optional(hits.front());
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    return Nearest(RaycastAll(ray, length, layers));
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers) {
    return CastAll(ray, length, layers, Caster::Script);
}

std::optional<RayHit> Physics::CastShot(const Ray& ray, float length, LayerMask layers) {
    return Nearest(CastShotAll(ray, length, layers));
}

std::vector<RayHit> Physics::CastShotAll(const Ray& ray, float length, LayerMask layers) {
    return CastAll(ray, length, layers, Caster::Camera);
}

std::vector<Ref<Collider>> Physics::CollidersWithin(Vec3 centre, float radius, LayerMask layers) {
    const Convex sphere = Convex::Sphere(radius);
    const Placed probe{sphere, ToBullet(Pose{centre})};
    std::vector<Ref<Collider>> found;
    for (ColliderRecord* record : PerRun<PhysicsWorld>().Shapes()) {
        if (!layers.Has(record->object.Layer())) continue;
        record->Refresh();
        if (AreWithin(probe, record->AsPlaced(), 0)) found.emplace_back(&record->collider);
    }
    return found;
}

std::vector<Ref<RigidBody>> Physics::BodiesWithin(Vec3 centre, float radius, LayerMask layers) {
    std::vector<Ref<RigidBody>> bodies;
    for (const Ref<Collider> collider : CollidersWithin(centre, radius, layers)) {
        const Ref<RigidBody> body = collider->Body();
        if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
    }
    return bodies;
}

Vec3 Physics::Gravity() {
    return FromBullet(PerRun<PhysicsWorld>().GetSimulation().gravity);
}

void Physics::SetGravity(Vec3 gravity) {
    PhysicsWorld& world = PerRun<PhysicsWorld>();
    world.GetSimulation().gravity = ToBullet(gravity);
    for (const auto& body : world.Bodies()) body->sim.Wake();
}

uint64_t Physics::StateHash() {
    // FNV-1a, a word at a time.
    uint64_t hash = 14695981039346656037u;
    for (const auto& record : PerRun<PhysicsWorld>().Bodies()) {
        const Pose pose = record->object.WorldPose();
        const Vec3 turn(pose.rotation.x, pose.rotation.y, pose.rotation.z);
        for (const Vec3 vector : {pose.position, turn, record->body.Velocity(), record->body.Spin()}) {
            for (int axis = 0; axis < 3; ++axis) hash = (hash ^ std::bit_cast<uint32_t>(vector[axis])) * 1099511628211u;
        }
    }
    return hash;
}

Event<Ref<Collider>, Ref<Collider>>& Physics::ContactBegan() {
    return PerRun<PhysicsWorld>().contactBegan;
}
