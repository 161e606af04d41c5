/*
 * Spawns the marker beside its character in the hierarchy, picks its text by language once, and
 * hides it at the tap to start.
 */
#include "blocks/characters/target_indicator.h"

#include "blocks/movement/custom_follow.h"
#include "core/common_define.h"
#include "core/tap_to_start.h"
#include "engine/assets/resources.h"
#include "engine/visual/sprite_renderer.h"
#include "framework/main_manager.h"

REGISTER_COMPONENT(TargetIndicator)

void TargetIndicator::PlaceOver(Ref<SceneObject> character, Vec3 offset, Vec3 scale) {
    if (CommonDefine::CurrentStage() < 2) return;
    // It shares the character's parent, and the offset is added along the world's axes, whichever
    // way he faces.
    const Ref<SceneObject> marker =
        Resources::LoadTemplate("Prefab/TargetIndicator").PlaceAt(character->Position() + offset, character->Parent());
    marker->SetLocalScale(scale);
    Follow(marker, character);
}

void TargetIndicator::Enabled() {
    ListenWhileEnabled(TapToStart::TapOnObj, &TargetIndicator::TapOnObj_TTS);
}

void TargetIndicator::FirstActive() {
    const bool japanese = MainManager::Instance()->CurrentLanguage == Language::Japanese;
    _engText->SetActive(!japanese);
    _jpText->SetActive(japanese);
    // Chinese has no object of its own: it borrows the English one and swaps the sprite.
    if (MainManager::Instance()->IsChineseLanguage()) _engText->Get<SpriteRenderer>()->SetSprite("target_cn");
}
