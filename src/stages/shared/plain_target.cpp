/*
 * Readies a simple target and ends its stage, leaving the win to the subclass's GameClear.
 */
#include "stages/shared/plain_target.h"

#include "blocks/actions.h"
#include "blocks/characters/enermy.h"
#include "blocks/hazards/hurt_object_controller.h"

void PlainTarget::FirstActive() {
    ShowIdlePose();
    PlaceMarker();
}

bool PlainTarget::IsStruckBy(Ref<Collider> other) const {
    // A dead one still counts where DeadCanDieAgain() allows it.
    return IsHurtObject(other) && (DeadCanDieAgain() || IsAlive());
}

void PlainTarget::GameOver() {
    FreezePose();
    LoseAfter(this, kEndDelay);
}

void PlainTarget::DeadAnimation() {
    CollapseThen([this] { GameClear(); });
}
