#pragma once

#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>

#include "engine/physics/simulation/parts.h"

/// Shapes nearer than this have contact points, and a collision lasts until they part by more.
inline constexpr float kContactMargin = 0.05f;

/// Two shapes whose bounds overlap and that matter to each other.
class Pair {
public:
    enum class Kind {
        None,
        Trigger,
        Solid,
        /// Solid for the debris alone.
        Debris,
        /// Reported as a collision, though neither side can be pushed.
        Graze
    };

    Pair(SimShape& first, SimShape& second, Kind kind);

    /// Whether this still stands for the same meeting of its shapes.
    bool Continues(Kind now) const;
    bool Pushes() const { return kind == Kind::Solid || kind == Kind::Debris; }
    bool Moves(const SimShape& shape) const { return shape.IsDynamic() && (kind == Kind::Solid || shape.IsDebris()); }
    /// Of a pair of debris: the piece itself, and what it meets.
    const SimShape& Debris() const { return Moves(a) ? a : b; }
    const SimShape& Met() const { return Moves(a) ? b : a; }
    bool HasContacts() const { return manifold.getNumContacts() > 0; }

    /// Before the solver: the points at which the shapes touch or are about to.
    void FindContacts(float seconds);
    /// After the solver.
    void Settle();
    /// After the bodies have moved: for a pair that does not push.
    void FindOverlap(float farthestSweep);

    SimShape& a;
    SimShape& b;
    const Kind kind;
    btPersistentManifold manifold;
    bool touching = false;
    bool wasTouching = false;
    btVector3 point{0, 0, 0};
    /// From B toward A.
    btVector3 normal{0, 1, 0};
    /// A's against B's, before the solver.
    btVector3 relativeVelocity{0, 0, 0};

private:
    /// Debris placed with its middle deep in a fixed solid: a piece of something that stood in it.
    bool BornInside() const;
    /// Debris whose middle scenery that a tween moves has come over: it is not pushed out the nearer way, which may be
    /// through the floor that it lies on.
    bool Engulfed() const;
    /// How far the middle of the debris lies outside the fixed solid: less than 0 inside it.
    float MiddleDepth() const;
    Patch FindPatch() const;
    void Keep(const Patch& patch);
    void Bounce(const btVector3& at);
    void ResistRolling(const SimShape& shape, float load) const;

    int _layerA;
    int _layerB;
    bool _fresh = true;
    /// It falls out of the solid, or rests in it, unhindered by it, until its middle comes out or the two part.
    bool _inside = false;
};
