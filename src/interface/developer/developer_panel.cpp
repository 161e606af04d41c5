/*
 * Lets a developer switch the control type, move between stages and reset progress from inside the
 * game. The buttons reach the handlers listed in CALLS; those that change the stage go through
 * LeavePosition first, then have GameManager reload or retry. Settings live in CommonDefine and
 * GameManager, and the panel only shows them.
 */
#include "core/common_define.h"
#include "core/game_manager.h"
#include "engine/time/time.h"
#include "framework/define.h"
#include "framework/main_manager.h"
#include "interface/developer/developer_tools.h"
#include "interface/hud/ui_manager.h"

namespace {

/// The developers' corner of the heads-up display. The player's game never shows it; the game's `--developer`
/// option shows its toggle.
class DeveloperPanel final : public Component {
    Ref<SceneObject> _testRegion, _buttonOnUI, _buttonOffUI;
    Ref<UILabel> _lblCheatAllSkins, _testModeLabel;
    FIELDS(_testRegion, _buttonOnUI, _buttonOffUI, _lblCheatAllSkins, _testModeLabel)

    void Enabled() override {
        // The labels are written again whenever the panel is enabled, as it keeps no copy of these
        // settings.
        _lblCheatAllSkins->SetText(CommonDefine::CheatUnlockAllSkins() ? "All Skin\nON" : "All Skin\nOFF");
        WriteControlType();
    }

    void FirstActive() override {
        // Everything starts hidden, so without the developer option not even the opening button
        // appears.
        for (const Ref<SceneObject> part : {_testRegion, _buttonOnUI, _buttonOffUI}) Hide(part);
        if (DeveloperTools::Offered()) Show(_buttonOnUI);
    }

    void OnUI() { ShowPanel(true); }
    void OFFUI() { ShowPanel(false); }

    void ShowPanel(bool shown) {
        MainManager::Instance()->ShowUI = shown;
        _testRegion->SetActive(shown);
        _buttonOffUI->SetActive(shown);
        // The two buttons take turns: the one that opens the panel is visible only while the panel
        // is closed.
        _buttonOnUI->SetActive(!shown);
    }

    static bool ShootsOnPress() { return GameManager::ControlType() == EControlType::TYPE_1; }
    void WriteControlType() { _testModeLabel->SetText(ShootsOnPress() ? "Type 1" : "Type 2"); }

    void ControlModeTouched() {
        // Any type other than TYPE_1 switches to TYPE_1, so the button goes back and forth between
        // two.
        GameManager::SetControlType(ShootsOnPress() ? EControlType::TYPE_2 : EControlType::TYPE_1);
        WriteControlType();
    }

    /// The preloaded stage belongs to the position that is being left.
    static bool LeavePosition() {
        // A touch that is not granted stops here, before anything has been released or reset, and
        // the callers then do nothing either.
        if (!UIManager::Instance()->TakeTouch()) return false;
        MainManager::Instance()->NextStage.Release();
        DeveloperTools::EndTrial();
        // This stage may be frozen, and the cover over a missing one lifts on game time.
        Time::SetScale(1);
        return true;
    }

    void SelectTouched() {
        if (!LeavePosition()) return;
        MainManager::Instance()->IsPressRetryButton = false;
        GameManager::Instance()->ReloadScene();
    }

    void NextTouched() { Step(1); }
    void PreviousTouched() { Step(-1); }

    static void Step(int step) {
        if (!LeavePosition()) return;
        const int position = CommonDefine::CurrentStage() + step;
        const int last = CommonDefine::MaxStage();
        // Stages wrap at both ends. With a last stage of 30, going on from 30 gives 31 and so 1,
        // and going back from 1 gives 0 and so 30.
        CommonDefine::SetCurrentStage(position > last ? 1 : position < 1 ? last : position);
        GameManager::Instance()->Retry();
    }

    void ResetDataTouched() {
        CommonDefine::SetUnlockedSkins({});
        CommonDefine::SetEquippedSkin(Define::DEFAULT_SKIN);
        CommonDefine::SetHintCount(Define::START_HINT_COUNT);
        CommonDefine::SetTotalCoin(0);
        CommonDefine::SetPrizeBoxOpenned(0);
        CommonDefine::SetRewardProgress(0);
        CommonDefine::SetRewardForProgress("");
        CommonDefine::SetRewardForPrizeBox("");
        // The skins are set up again only after the unlocked and equipped ones have been
        // overwritten.
        SkinManager::ReinitSkins();
        GameManager::Instance()->Retry();
    }

    CALLS(OnUI, OFFUI, ControlModeTouched, SelectTouched, NextTouched, PreviousTouched, ResetDataTouched)
};

REGISTER_COMPONENT(DeveloperPanel)

}  // namespace
