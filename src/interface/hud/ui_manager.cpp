/*
 * Runs the display of one attempt at a stage. `Appear` slides the menu buttons in; the first tap
 * reaches `TapToStart_TTS`, which sends them away and brings in retry, hint and the magazine;
 * `HideIngameUI` clears the screen when the stage ends. Shots, ads and the first tap arrive as
 * events, while button presses call the touch methods directly. `_canTouch` lets one of the retry
 * and shop actions run at a time, and `_menuIsGone` keeps the shop from opening or returning once
 * the menu has left. Menu slides that a tap must cancel are keyed to `_btnSetting`, apart from the
 * tweens keyed to this component.
 */
#include "interface/hud/ui_manager.h"

#include "core/common_define.h"
#include "core/game_manager.h"
#include "core/tap_to_start.h"
#include "engine/fracture/fracture.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_component.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_touch_area.h"
#include "framework/audio/se_manager.h"
#include "framework/main_manager.h"
#include "framework/names.h"
#include "framework/navigation/scene_navigator.h"
#include "interface/settings/custom_vibration.h"
#include "interface/settings/setting_manager.h"
#include "stages/numbered/stage1.h"

namespace {

constexpr float OffsetMoveX = 200;
constexpr float DurationAnimationMove = 0.2f;
constexpr float kFarOffset = 300;
constexpr float kSlideSeconds = 0.3f;

// The shift is reckoned against this number, but the slots themselves are the children of
// `_btnShoot`.
constexpr int kMagazineSlots = 7;
/// Half a slot, so that the bullets stay centred however many there are.
constexpr float kShiftPerUnusedSlot = 20;
/// How much larger a bullet is as it appears in its slot, and how long it takes to shrink into it.
constexpr float kBulletPopScale = 3;
constexpr float kBulletPopSeconds = 0.075f;

// True at positions 1 and 2 alike, where `Appear` leaves the hint button hidden.
bool IsFirstSTage() {
    return CommonDefine::CurrentStage() == 1 || CommonDefine::CurrentStage() == 2;
}

}  // namespace

// Takes the present x as home, so it must run before `PutAway` or a slide has moved the object. A
// button at x 100 with an offset of 300 gets home 100 and away 400.
UIManager::Slider UIManager::Slider::Of(Ref<SceneObject> object, float offset) {
    return {object, object->LocalPosition().x, object->LocalPosition().x + offset};
}

void UIManager::Slider::PutAway() const {
    const Vec3 position = object->LocalPosition();
    object->SetLocalPosition({away, position.y, position.z});
}

// On real time, since a stage may be frozen until its first tap.
TweenHandle UIManager::Slide(const Slider& slider, float x, float seconds) {
    return Tween().LocalMoveX(slider.object, x, seconds).Linear().Unscaled();
}

bool UIManager::CheckCanShowVideo(AdManager::RewardType rewardType) {
    return AdManager::Instance()->CheckCanShowVideo(rewardType);
}

void UIManager::ShowLoading(bool value) {
    _uiLoading->SetActive(value);
}

void UIManager::Enabled() {
    _position = CommonDefine::CurrentStage();
    _totalShoot = CommonDefine::TotalShoot;
    _canTouch = true;
    ListenWhileEnabled(TapToStart::TapOnObj, &UIManager::TapToStart_TTS);
    ListenWhileEnabled(GameManager::ShootBullet, &UIManager::Shoot);
    ListenWhileEnabled(AdManager::RewardVideoLoaded, &UIManager::AdManager_RewardVideoLoaded);
    ListenWhileEnabled(AdManager::RewardVideoComplete, &UIManager::AdManager_RewardVideoCompleted);
    ListenWhileEnabled(AdManager::InterAdClose, &UIManager::AdManager_InterstitialComplete);
}

// The flag outlasts an attempt, so that a retry shows the hint again at its first tap. Quitting
// drops it.
void UIManager::ApplicationQuitting() {
    Log::Debug("Quitting: the hint of position {} is forgotten", CommonDefine::CurrentStage());
    CommonDefine::SetIsShowHintForStage(CommonDefine::CurrentStage(), false);
}

