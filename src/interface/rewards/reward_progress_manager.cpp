/*
 * Offers one skin for a video and, once that is watched, the choice to equip it now or later.
 * Showing the panel fetches the skin and holds on to it; the base class runs the video, and
 * success swaps the video button for the two choices. Each way out ends in the same closing, which
 * hands control back to the ending manager.
 */
#include "interface/rewards/reward_progress_manager.h"

#include "engine/ui/ui_button.h"
#include "framework/native/common_native_manager.h"
#include "interface/hud/ui_manager.h"

namespace {

/// Counted from the moment when the video button is there.
constexpr float kNoThanksDelay = 2.7f;

}  // namespace

void RewardProgressManager::Show() {
    _reward = SkinManager::RewardForProgress();
    _skinCamera->Active(true);
    _skinCamera->ChangeSkin(_reward);
    Open({_texReward, _btnGetVideo, _btnUse, _btnLater});
    // Both choices are at scale 0 like the other parts but also hidden, until `ShowUseNow` brings
    // them in.
    Hide(_btnUse);
    Hide(_btnLater);
    OfferVideo();
    NewSequence().Append(Grow(_texReward, 1)).Append(Grow(_btnGetVideo, 1));
    ShowNoThanksAfter(2 * kStepSeconds + kNoThanksDelay);
}

void RewardProgressManager::EnableVideoButtons(bool enabled) {
    _btnGetVideo->Get<UIButton>()->SetEnabled(enabled);
}

void RewardProgressManager::GetVideoTouched() {
    if (!TakeTouch()) return;
    ShowNoThanksNow();
    RequestVideo();
}

void RewardProgressManager::VideoWatched() {
    SkinManager::UnlockSkin(_reward);
    // `_reward` is left as it is, so `UseNowTouched` still equips the skin just unlocked.
    SkinManager::GetNextRewardForProgress();
    ShowUseNow();
    CommonNativeManager::Instance()->ReportAnalytic("SpecialItemReward_tap");
}

void RewardProgressManager::ShowUseNow() {
    ::Show(_btnUse);
    ::Show(_btnLater);
    // Touch has been taken since the press on the video button and returns only after both steps,
    // 0.6 s later, when the choices are at full size.
    NewSequence()
        .Append(Grow(_btnGetVideo, 0))
        .Join(Grow(NoThanksButton(), 0))
        .Append(Grow(_btnUse, 1))
        .Join(Grow(_btnLater, 1))
        .Call([this] { AllowTouch(); });
}

void RewardProgressManager::UseNowTouched() {
    if (!TakeTouch()) return;
    SkinManager::EquipSkin(_reward);
    GoBackToGameClear();
}

void RewardProgressManager::LaterTouched() {
    if (TakeTouch()) GoBackToGameClear();
}

void RewardProgressManager::NoThanksTouched() {
    if (!TakeTouch()) return;
    // Declining makes the same call as winning, only without the unlock.
    SkinManager::GetNextRewardForProgress();
    GoBackToGameClear();
}

void RewardProgressManager::GoBackToGameClear() {
    Close({_texReward, _btnGetVideo, _btnUse, _btnLater}, [this] {
        _skinCamera->Active(false);
        UIManager::Instance()->EndingManager()->RewardProgressBackToGameClear();
    });
}

REGISTER_COMPONENT(RewardProgressManager)
