/*
 * Places one of two blood effects: SpillBlood and its variants end in one function that makes the
 * blood follow the body, while SplashBlood leaves it to its parent.
 */
#include "blocks/hazards/blood.h"

#include "blocks/characters/character.h"
#include "blocks/movement/custom_follow.h"
#include "core/prefap_config.h"

namespace {

Ref<SceneObject> HipOrRoot(Ref<SceneObject> character) {
    const Ref<SceneObject> hip = HipOf(character);
    return hip ? hip : character;
}

}  // namespace

Ref<SceneObject> SpillBlood(Ref<SceneObject> body, Vec3 at) {
    const Ref<SceneObject> blood = PrefapConfig::Entity().BloodFxNew.PlaceAt(at);
    blood->SetAngles({-90, 0, 0});
    // Following instead of parenting keeps the spray pointing up when the body turns.
    Follow(blood, body);
    return blood;
}

Ref<SceneObject> SpillBlood(Ref<SceneObject> body) {
    return SpillBlood(body, body->Position());
}

Ref<SceneObject> SpillBloodBeside(Ref<SceneObject> body) {
    // The offset is in the body's own space: an unturned, unscaled body at (2, 1, 0) bleeds from
    // (1.5, 1, 0).
    return SpillBlood(body, body->PointToWorld({-0.5f, 0, 0}));
}

Ref<SceneObject> SpillBloodAtHip(Ref<SceneObject> character) {
    return SpillBlood(HipOrRoot(character));
}

Ref<SceneObject> SpillBloodBesideHip(Ref<SceneObject> character) {
    return SpillBloodBeside(HipOrRoot(character));
}

Ref<SceneObject> SplashBlood(Vec3 at, Ref<SceneObject> parent) {
    const Ref<SceneObject> blood = PrefapConfig::Entity().BloodFx.PlaceAt(at, parent);
    blood->SetRotation(kNoRotation);
    return blood;
}
