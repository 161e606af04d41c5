#pragma once

#include <BulletDynamics/ConstraintSolver/btGeneric6DofSpring2Constraint.h>

#include "engine/physics/body_record.h"
#include "engine/physics/joint.h"

class Simulation;

/// What a joint allows. Every kind of joint is the same constraint of six degrees with other limits.
struct JointSetting {
    struct Spring {
        float stiffness;
        float damping;
    };

    /// Degrees about the axes of the joint's frame. An axis whose low limit is above its high one is free.
    Vec3 low{};
    Vec3 high{};
    /// The torque that resists turning.
    float friction = 0;
    /// Without one, the anchors are held together.
    std::optional<Spring> spring;
    /// Part of a ragdoll.
    bool limb = false;
};

/// Joins a `Joint` to its constraint in the simulation.
struct JointRecord {
    explicit JointRecord(Joint& joint) : joint(joint) {}

    /// Takes the present turn between the two bodies for the one from which the limits count.
    void RememberRestPose();
    /// Before a step, after the bodies are synced.
    void Sync(Simulation& simulation);
    void LetGo();
    bool Holds(const RigidBody& body) const { return _own.Id() == body.Id() || _other.Id() == body.Id(); }
    bool IsLimb() const { return joint.Setting().limb; }

    Joint& joint;

private:
    void TakeHold(const BodyRecord& own, const BodyRecord* other);
    void Build(BodyRecord& own, BodyRecord* other, btRigidBody& ground);
    void WidenToPresentPose();

    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
    JointSetting _setting;
    std::optional<btMatrix3x3> _restTurn;
    /// The joint's frame, from each body's object.
    btTransform _onOwn;
    btTransform _onOther;
    Ref<RigidBody> _own;
    Ref<RigidBody> _other;
    uint32_t _weighings = 0;
};