// The homes are read first, and the sliders stay hidden through the wait, so that none is seen at
// home before it is put away.
Routine UIManager::Appear() {
    ::SkinManager::InitSkins();
    RefreshShopDot();
    UpdateTotalCoin();
    WriteStageLabels();
    Show(_tapToStart);
    if (_position > CommonDefine::MaxStage()) {
        // There is nothing to start, and these would shine through the coming-soon screen.
        Hide(_tapToStartLabel);
        Hide(_currentStage);
    }
    BlinkActionFor(_tapToStartLabel);
    Hide(_emptyBullet->Parent());
    // Filled in child order: index i is the bullet that `Shoot` and `FillMagazine` treat as number
    // i.
    for (const Ref<SceneObject> slot : _btnShoot->Children()) {
        _listBullet.push_back(slot->Get<UISprite>());
        Hide(slot);
    }
    EnableBtnHint(CheckCanShowVideo(AdManager::RewardType::Hint));
    // The press was noted by the attempt before, in `ResetTouched` or on the result screen. It
    // moves to this attempt's `GameManager` and is cleared, so that it counts for one attempt.
    if (std::exchange(MainManager::Instance()->IsPressRetryButton, false)) GameManager::Instance()->IsPresRetry = true;

    // A negative offset leaves to the left, a positive one to the right.
    _setting = Slider::Of(_btnSetting, -OffsetMoveX);
    _retry = Slider::Of(_btnRetry, kFarOffset);
    _hint = Slider::Of(_btnHint, -kFarOffset);
    _coins = Slider::Of(_totalCoin, kFarOffset);
    _shop = Slider::Of(_btnSkin, kFarOffset);
    const std::array sliders{_setting, _retry, _hint, _coins, _shop};
    for (const Slider& slider : sliders) Hide(slider.object);

    co_await EndOfFrame();

    // Retry and hint are shown here too, but stay off the screen until `ShowRetry` slides them in.
    for (const Slider& slider : sliders) {
        slider.PutAway();
        Show(slider.object);
    }
    if (IsFirstSTage()) Hide(_btnHint);
    Show(_inGame);
    // One key for the three slides lets the first tap stop them together without touching the
    // blinking label or the fades.
    Slide(_setting, _setting.home, DurationAnimationMove).Keyed(_btnSetting);
    Slide(_shop, _shop.home, kSlideSeconds).Keyed(_btnSetting);
    Slide(_coins, _coins.home, kSlideSeconds).Keyed(_btnSetting);
}

void UIManager::WriteStageLabels() {
    // Past the last stage the label stays at the last one: with 300 stages, position 301 still
    // reads 300.
    const int position = std::min(_position, CommonDefine::MaxStage());
    const bool chinese = MainManager::Instance()->IsChineseLanguage();
    _lblCurrentStage->SetText(fmt::format("{}{}", chinese ? "关卡" : "STAGE ", position));
    if (chinese) _lblCurrentStage->SetFont(_chineseFont);
    _lblRealState->SetText(fmt::format("({})", CommonDefine::GetStageIndexByOrder(position)));
}

// Lights the dot when a skin is both left to sell and affordable in either tier. It runs again
// after the shop closes, since the coins and the skins left may have changed.
void UIManager::RefreshShopDot() {
    using Skins = ::SkinManager;
    const int coins = CommonDefine::TotalCoin();
    const bool common = Skins::HasAvailableCommonSkin() && coins >= Skins::UnlockCommonPrice();
    const bool commonPlus =
        Skins::CanUseCommonPlusSkin() && Skins::HasAvailableCommonPlusSkin() && coins >= Skins::UnlockCommonPlusPrice();
    _dotBtnSkin->SetActive(common || commonPlus);
}

