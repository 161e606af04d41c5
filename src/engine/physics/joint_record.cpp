/*
 * Keeps one Bullet constraint in line with one joint. `Sync` runs before each step and decides
 * whether the joint may hold. If so, and no constraint exists yet, `TakeHold` stores the frame
 * from both bodies and a copy of the settings, and `Build` makes the constraint from them. Later
 * rebuilds use the same stored frames, so the pose from which the limits count stays put until
 * `LetGo` drops the constraint.
 */
#include "engine/physics/joint_record.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/simulation/simulation.h"

namespace {

// Bullet numbers the constraint's axes 0 to 2 for shifts and 3 to 5 for turns.
constexpr int kFirstAngle = 3;
/// The share of a joint's error that is made good in each step.
constexpr float kCorrection = 0.4f;
/// The constraint's middle angle has a pole at 90 degrees, and its others wrap at 180.
const Vec3 kWidestAngles{170, 80, 170};
/// A limb's resistance to turning, for each unit of its mass and of its length.
constexpr float kLimbFriction = 0.6f;

/// A frame whose x axis is `axis`.
btMatrix3x3 FrameAlong(Vec3 axis) {
    const Vec3 direction = Normalized(axis);
    if (direction == Vec3{} || direction == kRight) return btMatrix3x3::getIdentity();
    btVector3 y;
    btVector3 z;
    btPlaneSpace1(ToBullet(direction), y, z);
    // The constructor takes rows, but the axes of a frame are its columns, hence the transpose.
    return btMatrix3x3(ToBullet(direction), y, z).transpose();
}

}  // namespace

void JointRecord::RememberRestPose() {
    if (!joint._connected) return;
    const btTransform other = ToBullet(joint._connected->Object()->WorldPose());
    _restTurn = other.inverseTimes(ToBullet(joint.Object()->WorldPose())).getBasis();
}

void JointRecord::LetGo() {
    if (!_constraint) return;
    _constraint.reset();
    for (const Ref<RigidBody> body : {_own, _other}) {
        // A sleeping body would otherwise stay where the joint had held it.
        if (BodyRecord* record = BodyRecord::Of(body)) record->sim.Wake();
    }
}

void JointRecord::Sync(Simulation& simulation) {
    if (!_own) _own = joint.Object()->GetInParents<RigidBody>();
    BodyRecord* own = BodyRecord::Of(_own);
    BodyRecord* other = BodyRecord::Of(joint._connected);
    // Tells a joint that was never given a body from one whose body is gone or hidden: the first
    // holds to the world, the second lets go.
    const bool toWorld = joint._connected.Id() == Handle{};
    if (!own || own == other || (!other && !toWorld) || !(own->sim.dynamic || (other && other->sim.dynamic))) {
        LetGo();
        return;
    }

    const uint32_t weighings = own->weighings + (other ? other->weighings : 0);
    if (!_constraint) {
        TakeHold(*own, other);
        Build(*own, other, simulation.Ground());
        if (_setting.limb) WidenToPresentPose();
    }
    // Also true straight after `TakeHold`, which sets `_weighings` to ~0u. This second build is
    // what puts a limb's widened limits into the constraint.
    if (weighings != _weighings) Build(*own, other, simulation.Ground());
    _weighings = weighings;
    simulation.Link({_constraint.get(), &own->sim, other ? &other->sim : nullptr, joint._collide});
}

void JointRecord::TakeHold(const BodyRecord& own, const BodyRecord* other) {
    _other = joint._connected;
    _setting = joint.Setting();
    _weighings = ~0u;
    const btMatrix3x3 axes = ToBullet(joint.Object()->WorldPose()).getBasis() * FrameAlong(joint.MainAxis());
    const btTransform frame(axes, ToBullet(joint.Object()->PointToWorld(joint._anchor)));
    _onOwn = own.ObjectPose().inverseTimes(frame);
    _onOther = other ? other->ObjectPose().inverseTimes(frame) : frame;
    // Only the turn comes from the rest pose. The anchor stays where it is now, so taking hold
    // does not pull the bodies together.
    if (_restTurn && other) _onOther.setBasis(*_restTurn * _onOwn.getBasis());
}

// A limb that dies outside its limits would be flung back into them.
void JointRecord::WidenToPresentPose() {
    _constraint->calculateTransforms();
    const Vec3 angles =
        -glm::degrees(Vec3(_constraint->getAngle(0), _constraint->getAngle(1), _constraint->getAngle(2)));
    // Beyond 155, 65 or 155 degrees the angles are too near the wrap or the pole, so the other
    // body's frame is turned onto the limb's. The present pose then reads as zero, and the limits
    // need only contain zero: 10 to 40 becomes 0 to 40.
    if (glm::any(glm::greaterThan(glm::abs(angles), kWidestAngles - 15.0f))) {
        const btMatrix3x3 turn = _constraint->getCalculatedTransformA().getBasis().transposeTimes(
            _constraint->getCalculatedTransformB().getBasis());
        _onOther.setBasis(_onOther.getBasis() * turn);
        _setting.low = glm::min(_setting.low, Vec3(0));
        _setting.high = glm::max(_setting.high, Vec3(0));
        return;
    }
    // An x angle of 60 turns limits of -45 to 45 into -45 to 60.
    _setting.low = glm::clamp(glm::min(_setting.low, angles), -kWidestAngles, kWidestAngles);
    _setting.high = glm::clamp(glm::max(_setting.high, angles), -kWidestAngles, kWidestAngles);
}

void JointRecord::Build(BodyRecord& own, BodyRecord* other, btRigidBody& ground) {
    _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(
        other ? other->sim.rigid : ground, own.sim.rigid, other ? other->centre.inverseTimes(_onOther) : _onOther,
        own.centre.inverseTimes(_onOwn));
    const float friction = _setting.limb ? kLimbFriction * own.body.Mass() * own.sim.reach : _setting.friction;
    for (int axis = 0; axis < 3; ++axis) {
        _constraint->setParam(BT_CONSTRAINT_STOP_ERP, kCorrection, axis);
        // Equal limits lock the axis; a low one above the high one frees it, which leaves the
        // shift to the spring.
        _constraint->setLimit(axis, _setting.spring ? 1.0f : 0.0f, 0);
        if (_setting.spring) {
            _constraint->enableSpring(axis, true);
            _constraint->setStiffness(axis, _setting.spring->stiffness);
            _constraint->setDamping(axis, _setting.spring->damping);
        }

        // Bullet measures these angles the other way round.
        _constraint->setLimit(kFirstAngle + axis, glm::radians(-_setting.high[axis]),
                              glm::radians(-_setting.low[axis]));
        // The motor's target speed stays at zero, so it acts as friction up to this torque. An
        // axis with equal limits cannot turn and needs none.
        if (friction > 0 && _setting.low[axis] != _setting.high[axis]) {
            _constraint->enableMotor(kFirstAngle + axis, true);
            _constraint->setMaxMotorForce(kFirstAngle + axis, friction);
        }
    }
    own.sim.Wake();
    if (other) other->sim.Wake();
}
