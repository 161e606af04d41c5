/*
 * Turns the settings of joint components into what the simulation's joints take. The record that
 * stands for a joint there is made on first use, and a change of body, anchor or axis makes it let
 * go of the present joint.
 */
#include "engine/physics/joint.h"

#include "engine/physics/physics_world.h"

namespace {

// The low limit lies above the high one, which no real range has.
const Vec2 kNoLimits{1, -1};

}  // namespace

REGISTER_COMPONENT(FixedJoint)
REGISTER_COMPONENT(HingeJoint)
REGISTER_COMPONENT(SpringJoint)
REGISTER_COMPONENT(RagdollJoint)

void Joint::SetConnected(Ref<RigidBody> body) {
    _connected = body;
    Rebuild();
}

void Joint::SetAnchor(Vec3 anchor) {
    _anchor = anchor;
    Rebuild();
}

void Joint::Enabled() {
    PerRun<PhysicsWorld>().Add(Record());
}

void Joint::Disabled() {
    PerRun<PhysicsWorld>().Remove(Record());
}

void Joint::Rebuild() {
    Record().LetGo();
}

JointRecord& Joint::Record() {
    if (!_record) _record = std::make_shared<JointRecord>(*this);
    return *_record;
}

JointSetting FixedJoint::Setting() const {
    return {};
}

void HingeJoint::SetAxis(Vec3 axis) {
    _axis = axis;
    Rebuild();
}

JointSetting HingeJoint::Setting() const {
    const Vec2 limits = _limits.value_or(kNoLimits);
    // `_limits` governs the first angle; the other two have no room between 0 and 0.
    return {.low = {limits.x, 0, 0}, .high = {limits.y, 0, 0}, .friction = _friction};
}

JointSetting SpringJoint::Setting() const {
    return {.low = Vec3(kNoLimits.x), .high = Vec3(kNoLimits.y), .spring = {{_stiffness, _damping}}};
}

void RagdollJoint::Created() {
    const Ref<SceneObject> parent = Object()->Parent();
    // A body set beforehand wins. The search starts at the parent, as from here it could find the
    // limb's own body.
    if (!Connected() && parent) SetConnected(parent->GetInParents<RigidBody>());
    Record().RememberRestPose();
}

JointSetting RagdollJoint::Setting() const {
    return {.low = _low, .high = _high, .limb = true};
}
