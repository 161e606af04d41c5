/*
 * Polls the tilt each frame for the ragdoll, while collisions with killing objects end the target
 * separately.
 */
#include "blocks/characters/fall_detection.h"

#include "blocks/characters/enermy.h"
#include "blocks/hazards/blood.h"
#include "blocks/hazards/hurt_object_controller.h"

REGISTER_COMPONENT(FallDetection)

void FallDetection::Frame() {
    // A lean of exactly 45 degrees still counts as standing.
    if (AngleBetween(Object()->Up(), kUp) <= 45) return;
    Get<Animator>()->SetEnabled(false);
    Show(RagDollBody);
}

void FallDetection::CollisionEnter(const Collision& hit) {
    if (!IsHurtObject(hit.object)) return;
    SplashBlood(hit.point, Object());
    Get<Enermy>()->GameClear(false);
}
