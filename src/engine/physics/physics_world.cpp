/*
 * Runs each physics step in a fixed order: take in what changed in the scene, step the simulation,
 * write the poses back, then report contacts. Bodies, colliders and joints enter and leave through
 * `Add` and `Remove`, most of which only raise `_regroup`. The next `BeforeStep` then works out
 * afresh which collider belongs to which body, which limbs form a character and which body carries
 * which.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/contact_reports.h"
#include "engine/physics/layer_matrix.h"
#include "engine/time/clock.h"

namespace {

// Folds the serials of all objects above into one number, so that a new parent at any height shows
// without storing the chain. Above an object with parent 4 and grandparent 2 it gives 5, then 5 *
// 1000003 + 3 = 5000018. An object without a parent gives 0.
uint64_t LineageOf(const SceneObject& object) {
    uint64_t lineage = 0;
    for (const SceneObject* above = object.Parent().TryGet(); above; above = above->Parent().TryGet()) {
        lineage = lineage * 1000003 + above->Serial() + 1;
    }
    return lineage;
}

int DepthOf(const SceneObject& object) {
    const SceneObject* parent = object.Parent().TryGet();
    return parent ? DepthOf(*parent) + 1 : 0;
}

// Starts at the object itself and passes over bodies that have no record.
BodyRecord* NearestBody(Ref<SceneObject> object) {
    for (; object; object = object->Parent()) {
        if (BodyRecord* body = BodyRecord::Of(object->Get<RigidBody>())) return body;
    }
    return nullptr;
}

/// The limb from which all of a ragdoll's others hang.
BodyRecord* TopLimb(BodyRecord* limb) {
    // Bounds the walk, so that joints connected in a ring cannot keep it going for ever.
    constexpr int kLongestChain = 64;
    for (int i = 0; i < kLongestChain; ++i) {
        const Ref<RagdollJoint> joint = limb->object.Get<RagdollJoint>();
        BodyRecord* above = joint ? BodyRecord::Of(joint->Connected()) : nullptr;
        if (!above) break;
        limb = above;
    }
    return limb;
}

}  // namespace

REGISTER_SYSTEM(PhysicsWorld, SystemOrder::Physics)

void PhysicsWorld::Add(RigidBody& body) {
    // The world owns the record and the body keeps a bare pointer. That stays valid when `_bodies`
    // grows or is sorted, because only the owning pointers move.
    body._record = _bodies.emplace_back(std::make_unique<BodyRecord>(body)).get();
    _simulation.Add(body._record->sim);
    _regroup = true;
}

void PhysicsWorld::Remove(RigidBody& body) {
    BodyRecord* record = std::exchange(body._record, nullptr);
    // Colliders and joints must let go before the record is erased below, as they refer to it or
    // to its simulated body.
    for (ColliderRecord* collider : record->colliders) collider->SetBody(nullptr);
    for (JointRecord* joint : _joints) {
        if (joint->Holds(body)) joint->LetGo();
    }
    _simulation.Remove(record->sim);
    std::erase_if(_bodies, [&](const auto& known) { return known.get() == record; });
    _regroup = true;
}

void PhysicsWorld::Add(Collider& collider) {
    _colliders.push_back(&collider);
    if (!collider.MakesContacts()) return;
    _simulation.Add(_shapes.emplace_back(&collider.Record())->shape);
    _regroup = true;
}

void PhysicsWorld::Remove(Collider& collider) {
    std::erase(_colliders, &collider);
    if (!collider.MakesContacts()) return;
    ColliderRecord& record = collider.Record();
    _simulation.Remove(record.shape);
    std::erase(_shapes, &record);
    // Must come before `SetBody(nullptr)`, which cuts the link to the body whose list this is.
    if (record.body) std::erase(record.body->colliders, &record);
    record.SetBody(nullptr);
}

void PhysicsWorld::Add(JointRecord& joint) {
    _joints.push_back(&joint);
    _regroup = true;
}

void PhysicsWorld::Remove(JointRecord& joint) {
    joint.LetGo();
    std::erase(_joints, &joint);
    _regroup = true;
}

void PhysicsWorld::SetPace(float seconds) {
    const auto left = static_cast<float>(PerRun<Clock>().unstepped);
    // The second value is this step's share of the time still to cover: with a step of 0.02 and
    // 0.04 left it is 1/3, and with nothing left it is 1.
    _pace = {seconds, seconds / (seconds + std::max(0.0f, left)), Time::FrameCount()};
}

bool PhysicsWorld::AnyParentChanged() {
    bool changed = false;
    // Does not stop at the first change, since every record must also store its new lineage. The
    // walk upwards is spared for those that have not moved, unless a regroup is due.
    const auto check = [&](auto& record) {
        if (!_regroup && !record.HasMoved()) return;
        const uint64_t lineage = LineageOf(record.object);
        changed = changed || lineage != record.lineage;
        record.lineage = lineage;
    };
    for (const auto& body : _bodies) check(*body);
    for (ColliderRecord* collider : _shapes) check(*collider);
    return changed;
}

void PhysicsWorld::AssignColliders() {
    for (const auto& body : _bodies) {
        body->depth = DepthOf(body->object);
        body->colliders.clear();
    }
    // `FindCarriers` reads the carrier of a body above, which must be settled first. Bodies of
    // equal depth keep their order.
    std::ranges::stable_sort(_bodies, {}, &BodyRecord::depth);
    for (ColliderRecord* collider : _shapes) {
        collider->SetBody(NearestBody(&collider->object));
        if (collider->body) collider->body->colliders.push_back(collider);
    }
}

void PhysicsWorld::FindCharacters() {
    for (const auto& body : _bodies) {
        body->sim.character = nullptr;
        body->ragdollRoot = false;
    }
    for (const JointRecord* joint : _joints) {
        BodyRecord* limb = joint->IsLimb() ? BodyRecord::Of(joint->joint.Get<RigidBody>()) : nullptr;
        if (!limb) continue;
        BodyRecord* top = TopLimb(limb);
        // The topmost limb's simulated body stands for the whole character, so two limbs belong
        // together when these pointers are equal.
        limb->sim.character = top->sim.character = &top->sim;
        const Ref<SceneObject> parent = top->object.Parent();
        if (BodyRecord* root = parent ? BodyRecord::Of(parent->Get<RigidBody>()) : nullptr) {
            root->sim.character = &top->sim;
            root->ragdollRoot = true;
        }
    }
}

void PhysicsWorld::FindCarriers() {
    for (const auto& body : _bodies) {
        const BodyRecord* above = body->sim.dynamic ? nullptr : NearestBody(body->object.Parent());
        // Passes the nearest dynamic body down through those that are not: under a dynamic crate,
        // a kinematic lid and the kinematic knob on it both get the crate.
        body->sim.carrier = !above ? nullptr : above->sim.dynamic ? &above->sim : above->sim.carrier;
    }
}

void PhysicsWorld::BeforeStep(float seconds) {
    SetPace(seconds);
    if (!_shapes.empty() && !std::exchange(_layersRead, true)) _simulation.meets = ReadLayerMatrix();

    bool regroup = AnyParentChanged();
    // The exchange stands on the left so that the flag is cleared even when a parent has changed.
    // `AnyParentChanged` reads the flag and so runs before.
    regroup = std::exchange(_regroup, false) || regroup;
    if (regroup) {
        AssignColliders();
        FindCharacters();
    }
    bool modeChanged = false;
    // `SyncMode` stands first so that no body is skipped once one has changed.
    for (const auto& body : _bodies) modeChanged = body->SyncMode() || modeChanged;
    if (regroup || modeChanged) FindCarriers();

    for (ColliderRecord* collider : _shapes) collider->Sync(_pace.frame);
    for (const auto& body : _bodies) body->Sync(_pace);
    // Joints come last, because they read the bodies' modes, poses and weighings.
    for (JointRecord* joint : _joints) joint->Sync(_simulation);
}

void PhysicsWorld::Step(float) {
    _simulation.Step(_pace);
    for (const auto& body : _bodies) body->WriteBack();
}

void PhysicsWorld::AfterStep() {
    ReportContacts(_simulation.Touches(), contactBegan);
}

void PhysicsWorld::LateUpdate() {
    for (const auto& body : _bodies) body->SetDrawnPose(Time::StepFraction());
}

void PhysicsWorld::ScenesReplaced() {
    _simulation.gravity = Simulation::UsualGravity();
    Time::SetPhysicsStep(Clock().step);
}