// One round lasts 1.7 seconds: the fade out starts at 0.6 and ends at 0.9, the fade in runs from
// 1.1 to 1.4, and the last 0.3 seconds hold the label visible.
void UIManager::BlinkActionFor(Ref<SceneObject> object) {
    Tween()
        .Sequence()
        .Keyed(this)
        .Unscaled()
        .Interval(0.6f)
        .Call([object] { AlphaTween::Begin(object, 0.3f, 0); })
        .Interval(0.5f)
        .Call([object] { AlphaTween::Begin(object, 0.3f, 1); })
        .Interval(0.6f)
        .Looped(kEndless);
}

void UIManager::TapToStart_TTS() {
    _menuIsGone = true;
    // A shop that was about to open stays shut, and so would never give the buttons back.
    Tween().Kill(_btnSetting);
    _canTouch = true;

    Hide(_tapToStart);
    // With both numbers equal, `Shoot` paints the slots without the vibration that marks a real
    // shot.
    _totalShoot = GameManager::Instance()->ShootRemain;
    Shoot(_totalShoot);
    Time::SetScale(1);
    // At position 1 the tutorial comes first, and the retry button and magazine wait for
    // `TutorialPress`.
    if (_position == 1) {
        Show(_tutorial);
        Tween().Fade(_panelIngame, 0, 0.2f).Linear().Keyed(this);
        for (const Ref<SceneObject> button : {_btnSkin, _totalCoin, _btnSetting}) Hide(button);
    } else {
        ShowRetry();
    }
    if (CommonDefine::IsShowHintForStage(_position)) ActiveHintForStage();
}

// Does what the first tap left undone at position 1, then passes the start on to the stage itself.
void UIManager::TutorialPress() {
    Tween().Fade(_panelIngame, 1, 0.2f).Linear().Keyed(this);
    ShowRetry();
    if (const Ref<Stage1> stage = Scenes::Find<Stage1>()) stage->TapToStart_TTS();
}

void UIManager::ShowRetry() {
    // Counted now and not when the slide ends, so that a shot fired meanwhile does not move the
    // magazine. Five shots leave two slots unused, a shift of 40; more than seven shots give no
    // shift.
    const int unusedSlots = std::max(0, kMagazineSlots - GameManager::Instance()->ShootRemain);
    Hide(_tutorial);
    Slide(_coins, _coins.away, kSlideSeconds);
    Slide(_shop, _shop.away, kSlideSeconds);
    // Measured from where the button stands, which may be short of home if the tap came while it
    // was sliding in. The hint, retry and magazine follow once it has gone.
    Slide(_setting, _btnSetting->LocalPosition().x - OffsetMoveX, kSlideSeconds).OnComplete([this, unusedSlots] {
        Slide(_hint, _hint.home, kSlideSeconds);
        Slide(_retry, _retry.home, kSlideSeconds);
        FillMagazine(static_cast<float>(unusedSlots) * kShiftPerUnusedSlot);
    });
}

// Adds the shift to where each slot stands, so a second run in the same attempt would move the
// slots again.
void UIManager::FillMagazine(float shift) {
    // A shot fired while the buttons were sliding still gets its slot, which shows as spent.
    const int shots = std::max(_totalShoot, GameManager::Instance()->ShootRemain);
    for (int i = 0; i < std::min(shots, static_cast<int>(_listBullet.size())); ++i) {
        const Ref<UISprite> sprite = _listBullet[i];
        const Ref<SceneObject> slot = sprite;
        const Vec3 home = slot->LocalPosition() + kRight * shift;
        // Each bullet drops into its slot from larger, growing down from the slot's top: grown about its middle, it
        // would cross the stage's title just above the magazine.
        const float drop = (kBulletPopScale - 1) * sprite->Size().y / 2;
        // For a bullet 40 high the drop is 2 * 40 / 2 = 40. At triple size its top is 60 above its
        // middle, thus 20 above home, just where it is at normal size. Scale and move share time
        // and easing to keep that edge still.
        slot->SetLocalPosition(home - kUp * drop);
        slot->SetLocalScale(Vec3(kBulletPopScale));
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(static_cast<float>(i) * 0.05f)
            .Call([slot] { Show(slot); })
            .Append(Tween().Scale(slot, 1, kBulletPopSeconds).Eased(Ease::InSine))
            .Join(Tween().LocalMoveY(slot, home.y, kBulletPopSeconds).Eased(Ease::InSine));
    }
}

