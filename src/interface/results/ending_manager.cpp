/*
 * Runs the result screen after a win or a loss. A win goes through a chain in which each step
 * starts the next: banner, gun holes, prize box or progress meter, claim buttons, payment, perhaps
 * a skin offer, then an ad and the next stage. The prize box, hint box, reward and skin screens
 * take over in between. `_canPressBtn` takes one press at a time, `_rewardClaimed` keeps the
 * payment single, and `_wentOn` stops presses once the player has moved on. The saved position
 * advances at the start of a win, so `Retry` afterwards leads to the next stage.
 */
#include "interface/results/ending_manager.h"

#include "core/common_define.h"
#include "core/game_manager.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"
#include "framework/define.h"
#include "framework/main_manager.h"
#include "framework/native/common_native_manager.h"
#include "framework/saving/user_data.h"
#include "interface/hud/ui_manager.h"
#include "interface/settings/custom_vibration.h"

namespace {

/// Slows the banner down.
constexpr float SpeedFactor = 1.5f;
constexpr float kStepSeconds = 0.3f;
// Steps run from 0 to 9, and each also reads the entry after it, so the table of stops needs at
// least 11 entries.
constexpr int kLastMeterStep = 9;
/// Chinese puts the number between two characters, where English puts it after a word.
constexpr float kChineseNumberShift = 70;

/// Whether `position` is `first` or a whole number of periods after it.
bool IsEvery(int period, int first, int position) {
    // A period of 9 from 10 gives 10, 19, 28. Without the first test position 1 would match too,
    // as -9 % 9 is 0.
    return position >= first && (position - first) % period == 0;
}

// Reports each position up to 50, then each tenth up to 200: 60 is reported, 61 and 210 are not.
void ReportClear(int position) {
    const Ref<CommonNativeManager> native = CommonNativeManager::Instance();
    if (position == 1) native->ReportAnalytic("FirstPlayCount");
    if (position <= 50 || (position <= 200 && position % 10 == 0)) {
        native->ReportAnalytic(fmt::format("Lv_{}_Clear", position));
    }
    if (position == 5 || position == 10) native->ReportTenjinAnalytic(fmt::format("Level{}_Cleared", position));
}

// The scale is set before the object is shown, so that it does not flash at full size before
// `Grow` enlarges it.
void ShowAtScaleZero(Ref<SceneObject> object) {
    object->SetLocalScale({});
    Show(object);
}

/// The price of a skin of the cheapest tier that still has one to sell.
std::optional<int> OfferedSkinPrice() {
    if (SkinManager::HasAvailableCommonSkin()) return SkinManager::UnlockCommonPrice();
    if (SkinManager::HasAvailableCommonPlusSkin()) return SkinManager::UnlockCommonPlusPrice();
    return std::nullopt;
}

}  // namespace

void EndingManager::Created() {
    _panelGameClear = _gameClear->Get<UIWidget>();
    if (MainManager::Instance()->IsChineseLanguage()) {
        const Ref<SceneObject> number = _lblCurrentStage;
        number->SetLocalPosition(number->LocalPosition() - kRight * kChineseNumberShift);
    }
}

void EndingManager::Enabled() {
    ListenWhileEnabled(AdManager::RewardVideoLoaded, &EndingManager::AdManager_RewardVideoLoaded);
    ListenWhileEnabled(AdManager::RewardVideoComplete, &EndingManager::AdManager_RewardVideoCompleted);
    ListenWhileEnabled(AdManager::InterAdClose, &EndingManager::AdManager_InterstitialComplete);
}

TweenSequence EndingManager::NewSequence() {
    return Tween().Sequence().Keyed(this);
}

TweenHandle EndingManager::Grow(Ref<SceneObject> object, float scale) {
    return Tween().Scale(object, scale, kStepSeconds).Linear().Keyed(this);
}

TweenHandle EndingManager::FadeClearPanel(float alpha) {
    return Tween().Fade(_panelGameClear, alpha, kStepSeconds).Keyed(this);
}

