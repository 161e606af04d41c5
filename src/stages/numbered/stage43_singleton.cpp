/*
 * Hooks the shared fracture settings so each prepared fragment is given a FragmentScaleModifier
 * component.
 */
#include "stages/numbered/stage43_singleton.h"

#include "blocks/props/fragment_rules.h"
#include "engine/fracture/fracture.h"

REGISTER_COMPONENT(Stage43Singleton)

void Stage43Singleton::OnAwake() {
    Fracture::Settings().prepareFragment = [](Ref<SceneObject> fragment) { fragment->Add<FragmentScaleModifier>(); };
}