// Both paints the magazine and answers a shot. A negative count means a shot without bullets. With
// 2 left of 3, slots 0 and 1 are drawn as loaded and slot 2 as spent.
void UIManager::Shoot(int shootRemain) {
    if (shootRemain < 0) {
        // The warning is still blinking, so further empty shots neither restart it nor repeat the
        // sound.
        if (_emptyBullet->Parent()->IsShown()) return;
        SEManager::Instance()->PlaySE(AudioName::LOSESOUND5);
        Start(WarnOfEmptyMagazine());
        return;
    }
    if (shootRemain != _totalShoot) CustomVibration::Do(EVibrationType::Success);
    for (int i = 0; i < static_cast<int>(_listBullet.size()); ++i) {
        _listBullet[i]->SetSpriteName(i < shootRemain ? "main_bullet_2" : "main_bullet_1");
    }
}

Routine UIManager::WarnOfEmptyMagazine() {
    Show(_emptyBullet->Parent());
    Show(_emptyBullet);
    co_await Seconds(0.15f);
    Hide(_emptyBullet);
    co_await Seconds(0.15f);
    Show(_emptyBullet);
    co_await Seconds(0.3f);
    Hide(_emptyBullet->Parent());

    // The retry button starts to pulse after the first warning of the attempt, and later warnings
    // must not stack another endless tween on it.
    if (!std::exchange(_shouldRunBtnRetryBtn, false)) co_return;
    // The scale is read once the first tween is done, so the pulse swings between 1.2 and 1.32.
    Tween().Scale(_btnRetry, 1.2f, 0.05f).Linear().Keyed(this).OnComplete([this] {
        Tween()
            .Scale(_btnRetry, _btnRetry->LocalScale() * 1.1f, 0.25f)
            .Eased(Ease::InOutSine)
            .Looped(kEndless, LoopStyle::BackAndForth)
            .Keyed(this);
    });
}

Routine UIManager::HideIngameUI() {
    co_await EndOfFrame();
    for (const Ref<SceneObject> element : {_btnShoot, _btnHint, _btnRetry, _currentStage}) Hide(element);

    // A stage can end before its first tap. A shop opened over the result would take the answer to the result's video.
    _menuIsGone = true;
    Tween().Kill(_btnSetting);
    for (const Ref<SceneObject> element : {_btnSkin, _btnSetting, _tapToStart}) Hide(element);
}

// One press asks for one video. The press is given back when the video fails; after a success the
// button is hidden.
void UIManager::HintTouched() {
    if (std::exchange(_canTouchHint, false)) AdManager::Instance()->ShowRewardVideo(AdManager::RewardType::Hint);
}

void UIManager::EnableBtnHint(bool videoReady) {
    _btnHint->Get<UITouchArea>()->SetEnabled(videoReady);
    _btnHint->Get<UIButton>()->SetEnabled(videoReady);
    _dotBtnHint->SetActive(videoReady);
}

void UIManager::AdManager_RewardVideoLoaded(AdManager::RewardType type) {
    if (type == AdManager::RewardType::Hint) EnableBtnHint(true);
}

// The event also reports videos for other rewards, which are not the hint's concern.
void UIManager::AdManager_RewardVideoCompleted(AdManager::RewardType type, bool isSuccess) {
    if (type != AdManager::RewardType::Hint) return;
    if (isSuccess) return ActiveHintForStage();
    _canTouchHint = true;
    EnableBtnHint(CheckCanShowVideo(type));
}