// Keeps the won position in `_currentStage` before saving the next one; the later steps count from
// the kept number. Saving comes ahead of the animations, so the win does not depend on their being
// watched to the end.
void EndingManager::ShowGameClearLayout() {
    _currentStage = CommonDefine::CurrentStage();
    ReportClear(_currentStage);
    _lblCurrentStage->SetText(std::to_string(_currentStage));
    CommonDefine::SetCurrentStage(_currentStage + 1);

    // Reads the position just saved: after a win at the last stage it is one past `MaxStage`, and
    // the coming-soon label replaces the next button.
    const bool wasLast = CommonDefine::CurrentStage() > CommonDefine::MaxStage();
    _background->SetAlpha(0.5f);
    _buttonNext->SetLocalScale({});
    _buttonNext->SetActive(!wasLast);
    _comingSoonLabel->SetLocalScale({});
    _comingSoonLabel->SetActive(wasLast);
    for (const Ref<SceneObject> part : {_btnClaim, _btnClaimVideo, _gameClear, _gameOver}) Hide(part);
    Hide(_rewardProgress);
    for (const Ref<SceneObject> hole : _listGunHoles) Hide(hole);
    Show(Object());
    Start(UIManager::Instance()->HideIngameUI());
    ShowGameClearBanner();
}

// The label's own place is read before it is moved to the start of its slide, which then ends
// there. A beat is 0.1875 seconds, so the holes start about 1.16 seconds in and the prize box step
// half a second later.
void EndingManager::ShowGameClearBanner() {
    constexpr float kBeat = 0.125f * SpeedFactor;
    const Vec3 startLabelPosition = _text->LocalPosition();
    _text->SetLocalPosition(_targetLabelPosition);
    _frameBg->SetLocalScale({1, 1.5f, 1});
    CustomVibration::Do(EVibrationType::Success);
    NewSequence()
        .Interval(0.2f * SpeedFactor)
        .Call([this] { Show(_gameClear); })
        .Append(Tween().ScaleY(_frameBg, 0.5f, kBeat).Eased(Ease::OutQuad))
        .Append(Tween().ScaleY(_frameBg, 1, kBeat).Eased(Ease::InQuad))
        .Interval(0.05f * SpeedFactor)
        .Append(Tween().LocalMove(_text, startLabelPosition, kBeat))
        .Interval(0.15f * SpeedFactor)
        .Call([this] { ShowGunHoles(); })
        .Interval(0.5f)
        .Call([this] { ShowPrizeBox(); });
}

// Each hole has its own sequence, starting at 0, 0.195, 0.39 seconds and so on. The banner's
// sequence does not wait for them.
void EndingManager::ShowGunHoles() {
    float delay = 0;
    for (const Ref<SceneObject> hole : _listGunHoles) {
        hole->SetLocalScale(Vec3(1.2f));
        NewSequence()
            .Interval(delay)
            .Call([hole] { Show(hole); })
            .Append(Tween().Scale(hole, 1, 0.02f * SpeedFactor).Eased(Ease::InSine));
        delay += 0.13f * SpeedFactor;
    }
}

// At positions 10, 19, 28 and so on the prize box takes over, with the clear panel faded out
// behind it.
void EndingManager::ShowPrizeBox() {
    Log::Debug("ShowPrizeBox");
    if (!IsEvery(9, 10, _currentStage)) return ShowProgress();
    FadeClearPanel(0);
    UIManager::Instance()->PrizeBoxManager()->Show();
}

// The hint box takes its turn at positions 11, 16, 21 and so on.
void EndingManager::ShowHintBox() {
    Log::Debug("ShowHintBox");
    if (!IsEvery(5, 11, _currentStage)) return ShowProgress();
    FadeClearPanel(0);
    UIManager::Instance()->HintBoxManager()->Show();
}

