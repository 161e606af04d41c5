/*
 * Spills blood at each hurting touch, before an armed one loses the stage.
 */
#include "stages/shared/bleeding_ally.h"

void BleedingAlly::TriggerEnter(Ref<Collider> other) {
    if (!IsHurtObject(other)) return;
    SpillBloodAtHip(Object());
    if (IsArmed(other)) GameOver(false);
}
