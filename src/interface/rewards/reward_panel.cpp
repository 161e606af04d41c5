/*
 * Holds what the reward panels share: the video request, the touch lock, the delayed No-thanks
 * button and the opening and closing tweens. A panel takes the touch and requests a video; its
 * completion then goes to the panel's own handler or, on failure, unlocks the panel again. While
 * enabled, a panel also hears of videos that load late and enables its buttons then.
 */
#include "interface/rewards/reward_panel.h"

#include "engine/tween/tween.h"
#include "framework/native/common_native_manager.h"
#include "interface/hud/ui_manager.h"

void RewardPanel::Enabled() {
    ListenWhileEnabled(AdManager::RewardVideoLoaded, &RewardPanel::AdManager_RewardVideoLoaded);
    ListenWhileEnabled(AdManager::RewardVideoComplete, &RewardPanel::AdManager_RewardVideoCompleted);
}

void RewardPanel::OfferVideo() {
    const bool videoReady = UIManager::CheckCanShowVideo(_type);
    EnableVideoButtons(videoReady);
    if (videoReady) CommonNativeManager::Instance()->ReportAnalytic(_impression);
}

void RewardPanel::RequestVideo() {
    // Set before the call, so that a completion arriving during it is not dropped.
    _awaitingVideo = true;
    AdManager::Instance()->ShowRewardVideo(_type);
}

void RewardPanel::AdManager_RewardVideoLoaded(AdManager::RewardType type) {
    if (type != _type) return;
    EnableVideoButtons(true);
    CommonNativeManager::Instance()->ReportAnalytic(_impression);
}

void RewardPanel::AdManager_RewardVideoCompleted(AdManager::RewardType type, bool isSuccess) {
    // The type is checked first, so another panel's video does not use up the request; clearing
    // the flag makes a second completion do nothing.
    if (type != _type || !std::exchange(_awaitingVideo, false)) return;
    if (isSuccess) return VideoWatched();
    // Only failure unlocks here; after success the panel's handler decides when touch returns.
    AllowTouch();
    EnableVideoButtons(UIManager::CheckCanShowVideo(_type));
}

void RewardPanel::ShowNoThanksAfter(float seconds) {
    _showNoThanks.Kill();
    _showNoThanks = Grow(_btnNoThanks, 1).Delayed(seconds);
}

void RewardPanel::ShowNoThanksNow() {
    if (!_showNoThanks.IsAlive()) return;
    _showNoThanks.Kill();
    _btnNoThanks->SetLocalScale(Vec3(1));
}

TweenSequence RewardPanel::NewSequence() {
    return Tween().Sequence().Keyed(this);
}

TweenHandle RewardPanel::Grow(Ref<SceneObject> object, float scale, float seconds) {
    return Tween().Scale(object, scale, seconds).Linear().Keyed(this);
}

void RewardPanel::Open(const std::vector<Ref<SceneObject>>& parts) {
    // Done before the panel is shown, so that nothing appears at full size for a moment.
    for (const Ref<SceneObject> part : parts) part->SetLocalScale({});
    _btnNoThanks->SetLocalScale({});
    _sprAura->SetAlpha(0);
    Show(Object());
    Tween().Fade(_sprAura, 1, kStepSeconds).Keyed(this);
}

void RewardPanel::Close(const std::vector<Ref<SceneObject>>& parts, std::function<void()> then) {
    _canTouch = false;
    // A wait still pending would grow the button again while it shrinks.
    _showNoThanks.Kill();
    const TweenSequence closing = NewSequence().Append(Grow(_btnNoThanks, 0));
    for (const Ref<SceneObject> part : parts) closing.Join(Grow(part, 0));
    closing.Join(Tween().Fade(_sprAura, 0, kStepSeconds)).Call([this, then = std::move(then)] {
        Hide(Object());
        then();
    });
}
