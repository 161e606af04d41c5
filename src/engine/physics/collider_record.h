#pragma once

#include "engine/physics/collider.h"
#include "engine/physics/simulation/parts.h"

struct BodyRecord;

/// A collider's solid at its object's scale.
struct FittedShape {
    Convex convex;
    /// From the solid's axes to the object's.
    btMatrix3x3 turn = btMatrix3x3::getIdentity();
    /// Added to the collider's centre.
    Vec3 centre{};
};

/// Joins a collider to its shape in the simulation.
struct ColliderRecord {
    explicit ColliderRecord(Collider& collider);

    static ColliderRecord& Of(const Collider& collider) { return collider.Record(); }

    /// Brings the solid and `placement` up to date with the scene.
    void Refresh();
    Placed AsPlaced() const { return {*shape.convex, placement}; }
    /// Before a step: hands the simulation whatever has changed since the last one.
    void Sync(uint64_t frame);
    /// Takes the moves so far for the simulation's own.
    void AcceptMoves() { _syncedMoves = object.MoveCount(); }
    bool HasMoved() const { return _syncedMoves != object.MoveCount(); }
    void MarkReshaped() { _stale = true; }
    void SetBody(BodyRecord* owner);

    Collider& collider;
    SceneObject& object;
    SimShape shape;
    /// Where the solid is in the scene, which between steps is ahead of the simulation.
    btTransform placement = btTransform::getIdentity();
    /// Where the solid is on its dynamic body's object.
    btTransform onBody = btTransform::getIdentity();
    BodyRecord* body = nullptr;
    /// Changes with any of the object's parents.
    uint64_t lineage = 0;

private:
    btMatrix3x3 _turn = btMatrix3x3::getIdentity();
    Vec3 _centre{};
    Vec3 _scale{};
    bool _stale = true;
    bool _refitted = false;
    uint32_t _placedMoves = 0;
    uint32_t _syncedMoves = 0;
    uint32_t _syncedJumps = 0;
};
