/*
 * Holds what scripts ask of a body until the physics world takes it in; nothing here moves the
 * simulated body directly. Setters pass new values through `Change`, while forces and torques add
 * up by kind in `_pushes`. Enabling and disabling the component enters it in the world and takes
 * it out.
 */
#include "engine/physics/rigid_body.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"

REGISTER_COMPONENT(RigidBody)

void ReadField(const Data& data, Freeze& value, const Names&) {
    // Runs parallel to `flags` below: a word's place here picks its flag there, so both must keep
    // the same order.
    static constexpr std::array<std::string_view, 11> words{"none",  "x",        "y",        "z",     "turnX", "turnY",
                                                            "turnZ", "position", "rotation", "plane", "all"};
    static constexpr std::array flags{Freeze::None,     Freeze::X,     Freeze::Y,     Freeze::Z,
                                      Freeze::TurnX,    Freeze::TurnY, Freeze::TurnZ, Freeze::Position,
                                      Freeze::Rotation, Freeze::Plane, Freeze::All};
    value.flags = Freeze::None;
    // Takes a single entry or a list, and combines them: x and turnY freeze both, and a number is
    // taken as raw flags.
    for (const Data& item : data.IsScalar() ? std::vector{data} : data.Items()) {
        if (item.IsNumber()) {
            value.flags |= item.Int();
            continue;
        }
        const auto word = std::ranges::find(words, item.Text());
        if (word == words.end()) item.FailUnknown("axis to freeze", item.Text(), words);
        value.flags |= flags[word - words.begin()];
    }
}

void RigidBody::SetKinematic(bool kinematic) {
    if (kinematic == _kinematic) return;
    if (kinematic) Halt();
    // On release, pushes made in this same frame survive, so a script may push a body just before
    // it frees it.
    if (kinematic || (_pushes && _pushes->frame != Time::FrameCount())) _pushes.reset();
    Change(_kinematic, kinematic);
}

void RigidBody::SetGravity(bool gravity) {
    Change(_gravity, gravity);
}

void RigidBody::SetMass(float mass) {
    if (std::isfinite(mass)) Change(_mass, mass);
}

void RigidBody::SetFrozen(int flags) {
    Change(_freeze.flags, flags);
}

void RigidBody::SetDrag(float drag) {
    Change(_drag, drag);
}

void RigidBody::SetSpinDrag(float drag) {
    Change(_spinDrag, drag);
}

void RigidBody::SetReportsAllCollisions(bool reports) {
    Change(_reportsAllCollisions, reports);
}

void RigidBody::SetVelocity(Vec3 velocity) {
    // Caps the length and keeps the direction.
    if (IsFinite(velocity)) Change(_velocity, MoveTowards({}, velocity, Simulation::kTopSpeed));
}

void RigidBody::SetSpin(Vec3 spin) {
    if (IsFinite(spin)) Change(_spin, MoveTowards({}, spin, Simulation::kTopSpin));
}

void RigidBody::Halt() {
    SetVelocity({});
    SetSpin({});
}

RigidBody::Pushes& RigidBody::PendingPushes() {
    // While the body is kinematic, pushes from earlier frames are dropped rather than piled up for
    // its release.
    if (!_pushes || (_kinematic && _pushes->frame != Time::FrameCount())) _pushes.emplace();
    _pushes->frame = Time::FrameCount();
    return *_pushes;
}

void RigidBody::AddForce(Vec3 force, Push push) {
    if (IsFinite(force) && Object()->IsActive()) PendingPushes().linear[static_cast<size_t>(push)] += force;
}

void RigidBody::AddTorque(Vec3 torque, Push push) {
    if (IsFinite(torque) && Object()->IsActive()) PendingPushes().angular[static_cast<size_t>(push)] += torque;
}

void RigidBody::AddForceAt(Vec3 force, Vec3 worldPoint, Push push) {
    AddForce(force, push);
    // A force (0, 0, 10) at a point (2, 0, 0) from the centre adds a torque of (0, -20, 0).
    AddTorque(glm::cross(worldPoint - CentreOfMass(), force), push);
}

void RigidBody::AddExplosionForce(float strength, Vec3 centre, float radius, float upward, Push push) {
    const Vec3 away = CentreOfMass() - centre;
    // Falls off evenly: at distance 4 of radius 10 the share is 0.6, and from the radius outwards
    // nothing is added. A radius of zero or less gives full strength at any distance.
    const float share = radius > 0 ? 1 - glm::length(away) / radius : 1.0f;
    if (share <= 0) return;
    const Vec3 direction = Normalized(away + kUp * upward);
    // A blast right at the centre of mass has no direction, so it pushes upwards.
    AddForce((direction == Vec3{} ? kUp : direction) * strength * share, push);
}

Vec3 RigidBody::CentreOfMass() const {
    Vec3 weighted{};
    float volume = 0;
    for (const Ref<Collider> collider : Object()->GetAllInChildren<Collider>()) {
        if (!collider->IsLive() || collider->IsTrigger() || collider->IsTapOnly()) continue;
        // Colliders under a nested body count towards that body, not this one.
        if (collider->Body().TryGet() != this) continue;
        ColliderRecord& record = ColliderRecord::Of(*collider);
        record.Refresh();
        weighted += FromBullet(record.placement.getOrigin()) * record.shape.convex->Volume();
        volume += record.shape.convex->Volume();
    }
    // The mean is weighted by volume: volumes 1 at x = 0 and 3 at x = 4 give x = 3. Without solid
    // colliders the object's position stands in.
    return volume > 0 ? weighted / volume : Object()->Position();
}

bool RigidBody::IsAsleep() const {
    // A change or push still waiting counts as awake, even if the simulated body sleeps.
    return _record && _record->sim.asleep && !_changed && !_pushes;
}

void RigidBody::Enabled() {
    // The world makes a new record at each enabling, so the settings must count as changed.
    _changed = true;
    PerRun<PhysicsWorld>().Add(*this);
}

void RigidBody::Disabled() {
    _pushes.reset();
    PerRun<PhysicsWorld>().Remove(*this);
}
