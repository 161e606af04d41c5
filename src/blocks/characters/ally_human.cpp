/*
 * Schedules the loss when either killing layer touches him, then switches off his animator, spills
 * blood and raises `Dead`.
 */
#include "blocks/characters/ally_human.h"

#include "blocks/actions.h"
#include "blocks/hazards/blood.h"
#include "blocks/hazards/hurt_object_controller.h"

REGISTER_COMPONENT(AllyHuman)

void AllyHuman::TriggerEnter(Ref<Collider> other) {
    if (!IsHurtObject(other) && !IsBloodyHurtObject(other)) return;
    LoseAfter(this, kEndDelay);
    AnimatorSelf()->SetEnabled(false);
    SpillBloodAtHip(Object());
    Dead();
}
