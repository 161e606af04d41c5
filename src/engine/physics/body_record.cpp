/*
 * Carries a rigid body's state into its Bullet body before a step and back to the scene object
 * after it. SyncMode chooses between dynamic and kinematic and marks what Sync must then measure
 * anew. WriteBack keeps the last two poses, which SetDrawnPose blends for the frames between
 * steps. `_moves` and `_jumps` hold the object's counts as last seen here, so a differing count
 * means that something else moved it.
 */
#include "engine/physics/body_record.h"

#include <BulletCollision/CollisionShapes/btCompoundShape.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"

namespace {

constexpr float kLeastMass = 1e-4f;
/// Limbs turn as if they were this much stouter, which keeps a chain of thin ones from whipping about.
constexpr float kLimbInertia = 3;

btVector3 FreeAxes(int frozen, int flagOfX) {
    // Relies on the flags of y and z being the next two bits after that of x. With only y frozen
    // the result is (1, 0, 1).
    const auto free = [&](int axis) { return frozen & (flagOfX << axis) ? 0.0f : 1.0f; };
    return {free(0), free(1), free(2)};
}

bool IsSolid(const ColliderRecord* record) {
    return !record->collider.IsTrigger();
}

}  // namespace

BodyRecord::BodyRecord(RigidBody& body) : body(body), object(*body.Object()) {
    sim.rigid.setFlags(0);
    sim.rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
}

btTransform BodyRecord::ObjectPose() const {
    return ToBullet(object.WorldPose());
}

bool BodyRecord::SyncMode() {
    // A ragdoll's part with no solid collider stays kinematic even when its body is set to be
    // dynamic.
    const bool dynamic = !body._kinematic && (!ragdollRoot || std::ranges::any_of(colliders, IsSolid));
    if (dynamic == sim.dynamic) return false;
    sim.dynamic = dynamic;
    _weighed = _placed = false;
    for (ColliderRecord* collider : colliders) {
        collider->shape.changed = true;
        collider->shape.guide.JumpTo(collider->shape.pose);
    }
    if (!dynamic) {
        sim.rigid.setMassProps(0, {0, 0, 0});
        sim.rigid.updateInertiaTensor();
        sim.rigid.setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
        // The object may still be drawn between two steps, and SetDrawnPose no longer touches it
        // once it is kinematic.
        if (_moves == object.MoveCount()) object.SetDrawnPose(object.WorldPose());
    }
    return true;
}

void BodyRecord::Sync(const Pace& pace) {
    sim.debris = !colliders.empty() && colliders.front()->shape.layer == kFragmentLayer;
    sim.reportsAllCollisions = body._reportsAllCollisions;
    const bool weigh = sim.dynamic && (!_weighed || body._changed);
    // The order matters: TakePose needs the centre of mass found here, TakeSettings hands over the
    // velocity that TakePose may have cut, and the pushes add to that velocity.
    if (weigh) Weigh();
    if (weigh || !_placed || _moves != object.MoveCount()) TakePose(pace.frame);
    if (weigh) TakeSettings();
    if (body._pushes && sim.dynamic) TakePushes(pace.seconds);
    // Pushes are dropped for a kinematic body too, so that they do not pile up and all act once it
    // turns dynamic.
    body._pushes.reset();
    body._changed = false;
}

void BodyRecord::Weigh() {
    const btTransform pose = ObjectPose();
    for (ColliderRecord* collider : colliders) {
        collider->Refresh();
        // Places on the body are measured only at the first weighing after a change of mode. A
        // later one, for changed settings, keeps them.
        if (!_weighed) collider->onBody = pose.inverseTimes(collider->placement);
    }

    // A body with no solid collider is as heavy all through as its triggers are large.
    const bool anySolid = std::ranges::any_of(colliders, IsSolid);
    btCompoundShape compound(false);
    std::vector<float> volumes;
    float volume = 0;
    for (const ColliderRecord* collider : colliders) {
        if (anySolid && !IsSolid(collider)) continue;
        compound.addChildShape(collider->onBody, collider->shape.convex->Shape());
        volume += volumes.emplace_back(collider->shape.convex->Volume());
    }
    const float mass = std::max(body._mass, kLeastMass);
    btVector3 inertia = btVector3(0.1f, 0.1f, 0.1f) * mass;
    centre.setIdentity();
    if (!volumes.empty()) {
        // Shares the mass by volume: 6 over volumes of 1 and 2 gives 2 and 4.
        for (float& share : volumes) share *= mass / volume;
        compound.calculatePrincipalAxisTransform(volumes.data(), centre, inertia);
    }

    // A rod that is all but weightless about its own axis would spin up without bound.
    const float least = inertia[inertia.maxAxis()] / 20;
    // An inertia of (10, 10, 0.01) becomes (10, 10, 0.5).
    inertia.setMax({least, least, least});
    if (sim.character) inertia *= kLimbInertia;
    // Bullet takes zero inertia as an endless resistance to turning.
    if ((body.Frozen() & Freeze::Rotation) == Freeze::Rotation) inertia.setZero();
    sim.rigid.setMassProps(mass, inertia);
    sim.rigid.setCollisionFlags(0);

    sim.reach = 0.1f;
    for (ColliderRecord* collider : colliders) {
        SimShape& shape = collider->shape;
        // Bullet's body has its origin at the centre of mass, so the shapes are placed from there
        // and not from the object's origin.
        shape.offset = centre.inverseTimes(collider->onBody);
        if (IsSolid(collider))
            sim.reach = std::max(sim.reach, shape.offset.getOrigin().length() + shape.convex->Reach());
    }
    _weighed = true;
    ++weighings;
}

