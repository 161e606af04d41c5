/*
 * Casts a short ray down every frame until the floor is first missed, and separately kills the
 * target on a killing contact.
 */
#include "blocks/hazards/bad_raycaster.h"

#include "blocks/characters/enermy.h"
#include "blocks/hazards/blood.h"
#include "blocks/hazards/hurt_object_controller.h"
#include "engine/physics/physics.h"
#include "framework/layers.h"

REGISTER_COMPONENT(BadRaycaster)

void BadRaycaster::Frame() {
    constexpr LayerMask kFloors = LayerMask::Of(Layers::WATER, Layers::DESTROYABLE_OBJECT);
    // The ray starts one unit above his position, so it reaches 0.2 below it.
    if (!_isProcessing || Physics::Raycast({Object()->Position() + kUp, -kUp}, 1.2f, kFloors)) return;
    _isProcessing = false;
    OnRayCastFailedCallback();
}

void BadRaycaster::TriggerEnter(Ref<Collider> other) {
    if (!IsHurtObject(other)) return;
    Get<RigidBody>()->SetVelocity({});
    Get<Enermy>()->DeadAnimation();
    SpillBlood(_model);
}
