#include "blocks/hazards/blast.h"

#include "blocks/actions.h"
#include "engine/assets/resources.h"
#include "framework/layers.h"
#include "framework/names.h"

Ref<SceneObject> SpawnBlast(Vec3 at, Ref<SceneObject> parent) {
    return Resources::LoadTemplate(ResourcesFilePath::PREFAB_EXPLOSIVE_EFFECT_NO_COLLIDER).PlaceAt(at, parent);
}

Ref<SceneObject> SpawnDeadlyBlast(Vec3 at, Ref<SceneObject> parent) {
    return Resources::LoadTemplate(ResourcesFilePath::PREFAB_EXPLOSIVE_EFFECT).PlaceAt(at, parent);
}

Ref<SceneObject> SpawnHarmlessBlast(Vec3 at, Ref<SceneObject> parent) {
    const Ref<SceneObject> blast = SpawnDeadlyBlast(at, parent);
    for (const Ref<SceneObject> part : blast->Subtree()) part->SetLayer(Layers::HARMLESS_EFFECT);
    return blast;
}

void SetBlastRadius(Ref<SceneObject> blast, float radius) {
    // The fire is drawn for the collider's own radius, and both grow with the blast's scale: scaling the blast keeps
    // what is drawn and what kills the same size. Its throw does not grow with it.
    const float reaches = blast->Get<SphereCollider>()->Radius() * blast->WorldScale().x;
    blast->SetLocalScale(blast->LocalScale() * (radius / reaches));
}

void PlayBlastSound() {
    PlaySound(AudioName::EXPLOSION_TINY_06);
}
