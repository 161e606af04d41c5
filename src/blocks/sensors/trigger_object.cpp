/*
 * Decides when DoAction runs. Contacts that derived classes pass on all go through one gate: the
 * kind must match, a one-time trigger must be unspent, the quiet interval must be over and the
 * other object must meet the condition. A pointer call needs only the first two and leaves the
 * contact time alone.
 */
#include "blocks/sensors/trigger_object.h"

#include "core/object_properties.h"

void ATriggerObject::TriggerWithPointer() {
    if (!Awaits(TriggerTypeEvent::POINTER)) return;
    ++_triggerCount;
    DoAction();
}

bool ATriggerObject::CheckCondition(Ref<SceneObject> other) const {
    if (!other) return false;
    if (TriggerCondition != TriggerConditionType::HAS_PROPERTY) return TriggerCondition == TriggerConditionType::NONE;
    const auto properties = other->Get<ObjectProperties>();
    return properties && properties->HasProperty(Argument_0);
}

bool ATriggerObject::IsSafePhysicsInterval() const {
    // The time starts at -1, so even a contact at game time 0 passes, as 1 is more than 0.5.
    return static_cast<float>(Time::Now() - _timestamp) > kSafePhysicsIntervalCheck;
}

void ATriggerObject::ResetTrigger() {
    // The contact time is kept, so contacts within half a second of the last contact firing are
    // still ignored after a reset.
    _triggerCount = 0;
    RecoverColliders();
}

void ATriggerObject::TriggerWithCollisionEnter(const Collision& hit) {
    FireOnContact(TriggerTypeEvent::PHYSICS_COLLISION_ENTER, hit.object);
}

void ATriggerObject::TriggerWithTriggerEnter(Ref<Collider> other) {
    FireOnContact(TriggerTypeEvent::PHYSICS_TRIGGER_ENTER, other);
}

void ATriggerObject::TriggerWithTriggerExit(Ref<Collider> other) {
    FireOnContact(TriggerTypeEvent::PHYSICS_TRIGGER_EXIT, other);
}

bool ATriggerObject::Awaits(TriggerTypeEvent kind) const {
    return TriggerType == kind && (RepeatType != TriggerRepeatType::ONCE || _triggerCount == 0);
}

void ATriggerObject::FireOnContact(TriggerTypeEvent kind, Ref<SceneObject> other) {
    if (!Awaits(kind) || !IsSafePhysicsInterval() || !CheckCondition(other)) return;
    // Count and time are updated before the action, so a contact that the action itself sets off
    // is already held back.
    ++_triggerCount;
    _timestamp = Time::Now();
    DoAction();
}

void ATriggerObject::SetCollidersEnabled(bool enabled) {
    for (const Ref<Collider> collider : Object()->GetAll<Collider>()) collider->SetEnabled(enabled);
}
