#pragma once

#include "engine/physics/collider_record.h"
#include "engine/physics/rigid_body.h"

/// Joins a `RigidBody` to its body in the simulation.
struct BodyRecord {
    explicit BodyRecord(RigidBody& body);

    /// Null for a body that is absent or not in the simulation.
    static BodyRecord* Of(Ref<RigidBody> body) { return body ? body->_record : nullptr; }

    /// Before its colliders are synced. True if it has changed between kinematic and dynamic.
    bool SyncMode();
    /// After its colliders are synced: hands the simulation whatever else has changed since the last step.
    void Sync(const Pace& pace);
    /// After a step. A body's parents must have been written back before it.
    void WriteBack();
    /// `fraction` of the way through the last step's motion.
    void SetDrawnPose(float fraction);

    void MarkUnweighed() { _weighed = false; }
    bool HasMoved() const { return _moves != object.MoveCount(); }
    btTransform ObjectPose() const;

    RigidBody& body;
    SceneObject& object;
    SimBody sim;
    std::vector<ColliderRecord*> colliders;
    /// The centre of mass and the principal axes, from the object.
    btTransform centre = btTransform::getIdentity();
    /// Changes whenever `centre` may have.
    uint32_t weighings = 0;
    /// The parent of a ragdoll's topmost limb, which has nothing to fall with unless it has a solid collider.
    bool ragdollRoot = false;
    /// Changes with any of the object's parents, whose number is `depth`.
    uint64_t lineage = 0;
    int depth = 0;

private:
    void Weigh();
    void TakeSettings();
    void TakePose(uint64_t frame);
    void TakePushes(float seconds);

    bool _weighed = false;
    bool _placed = false;
    uint32_t _moves = 0;
    uint32_t _jumps = 0;
    /// Of the object, before and after the last step.
    Pose _before;
    Pose _after;
    Vec3 _localAfter{};
    bool _drawnAtRest = true;
};