// The flag is set so that a retry of this position gets the hint without another video.
void UIManager::ActiveHintForStage() {
    CommonDefine::SetIsShowHintForStage(_position, true);
    Hide(_btnHint);
    HintIndicatorShow();
}

// Freezes the stage and asks for an ad; `AdManager_InterstitialComplete` then unfreezes time and
// loads the game scene anew.
void UIManager::ResetTouched() {
    if (!TakeTouch()) return;
    // What the stage has set going, a death that wins two seconds on, must not end the attempt behind the ad.
    if (const Ref<GameManager> game = GameManager::Instance()) game->GiveUp();
    MainManager::Instance()->IsPressRetryButton = true;
    Time::SetScale(0);
    AdManager::Instance()->ShowSplashAd();
    Start(EnableTouchLater());
}

Routine UIManager::EnableTouchLater() {
    // Counts real time, because `ResetTouched` has set the time scale to zero.
    co_await RealSeconds(1);
    Log::Debug("EnableTouch");
    _canTouch = true;
}

void UIManager::AdManager_InterstitialComplete() {
    Time::SetScale(1);
    Fracture::ClearPool();
    SceneNavigator::Instance()->MoveToScene(SceneName::GAME);
}

void UIManager::OpenSkinTouched() {
    // The button can still be hit while it slides away after the first tap.
    if (!_menuIsGone && TakeTouch()) Start(OpenShop());
}

// The shop opens when the setting button's slide completes, so killing that key cancels the
// opening. `_canTouch` stays false until `SkinToMainMenu` has slid the button home.
Routine UIManager::OpenShop() {
    co_await EndOfFrame();
    Slide(_shop, _shop.away, kSlideSeconds);
    Slide(_setting, _setting.away, DurationAnimationMove).Keyed(_btnSetting).OnComplete([this] {
        _skinManager->Show(false);
    });
}

Routine UIManager::SkinToMainMenu() {
    co_await EndOfFrame();
    if (_menuIsGone) co_return;
    RefreshShopDot();
    Slide(_shop, _shop.home, kSlideSeconds);
    Slide(_setting, _setting.home, DurationAnimationMove).Keyed(_btnSetting).OnComplete([this] { _canTouch = true; });
}

void UIManager::SettingTouched() {
    _settingPanel->Get<SettingManager>()->Open();
}

void UIManager::ShowTotalCoin() {
    // The first tap at position 1 hides the counter, so a slide alone would not bring it back.
    Show(_totalCoin);
    Slide(_coins, _coins.home, kSlideSeconds);
}

void UIManager::HideTotalCoin() {
    Slide(_coins, _coins.away, kSlideSeconds);
}

void UIManager::UpdateTotalCoin() {
    _lblTotalCoin->SetText(std::to_string(CommonDefine::TotalCoin()));
}

void UIManager::AnimateTotalCoin(int from, int to, float duration, float delay) {
    Count(_lblTotalCoin, from, to, duration, delay);
}

void UIManager::ShowTotalHint() {
    Show(_btnHint);
    Slide(_hint, _hint.home, kSlideSeconds);
}

void UIManager::HideTotalHint() {
    Slide(_hint, _hint.away, kSlideSeconds);
}

void UIManager::UpdateTotalHint() {
    _lblTotalHint->SetText(std::to_string(CommonDefine::HintCount()));
}

void UIManager::AnimateTotalHint(int from, int to, float duration, float delay) {
    Count(_lblTotalHint, from, to, duration, delay);
}

// The difference is taken in double, since two distant ints could overflow. From 100 to 150, a
// share of 0.5 writes 125, and a share of 1 lands exactly on `to`.
void UIManager::Count(Ref<UILabel> label, int from, int to, float duration, float delay) {
    const auto write = [=](float share) {
        label->SetText(std::to_string(from + std::lround((static_cast<double>(to) - from) * share)));
    };
    Tween().Value(0, 1, duration, write).Linear().Delayed(delay).Unscaled().Keyed(this);
}

REGISTER_COMPONENT(UIManager)
