#pragma once

#include "blocks/actions.h"

/// Sprays blood upward from a point, which moves along with `body` without turning with it.
Ref<SceneObject> SpillBlood(Ref<SceneObject> body, Vec3 at);
/// From the body's own position.
Ref<SceneObject> SpillBlood(Ref<SceneObject> body);
/// From half a unit along the body's own -x.
Ref<SceneObject> SpillBloodBeside(Ref<SceneObject> body);

// A character with no hips bleeds from its root.
Ref<SceneObject> SpillBloodAtHip(Ref<SceneObject> character);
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
