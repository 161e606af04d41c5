/*
 * Holds the ragdoll kinematic until an armed object of the plain killing layer touches him, then
 * raises his events, lets him fall and schedules the loss.
 */
#include "blocks/characters/ally.h"

#include "blocks/actions.h"
#include "blocks/hazards/hurt_object_controller.h"

REGISTER_COMPONENT(Ally)

void Ally::FirstActive() {
    ShowIdlePose();
    SetKinematic(BodiesOf(Object()), true);
}

void Ally::TriggerEnter(Ref<Collider> other) {
    // `FreezePose` ends `IsAlive`, so later contacts do nothing.
    if (IsHurtObject(other) && IsAlive() && IsArmed(other)) GameOver();
}

void Ally::GameOver() {
    OnDead();
    Dead();
    FreezePose();
    SetKinematic(BodiesOf(Object()), false);
    LoseAfter(this, kEndDelay);
}

void Ally::DeadAnimation() {
    CollapseThen([this] { GameOver(); });
}