// Moves the meter one step towards the next skin, or skips it when no prize is left. Step 3 fills
// from stop 3 to stop 4 and saves 4; step 9 fills to stop 10, saves 0 and leads to the reward.
void EndingManager::ShowProgress() {
    Log::Debug("ShowProgress");
    const SkinRef prize = SkinManager::RewardForProgress();
    if (!prize) return ShowClaimButtons();

    // A damaged save must not read outside the table.
    const int step = std::clamp(CommonDefine::RewardProgress(), 0, kLastMeterStep);
    const float start = Define::UI_PROGRESS_STOPPES[step];
    const float end = Define::UI_PROGRESS_STOPPES[step + 1];
    CommonDefine::SetRewardProgress(step == kLastMeterStep ? 0 : step + 1);
    _rewardProgress->SetValue(start);
    _sprReward->SetSpriteName(prize->UnlockedIconName);
    ShowAtScaleZero(_rewardProgress);

    const TweenSequence sequence = NewSequence();
    // The panel is still transparent if a prize or hint box was shown first.
    if (_panelGameClear->Alpha() != 1) sequence.Append(FadeClearPanel(1));
    const auto fill = [this](float value) { _rewardProgress->SetValue(value); };
    sequence.Append(Grow(_rewardProgress, 1))
        .Append(Tween().Value(start, end, kStepSeconds, fill).Eased(Ease::InOutQuad));
    if (step == kLastMeterStep) {
        sequence.Append(Tween().Scale(_rewardProgress, 1.2f, 0.15f)).Call([this] { ShowReward(); });
    } else {
        sequence.Call([this] { ShowClaimButtons(); });
    }
}

void EndingManager::ShowReward() {
    NewSequence().Append(Tween().Scale(_rewardProgress, 0, 0.45f).Linear()).Call([this] {
        UIManager::Instance()->HideTotalCoin();
        Hide(_gameClear);
        _rewardProgressManager->Show();
    });
}

// Undoes what `ShowReward` hid: the clear panel here, and the coin counter through
// `ShowClaimButtons`.
void EndingManager::RewardProgressBackToGameClear() {
    ShowClaimButtons();
    Show(_gameClear);
}

void EndingManager::ShowClaimButtons() {
    Log::Debug("ShowClaimButtons");
    AdManager::Instance()->ShowPopupRect();
    ShowAtScaleZero(_btnClaim);
    ShowAtScaleZero(_btnClaimVideo);
    // Asking with `GameClear` also makes a video that loads later report that type, which then
    // enables the button.
    EnableVideoClaim(UIManager::CheckCanShowVideo(AdManager::RewardType::GameClear));
    UIManager::Instance()->ShowTotalCoin();
    NewSequence().Append(FadeClearPanel(1)).Join(Grow(_btnClaim, 1)).Join(Grow(_btnClaimVideo, 1));
}

void EndingManager::EnableVideoClaim(bool videoReady) {
    _btnClaimVideo->Get<UIButton>()->SetEnabled(videoReady);
    if (videoReady) CommonNativeManager::Instance()->ReportAnalytic("Result_x3Button_imp");
}

void EndingManager::AdManager_RewardVideoLoaded(AdManager::RewardType type) {
    if (type == AdManager::RewardType::GameClear) EnableVideoClaim(true);
}

// A taken press stays taken until `_canPressBtn` is set again, as `ShowGetSkin` does once its
// buttons have grown.
bool EndingManager::TakePress() {
    return !_wentOn && std::exchange(_canPressBtn, false);
}

// Pays once, however many claims arrive. The old total is read before saving, for the counter to
// run from: 120 coins and a reward of 50 count from 120 to 170.
void EndingManager::Pay(int coins) {
    if (std::exchange(_rewardClaimed, true)) return;
    const int before = CommonDefine::TotalCoin();
    const int after = SaturatedSum(before, coins);
    UIManager::Instance()->AnimateTotalCoin(before, after, kStepSeconds);
    CommonDefine::SetTotalCoin(after);
}

void EndingManager::ClaimNormalTouched() {
    if (!TakePress()) return;
    Pay(Define::GAME_CLEAR_NORMAL_REWARD);
    ShowGetSkin();
}

void EndingManager::ClaimVideoTouched() {
    if (!TakePress()) return;
    if (_rewardClaimed) return ShowGetSkin();
    AdManager::Instance()->ShowRewardVideo(AdManager::RewardType::GameClear);
}

