/*
 * Two one-shot contact handlers, each guarded by a flag that is set before the blood is spilled.
 */
#include "blocks/hazards/single_wounds.h"

#include "blocks/actions.h"
#include "blocks/hazards/blood.h"
#include "blocks/hazards/hurt_object_controller.h"

REGISTER_COMPONENT(ActiveBloodManually)
REGISTER_COMPONENT(AddBloodFake)

void ActiveBloodManually::CollisionEnter(const Collision& hit) {
    if (_active || !IsCharacterBody(hit.object) || !hit.object->IsWithin(_target)) return;
    _active = true;
    SpillBlood(hit.object);
}

void AddBloodFake::TriggerEnter(Ref<Collider> other) {
    // `SetIsOtherPeopleDie(true)` suppresses the blood before any contact, and false lets it show
    // again.
    if (_isOtherPeopleDie || !IsHurtObject(other)) return;
    _isOtherPeopleDie = true;
    SpillBloodBeside(hip);
}
