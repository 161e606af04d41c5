#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"

/// Debris. Rays skip it and it cannot push other bodies, but its collisions are reported to both sides.
inline constexpr int kFragmentLayer = 18;
/// What rays meet unless told otherwise: all but the layer "IgnoreRaycast".
inline constexpr LayerMask kRayLayers = LayerMask::All().Without(LayerMask::Of(2, kFragmentLayer));
inline constexpr float kEndlessRay = 1e6f;

/// Two solid colliders that reach into each other.
struct Overlap {
    Ref<Collider> a;
    Ref<Collider> b;
    float depth = 0;
};

/// Questions to the physical world. The answers follow every change at once, with no step in between.
/// Rays hit triggers and skip a collider that they start in or on; their directions may have any length.
class Physics {
public:
    static std::optional<RayHit> Raycast(const Ray& ray, float length = kEndlessRay, LayerMask layers = kRayLayers);
    /// Nearest first.
    static std::vector<RayHit> RaycastAll(const Ray& ray, float length = kEndlessRay, LayerMask layers = kRayLayers);
    /// For rays from the camera: these also pass through colliders flagged `shotsPass`, and meet `tapOnly` ones.
    static std::optional<RayHit> CastShot(const Ray& ray, float length = kEndlessRay, LayerMask layers = kRayLayers);
    static std::vector<RayHit> CastShotAll(const Ray& ray, float length = kEndlessRay, LayerMask layers = kRayLayers);

    /// The colliders that reach into a sphere, triggers included, oldest first.
    static std::vector<Ref<Collider>> CollidersWithin(Vec3 centre, float radius, LayerMask layers = kRayLayers);
    /// The bodies of those colliders, each once.
    static std::vector<Ref<RigidBody>> BodiesWithin(Vec3 centre, float radius, LayerMask layers = LayerMask::All());

    static Vec3 Gravity();
    /// Until the next plain scene load.
    static void SetGravity(Vec3 gravity);

    /// Solid colliders of two different bodies, or of a body and the world, whose layers meet and that reach into
    /// each other by more than `depth`: what the solver should have kept apart. Oldest first.
    static std::vector<Overlap> Overlaps(float depth);
    /// Pairs in which at least one side is a character's limb, living or not, whatever the layers that meet, of those
    /// on `layers`. The limbs of one character are never paired.
    static std::vector<Overlap> LimbOverlaps(float depth, LayerMask layers);
    /// Pairs of a body that is no character's limb, fragments included, and a collider with no body, the ground, a
    /// floor or a wall, of those on `layers`, whatever the layers that meet. `a` is the body's.
    static std::vector<Overlap> FixedOverlaps(float depth, LayerMask layers);

    /// Of every body's pose and motion, bit for bit: equal for equal runs.
    static uint64_t StateHash();
    /// Raised once for each trigger or collision that begins, with the two colliders: for traces.
    static Event<Ref<Collider>, Ref<Collider>>& ContactBegan();
};
