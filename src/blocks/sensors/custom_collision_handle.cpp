/*
 * Forwards contacts to the events, with one flag for triggers and another for collisions. Both
 * flags are off by default, so a sensor stays silent until its fields enable it.
 */
#include "blocks/sensors/custom_collision_handle.h"

REGISTER_COMPONENT(CustomCollisionHandle)

void CustomCollisionHandle::TriggerEnter(Ref<Collider> other) {
    if (_useTrigger) onTriggerEnterEvent(other, Object());
}

void CustomCollisionHandle::TriggerExit(Ref<Collider> other) {
    if (_useTrigger) onTriggerExitEvent(other, Object());
}

void CustomCollisionHandle::CollisionEnter(const Collision& hit) {
    if (_useCollision) onCollisionEnterEvent(hit, Object());
}

void CustomCollisionHandle::CollisionExit(const Collision& hit) {
    if (_useCollision) onCollisionExitEvent(hit);
}
