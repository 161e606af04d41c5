/*
 * Collisions change the state of a killing object, and the free functions let other code ask about
 * an object's layer and whether it is armed.
 */
#include "blocks/hazards/hurt_object_controller.h"

#include "blocks/actions.h"
#include "framework/layers.h"

REGISTER_COMPONENT(HurtObjectController)

void HurtObjectController::CollisionEnter(const Collision& hit) {
    if (IsFragment(hit.object)) {
        if (const auto body = Get<RigidBody>()) body->SetFrozen(Freeze::None);
    } else if (hit.object->NameContains("removeHurt")) {
        if (CanBreak) {
            BurstOrExplode(Object());
        } else {
            After(1, [this] { Destroy(Object()); });
        }
        // Cleared at once, so `IsArmed` already says false during the second in which the object
        // waits to be destroyed.
        CanKill = false;
    }
}

bool IsHurtObject(Ref<SceneObject> object) {
    return object && object->Layer() == Layers::HURT_OBJECT;
}

bool IsBloodyHurtObject(Ref<SceneObject> object) {
    return object && object->Layer() == Layers::NEW_HURT_OBJ;
}

bool IsArmed(Ref<SceneObject> object) {
    const auto controller = object->Get<HurtObjectController>();
    return !controller || controller->CanKill;
}
