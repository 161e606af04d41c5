#pragma once

#include "blocks/actions.h"

/// Sprays blood upward from a point, which moves along with `body` without turning with it.
Ref<SceneObject> SpillBlood(Ref<SceneObject> body, Vec3 at);
/// From the body's own position.
Ref<SceneObject> SpillBlood(Ref<SceneObject> body);
/// From half a unit along the body's own -x.
Ref<SceneObject> SpillBloodBeside(Ref<SceneObject> body);

// Two places at the hips, and the two names are easily taken one for the other. A character with no hips bleeds
// from his root.

/// At the hip itself: the blood of a death that bleeds by itself (`Enermy`'s deaths with blood, `AllyHuman`), and
/// that which the characters of the underscore series spill on dying: `Stage_<n>_Enemy` and `Stage_<n>_Player` (but
/// Stage_88's targets, whose blood starts where they stand), the plain ones of Stage_53, Stage_60 and Stage_65, and
/// those built on `BleedingEnd`, `BleedingAlly` and `LiftedFriend`.
Ref<SceneObject> SpillBloodAtHip(Ref<SceneObject> character);
/// Half a unit along the hip's own -x: where these stages put the blood that they spill themselves after a death
/// without blood: StageBurnBridge, StageBurnFireBreakCorner, StageDropPhoneBooth, StageExplodeBuildings, StageGorilla,
/// StageParachute, StageRobEscapeHelicopter, StageRotateConstructionCrane, StageTimerBomb, StageTntPuzzle, Stage_10
/// and Stage_159; and the `Fan`'s.
Ref<SceneObject> SpillBloodBesideHip(Ref<SceneObject> character);

/// The other blood effect, `PrefapConfig::BloodFx`: unturned, and following nothing but its parent.
Ref<SceneObject> SplashBlood(Vec3 at, Ref<SceneObject> parent = {});

/// Takes one from the `BloodNumber` of the `Person` whom a struck limb belongs to, and bleeds there if he had any left.
template <class Person>
void DrawBlood(Ref<SceneObject> limb) {
    if (!IsCharacterBody(limb)) return;
    const Ref<Person> person = limb->GetInParents<Person>();
    if (person && person->BloodNumber-- > 0) SpillBlood(limb);
}
