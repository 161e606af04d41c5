#pragma once

#include <deque>

#include "engine/physics/physics_world.h"
#include "engine/rope/length_limit.h"
#include "engine/rope/rope_attachment.h"
#include "engine/rope/rope_strand.h"

/// The knots and pulleys along a rope: what holds its loads, and what its particles are pinned to.
class RopeCourse {
public:
    /// `attachments` are the start, the end and the ties. An end with no target lies `freeLength` below the rest.
    RopeCourse(std::span<const Ref<RopeAttachment>> attachments, std::span<const Ref<SceneObject>> pulleys, Vec3 origin,
               float freeLength, int elements);

    RopeStrand& Strand() { return *_strand; }
    /// Along the straight legs, as it was laid out.
    float LaidLength() const { return _laidLength; }
    /// The middle of the longest leg: the easiest place to hit.
    Vec3 AimPoint() const { return _strand->Particles()[_aimParticle]; }

    /// Before a step.
    void HoldLoads(PhysicsWorld& world, float length, float haulSpeed);
    /// After a step.
    void MoveParticles(float seconds, Vec3 gravity, float length);
    /// The pins of the last step, where their objects are drawn.
    std::vector<RopeStrand::Pin> DrawnPins() const;

private:
    /// A knot, or a pulley if it has no attachment.
    struct Stop {
        bool isPulley = false;
        Ref<RopeAttachment> attachment;
        Ref<SceneObject> pulley;
        int particle = 0;
        /// The rope has run off this pulley.
        bool bare = false;

        // As of the step that is running.
        bool holds = false;
        bool pinned = false;
        Vec3 point{};
        Vec3 velocity{};
        SimBody* load = nullptr;

        Guide guide;
        Ref<SceneObject> guided;
        uint32_t jumps = 0;

        Ref<SceneObject> Object() const;
        Vec3 Offset() const { return isPulley ? Vec3{} : attachment->_offset; }
        Vec3 ScenePoint() const { return Object()->PointToWorld(Offset()); }
    };

    /// Two knots and the pulleys between them.
    using Span = std::vector<Stop*>;

    void InsertTie(Ref<RopeAttachment> tie);
    void LayParticles(int elements);
    static void Follow(Stop& stop, const Pace& pace);
    /// From the knot `first` to each later one that holds the same piece of rope, nearest first.
    std::vector<Span> SpansFrom(size_t first);
    void Limit(PhysicsWorld& world, const Span& span, float length, float haulSpeed);
    /// Lets the rope slide over the pulleys. True if it is taut.
    bool Slide(const Span& span, float length) const;
    bool HangsFromAnchor(const Stop& pulley) const;
    /// Moves the strand, which runs freely over the pulleys that it is not pinned to.
    void StepStrand(float seconds, Vec3 gravity, float length, std::span<const RopeStrand::Pin> pins);

    /// In order along the rope.
    std::vector<Stop> _stops;
    std::optional<RopeStrand> _strand;
    std::deque<LengthLimit> _limits;
    float _laidLength = 0;
    int _aimParticle = 0;
};
