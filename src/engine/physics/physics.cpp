/*
 * Answers questions about the scene from the world's present lists of colliders and bodies, and
 * keeps no state of its own. Every ray goes through `Cast`, which filters the colliders and hands
 * each meeting to a callback that either gathers them all or keeps the nearest. Sphere and overlap
 * questions refresh each shape's placement before they measure it. The three overlap reports share
 * `OverlapsWhere` and differ in the pairs they let through and in whether debris counts.
 */
#include "engine/physics/physics.h"

#include <bit>
#include <functional>

#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

namespace {

enum class Caster { Script, Camera };

/// Calls `met(collider, ray, meeting)` for each collider that the ray meets, in the world's order.
template <class Met>
void Cast(const Ray& ray, float length, LayerMask layers, Caster caster, Met met) {
    // With a unit direction, `length` and the distances are in world units: direction (0, 0, 5)
    // with length 10 reaches 10 units, not 50.
    const Ray unit{ray.origin, Normalized(ray.direction)};
    // A ray without direction meets nothing. The sum is a single test for NaN or infinity in
    // either part.
    if (unit.direction == Vec3{} || !IsFinite(unit.origin + unit.direction)) return;
    // Debris would take the place of what a script looks for, even under a mask of all layers.
    if (layers != LayerMask::Of(kFragmentLayer)) layers = layers.Without(LayerMask::Of(kFragmentLayer));

    for (const Collider* collider : PerRun<PhysicsWorld>().Colliders()) {
        if (caster == Caster::Camera ? collider->ShotsPass() : collider->IsTapOnly()) continue;
        if (!layers.Has(collider->Object()->Layer())) continue;
        if (const std::optional<Collider::Meeting> meeting = collider->Meet(unit, length))
            met(*collider, unit, *meeting);
    }
}

/// Nearest first; of hits at one distance, the first met.
std::vector<RayHit> CastAll(const Ray& ray, float length, LayerMask layers, Caster caster) {
    std::vector<RayHit> hits;
    Cast(ray, length, layers, caster, [&](const Collider& collider, const Ray& unit, const Collider::Meeting& meeting) {
        hits.push_back(collider.HitAt(unit, meeting));
    });
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

/// The first of `CastAll`, without the others' look-ups.
std::optional<RayHit> CastNearest(const Ray& ray, float length, LayerMask layers, Caster caster) {
    const Collider* nearest = nullptr;
    Ray along;
    Collider::Meeting at;
    Cast(ray, length, layers, caster, [&](const Collider& collider, const Ray& unit, const Collider::Meeting& meeting) {
        // On a tie the earlier collider stays, which matches the stable sort in `CastAll`, so both
        // name the same first hit.
        if (nearest && !(meeting.distance < at.distance)) return;
        nearest = &collider;
        // Copied, because the ray handed in is local to `Cast` and gone once that returns.
        along = unit;
        at = meeting;
    });
    if (!nearest) return std::nullopt;
    return nearest->HitAt(along, at);
}

// A limb that something other than the solver moves. The body on the parent of the topmost limb
// counts too, since `FindCharacters` gives it the same character.
bool IsPosedLimb(const ColliderRecord& record) {
    return record.body && record.body->sim.character && !record.body->sim.dynamic;
}

}  // namespace

std::optional<RayHit> Physics::Raycast(const Ray& ray, float length, LayerMask layers) {
    return CastNearest(ray, length, layers, Caster::Script);
}

std::vector<RayHit> Physics::RaycastAll(const Ray& ray, float length, LayerMask layers) {
    return CastAll(ray, length, layers, Caster::Script);
}

std::optional<RayHit> Physics::CastShot(const Ray& ray, float length, LayerMask layers) {
    return CastNearest(ray, length, layers, Caster::Camera);
}

std::vector<RayHit> Physics::CastShotAll(const Ray& ray, float length, LayerMask layers) {
    return CastAll(ray, length, layers, Caster::Camera);
}

// Walks `Shapes`, so a collider that makes no contacts is not found here, though a ray may meet
// it.
std::vector<Ref<Collider>> Physics::CollidersWithin(Vec3 centre, float radius, LayerMask layers) {
    const Convex sphere = Convex::Sphere(radius);
    const Placed probe{sphere, ToBullet(Pose{centre})};
    std::vector<Ref<Collider>> found;
    for (ColliderRecord* record : PerRun<PhysicsWorld>().Shapes()) {
        if (!layers.Has(record->object.Layer())) continue;
        // The object may have moved since the last step, and the stored placement would then be
        // out of date.
        record->Refresh();
        if (AreWithin(probe, record->AsPlaced(), 0)) found.emplace_back(&record->collider);
    }
    return found;
}

// Bodies come in the order of their first collider found, and colliders without a body are
// dropped. With no mask given this takes in debris, which `CollidersWithin` leaves out by default.
std::vector<Ref<RigidBody>> Physics::BodiesWithin(Vec3 centre, float radius, LayerMask layers) {
    std::vector<Ref<RigidBody>> bodies;
    for (const Ref<Collider> collider : CollidersWithin(centre, radius, layers)) {
        const Ref<RigidBody> body = collider->Body();
        if (body && std::ranges::find(bodies, body) == bodies.end()) bodies.push_back(body);
    }
    return bodies;
}

namespace {

/// Every pair of solid colliders that lie deeper than `depth` in each other, of those that `wanted` lets through.
std::vector<Overlap> OverlapsWhere(float depth,
                                   const std::function<bool(const ColliderRecord&, const ColliderRecord&)>& wanted,
                                   bool withDebris = false) {
    PhysicsWorld& world = PerRun<PhysicsWorld>();
    std::vector<ColliderRecord*> solids;
    for (ColliderRecord* record : world.Shapes()) {
        // Debris pushes nothing, so it may lie in what it fell on.
        if (record->shape.trigger || record->collider.IsTapOnly() ||
            (record->shape.layer == kFragmentLayer && !withDebris))
            continue;
        record->Refresh();
        solids.push_back(record);
    }
    // The box around a shape where it now lies. It rules out distant pairs before the costlier
    // `GapBetween`.
    const auto bounds = [](const ColliderRecord& record) {
        btVector3 low, high;
        record.shape.convex->Shape()->getAabb(record.placement, low, high);
        return std::pair{low, high};
    };
    std::vector<Overlap> found;
    for (size_t i = 0; i < solids.size(); ++i) {
        const ColliderRecord& a = *solids[i];
        const auto [lowA, highA] = bounds(a);
        // Starting after `i` visits each pair once and never pairs a collider with itself.
        for (size_t j = i + 1; j < solids.size(); ++j) {
            const ColliderRecord& b = *solids[j];
            // Also skips two colliders that both have no body, as null equals null: fixed scenery
            // may overlap freely.
            if (a.body == b.body) continue;
            // The limbs of one character lie in each other at the joints.
            if (a.body && b.body && a.body->sim.character && a.body->sim.character == b.body->sim.character) continue;
            if (!wanted(a, b)) continue;
            const auto [lowB, highB] = bounds(b);
            if (!TestAabbAgainstAabb2(lowA, highA, lowB, highB)) continue;
            const Gap gap = GapBetween(a.AsPlaced(), b.AsPlaced());
            // The distance is negative when shapes reach into each other. With `depth` 0.01, a
            // distance of -0.03 is reported as 0.03 deep, and one of -0.005 is passed over.
            if (gap.distance < -depth) found.push_back({&a.collider, &b.collider, -gap.distance});
        }
    }
    return found;
}

bool IsLimb(const ColliderRecord& record) {
    return record.body && record.body->sim.character;
}

}  // namespace

std::vector<Overlap> Physics::Overlaps(float depth) {
    // Looking in the row of `a` alone is enough, because `ReadLayerMatrix` clears a pair in both
    // rows.
    const std::array<uint32_t, 32>& meets = PerRun<PhysicsWorld>().GetSimulation().meets;
    return OverlapsWhere(depth, [&](const ColliderRecord& a, const ColliderRecord& b) {
        // A living character's limbs follow its animation, which may sink it into a cushion.
        return (meets[a.object.Layer()] & (1u << b.object.Layer())) && !IsPosedLimb(a) && !IsPosedLimb(b);
    });
}

std::vector<Overlap> Physics::LimbOverlaps(float depth, LayerMask layers) {
    return OverlapsWhere(depth, [&](const ColliderRecord& a, const ColliderRecord& b) {
        return (IsLimb(a) || IsLimb(b)) && layers.Has(a.object.Layer()) && layers.Has(b.object.Layer());
    });
}

std::vector<Overlap> Physics::FixedOverlaps(float depth, LayerMask layers) {
    std::vector<Overlap> found = OverlapsWhere(
        depth,
        [&](const ColliderRecord& a, const ColliderRecord& b) {
            // True when exactly one of the two has a body; the negations turn the pointers into
            // truth values that can be compared.
            const bool oneFixed = !a.body != !b.body;
            return oneFixed && !IsLimb(a) && !IsLimb(b) && layers.Has(a.object.Layer()) && layers.Has(b.object.Layer());
        },
        true);
    for (Overlap& overlap : found) {
        // Pairs come in the order of the shapes, so the fixed collider may be first. The depth is
        // the same either way round.
        if (!overlap.a->Body()) std::swap(overlap.a, overlap.b);
    }
    return found;
}

Vec3 Physics::Gravity() {
    return FromBullet(PerRun<PhysicsWorld>().GetSimulation().gravity);
}

void Physics::SetGravity(Vec3 gravity) {
    PhysicsWorld& world = PerRun<PhysicsWorld>();
    world.GetSimulation().gravity = ToBullet(gravity);
    // Sleeping bodies would not feel the new gravity.
    for (const auto& body : world.Bodies()) body->sim.Wake();
}

uint64_t Physics::StateHash() {
    // FNV-1a, a word at a time.
    uint64_t hash = 14695981039346656037u;
    // The order of the bodies enters the hash, so equal runs must also list them alike.
    for (const auto& record : PerRun<PhysicsWorld>().Bodies()) {
        const Pose pose = record->object.WorldPose();
        // The rotation's w is left out: in a unit quaternion the other three fix it but for its
        // sign.
        const Vec3 turn(pose.rotation.x, pose.rotation.y, pose.rotation.z);
        for (const Vec3 vector : {pose.position, turn, record->body.Velocity(), record->body.Spin()}) {
            // Works on bits, not values, so 0.0 and -0.0 give different hashes.
            for (int axis = 0; axis < 3; ++axis) hash = (hash ^ std::bit_cast<uint32_t>(vector[axis])) * 1099511628211u;
        }
    }
    return hash;
}

Event<Ref<Collider>, Ref<Collider>>& Physics::ContactBegan() {
    return PerRun<PhysicsWorld>().contactBegan;
}