void BodyRecord::TakePose(uint64_t frame) {
    const bool moved = _moves != object.MoveCount();
    const bool jumped = !_placed || _jumps != object.JumpCount();
    _placed = true;
    _moves = object.MoveCount();
    _jumps = object.JumpCount();
    // The counts are already taken over, so a pose that is not finite is passed by until the
    // object moves again.
    if (!IsFinite(object.Position()) || !IsFinite(object.Forward())) return;

    const btTransform pose = ObjectPose() * centre;
    if (!sim.dynamic) {
        jumped ? sim.guide.JumpTo(pose) : sim.guide.HeadFor(pose, frame);
        return;
    }
    // Along an axis on which a tween holds it, a body does not gather the speed of a fall that never happens.
    if (moved && !jumped && object.LocalPosition() != _localAfter) {
        const Vec3 correction = glm::abs(object.Position() - _after.position);
        // A correction of (0.2, 0, 0) gives the factors (0, 1, 1): the speed along x is lost and
        // the rest is kept.
        body._velocity *= Vec3(glm::lessThan(correction, Vec3(1e-4f)));
        sim.rigid.setLinearVelocity(ToBullet(body._velocity));
    }
    sim.rigid.setCenterOfMassTransform(pose);
    sim.Wake();
    _after = object.WorldPose();
}

void BodyRecord::TakeSettings() {
    sim.gravity = body._gravity;
    sim.drag = std::max(0.0f, body._drag);
    sim.spinDrag = std::max(0.0f, body._spinDrag);
    sim.rigid.setLinearFactor(FreeAxes(body.Frozen(), Freeze::X));
    sim.rigid.setAngularFactor(FreeAxes(body.Frozen(), Freeze::TurnX));
    sim.rigid.setLinearVelocity(ToBullet(body._velocity));
    sim.rigid.setAngularVelocity(ToBullet(body._spin));
}

void BodyRecord::TakePushes(float seconds) {
    const auto impulse = [&](const std::array<Vec3, 4>& pushes, Push lasting, Push sudden) {
        // Lasting pushes are scaled by the step and sudden ones are not: a force of 10 over 0.02 s
        // is an impulse of 0.2. Force and impulse pass through the mass, while the other two kinds
        // change the velocity directly.
        return ToBullet(pushes[static_cast<int>(lasting)] * seconds + pushes[static_cast<int>(sudden)]);
    };
    const RigidBody::Pushes& pushes = *body._pushes;
    btRigidBody& rigid = sim.rigid;
    rigid.applyCentralImpulse(impulse(pushes.linear, Push::Force, Push::Impulse));
    rigid.applyTorqueImpulse(impulse(pushes.angular, Push::Force, Push::Impulse));
    rigid.setLinearVelocity(rigid.getLinearVelocity() +
                            impulse(pushes.linear, Push::Acceleration, Push::VelocityChange));
    rigid.setAngularVelocity(rigid.getAngularVelocity() +
                             impulse(pushes.angular, Push::Acceleration, Push::VelocityChange));
    sim.Wake();
}

void BodyRecord::WriteBack() {
    if (!sim.dynamic) return;
    // For a sleeper `_after` stays as it is, so both poses become equal and the blend comes to
    // rest.
    _before = _after;
    if (!sim.asleep) _after = FromBullet(sim.rigid.getWorldTransform() * centre.inverse());
    // A sleeper is put back too when the simulation has moved its parent.
    if (!sim.asleep || _moves != object.MoveCount()) {
        const ContinuousMotion motion;
        object.SetWorldPose(_after);
        _drawnAtRest = false;
    }
    body._velocity = FromBullet(sim.rigid.getLinearVelocity());
    body._spin = FromBullet(sim.rigid.getAngularVelocity());
    _localAfter = object.LocalPosition();
    // Taken after SetWorldPose, so that the next Sync does not mistake this write for a move from
    // outside.
    _moves = object.MoveCount();
    for (ColliderRecord* collider : colliders) collider->AcceptMoves();
}

void BodyRecord::SetDrawnPose(float fraction) {
    // An object moved since the last WriteBack keeps its new place and is not drawn back to the
    // simulated one.
    if (!sim.dynamic || _drawnAtRest || _moves != object.MoveCount()) return;
    if (sim.asleep) fraction = 1;
    object.SetDrawnPose({glm::mix(_before.position, _after.position, fraction),
                         glm::slerp(_before.rotation, _after.rotation, fraction)});
    // Once a sleeper is drawn at its final pose, later frames skip it until WriteBack places it
    // again.
    _drawnAtRest = sim.asleep && _before.position == _after.position;
}
