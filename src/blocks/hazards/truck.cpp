/*
 * `Frame` drives the truck while `canMove` is set. Touching the "Barrier" tag clears the flag, and
 * the destruction of a `Barrier` component sets it again, with a speed of 7.
 */
#include "blocks/hazards/truck.h"

#include "blocks/characters/enermy.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(Truck)
REGISTER_COMPONENT(Barrier)

void Truck::Frame() {
    if (!canMove) return;
    const ContinuousMotion driving;
    Object()->SetPosition(Object()->Position() + kRight * moveSpeed * Time::Delta());
}

void Truck::TriggerEnter(Ref<Collider> other) {
    if (other->Object()->Tag() == "Barrier") canMove = false;
    const Ref<Enermy> target = TargetOn(other);
    if (!target) return;
    // Comes before the jump, so that no older tween on his transform pulls against it.
    Tween().Kill(TransformOf(target));
    target->AnimatorSelf()->SetEnabled(true);
    Tween().Jump(target, {7, 0, 8}, 2, 1, 1);
    target->DeadAnimation();
}

void Barrier::Destroyed() {
    if (!truck) return;
    truck->canMove = true;
    truck->moveSpeed = 7;
}
