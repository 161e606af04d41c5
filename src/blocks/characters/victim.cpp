/*
 * Collapses a bystander on a killing contact, then waits before losing, so that another ending can
 * come first.
 */
#include "blocks/characters/victim.h"

#include "blocks/actions.h"
#include "blocks/hazards/axe.h"
#include "blocks/hazards/hurt_object_controller.h"
#include "core/extension_component.h"

REGISTER_COMPONENT(Victim)
REGISTER_COMPONENT(Female)

void Bystander::GameOver() {
    FreezePose();
    ExtensionComponent::Invoke(this, kEndDelay, [] {
        // The stage may have ended during the delay.
        if (IsPlaying()) Lose();
    });
}

void Victim::TriggerEnter(Ref<Collider> other) {
    if (!IsHurtObject(other) || !IsAlive()) return;
    Collapse();
    GameOver();
}

void Female::TriggerEnter(Ref<Collider> other) {
    if (!IsHurtObject(other) || !IsAlive()) return;
    Collapse();
    // With the flag set she still collapses, but no loss is scheduled.
    if (Axe::isEnemyDead) return;
    isDead = true;
    GameOver();
}
