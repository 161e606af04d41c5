/*
 * Labels a tile and, on a tap, sets what is to be played before it opens the game scene.
 * `OutsideStage` decides between the two kinds of tile, and `FirstActive` reads it once, so it
 * must be set before the tile is first shown.
 */
#include "interface/developer/level_select_tile.h"

#include "core/common_define.h"
#include "engine/assets/addresses.h"
#include "engine/ui/ui_touch_area.h"
#include "framework/names.h"
#include "framework/navigation/scene_navigator.h"
#include "interface/developer/developer_tools.h"

void LevelSelectTile::FirstActive() {
    if (OutsideStage > 0) {
        // Such a tile is made only for a template that exists.
        _lblDisplay->SetText(fmt::format("{}\n-", OutsideStage));
        return;
    }
    const int stage = CommonDefine::GetStageIndexByOrder(Index);
    _lblDisplay->SetText(fmt::format("{}\n{}", stage, Index));
    // The numbers are on show until the answer comes. A stage that is not found then loses them,
    // and its touch area is switched off.
    Addresses::Locate(CommonDefine::StageAddress(stage), this, [this](bool found) {
        if (found) return;
        _lblDisplay->SetText("Not implement\nyet");
        Get<UITouchArea>()->SetEnabled(false);
    });
}

void LevelSelectTile::OnClick() {
    if (OutsideStage > 0) {
        DeveloperTools::PlayTrial(DeveloperTools::TemplatePath(OutsideStage));
    } else {
        CommonDefine::SetCurrentStage(Index);
    }
    LoadScene();
}

void LevelSelectTile::LoadScene() {
    SceneNavigator::Instance()->MoveToScene(SceneName::GAME);
}

REGISTER_COMPONENT(LevelSelectTile)
