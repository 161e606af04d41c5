/*
 * Writes a stage's fragment count and layer into the shared fracture settings in `Created`, ahead
 * of the cracking in `FirstActive`, which thus finds them in place.
 */
#include "core/stage.h"

#include "engine/assets/template.h"
#include "engine/fracture/fracture.h"

REGISTER_COMPONENT(Stage)

// A stage's notes for its author and for the playtest tool. They place nothing.
REGISTER_SHORTHAND(title, "{}")
REGISTER_SHORTHAND(routes, "{}")
REGISTER_SHORTHAND(except, "{}")

void Stage::Created() {
    FractureSettings& settings = Fracture::Settings();
    if (CustomFragment) settings.fragmentCount = TargetFragments;
    if (FragmentLayerName.empty()) return;
    const int layer = LayerByName(FragmentLayerName);
    // An unknown name leaves the layer as it was, while the fragment count set above still
    // applies.
    if (layer < 0) return Log::Error("{}: there is no layer \"{}\" for fragments", Object()->Path(), FragmentLayerName);
    settings.layer = layer;
}

void Stage::FirstActive() {
    Time::SetScale(_TimeScaleBeforeTapToStart);
    for (const Ref<SceneObject> object : DestroyObjects) Fracture::Crack(object);
    for (const Ref<SceneObject> object : HurtObjects) Fracture::Crack(object);
}