// A video that fails still pays the normal reward and goes on, because the press that started it
// has been used up. A repeated event is dropped once the reward is claimed.
void EndingManager::AdManager_RewardVideoCompleted(AdManager::RewardType type, bool isSuccess) {
    if (type != AdManager::RewardType::GameClear || _rewardClaimed) return;
    Pay(isSuccess ? Define::GAME_CLEAR_VIDEO_REWARD : Define::GAME_CLEAR_NORMAL_REWARD);
    if (isSuccess) CommonNativeManager::Instance()->ReportAnalytic("Result_x3Button_tap");
    ShowGetSkin();
}

// Runs after the payment, so the new coins count towards the price. The offer is skipped if it was
// shown before, if no skin is for sale or if the coins fall short.
void EndingManager::ShowGetSkin() {
    Log::Debug("ShowGetSkin");
    const std::optional<int> price = OfferedSkinPrice();
    if (!price || SkinManager::HasShownGetSkin() || CommonDefine::TotalCoin() < *price) return NextStage();

    // Presses are refused for the 0.6 seconds in which the claim buttons shrink and the offer's
    // buttons grow.
    _canPressBtn = false;
    SkinManager::SetHasShownGetSkin(true);
    ShowAtScaleZero(_btnGetSkin);
    ShowAtScaleZero(_btnNoThanks);
    NewSequence()
        .Append(Grow(_btnClaim, 0))
        .Join(Grow(_btnClaimVideo, 0))
        .Append(Grow(_btnGetSkin, 1))
        .Join(Grow(_btnNoThanks, 1))
        .Call([this] { _canPressBtn = true; });
}

void EndingManager::GetSkinTouched() {
    if (!TakePress()) return;
    AdManager::Instance()->HidePopupRect();
    UIManager::Instance()->SkinManager()->Show(true);
    FadeClearPanel(0.01f);
}

void EndingManager::NoThanksTouched() {
    if (TakePress()) NextStage();
}

// Counts the play and asks for an ad; the way on continues in `AdManager_InterstitialComplete`.
void EndingManager::NextStage() {
    if (std::exchange(_wentOn, true)) return;
    _canPressBtn = false;
    AdManager::Instance()->HidePopupRect();
    UserData::SetPlayCount(SaturatedSum(UserData::PlayCount(), 1));
    AdManager::Instance()->ShowSplashAd();
}

// Goes on directly, without an ad.
void EndingManager::NextTouched() {
    if (!TakePress()) return;
    UserData::SetPlayCount(SaturatedSum(UserData::PlayCount(), 1));
    GameManager::Instance()->Retry();
}

// Serves both results: the saved position has advanced after a win and is unchanged after a loss,
// so the same call plays the right stage. Past the last one there is nothing to load.
void EndingManager::AdManager_InterstitialComplete() {
    if (CommonDefine::CurrentStage() <= CommonDefine::MaxStage()) return GameManager::Instance()->Retry();
    ShowComingSoon();
    Grow(_comingSoonLabel, 1);
}

void EndingManager::ShowComingSoon() {
    // The saved position is one past the stage that was won, so the label takes one off.
    _lblCurrentStage->SetText(std::to_string(CommonDefine::CurrentStage() - 1));
    for (const Ref<SceneObject> part : {_gameOver, _buttonNext, _btnClaim, _btnClaimVideo}) Hide(part);
    Hide(_rewardProgress);
    for (const Ref<SceneObject> part : {_comingSoonLabel, _gameClear, Object()}) Show(part);
}

void EndingManager::ShowGameOverLayout() {
    AdManager::Instance()->ShowPopupRect();
    Hide(_gameClear);
    Show(_gameOver);
    Show(Object());
    _background->SetAlpha(0.7f);
    Start(UIManager::Instance()->HideIngameUI());
}

// The flag is picked up by `UIManager::Appear` in the next attempt, which begins after the ad has
// closed.
void EndingManager::RetryTouched() {
    if (!TakePress()) return;
    AdManager::Instance()->HidePopupRect();
    MainManager::Instance()->IsPressRetryButton = true;
    AdManager::Instance()->ShowSplashAd();
}

REGISTER_COMPONENT(EndingManager)
