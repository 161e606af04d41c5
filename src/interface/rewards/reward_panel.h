#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/ui_widget.h"
#include "framework/native/ad_manager.h"

/// A panel of the clear screen that offers something for a rewarded video, and lets the player decline a little later.
/// It takes one press at a time, and pays once for each video that it asked for.
class RewardPanel : public Component {
protected:
    static constexpr float kStepSeconds = 0.3f;

    /// `impression` is reported whenever a video is on offer.
    RewardPanel(AdManager::RewardType type, std::string impression) : _type(type), _impression(std::move(impression)) {}

    void Enabled() override;

    virtual void EnableVideoButtons(bool enabled) = 0;
    virtual void VideoWatched() = 0;

    /// Whether a button may act; if so, none may again until `AllowTouch`.
    bool TakeTouch() { return std::exchange(_canTouch, false); }
    void AllowTouch() { _canTouch = true; }
    /// Enables the video buttons if there is a video.
    void OfferVideo();
    void RequestVideo();

    Ref<UIWidget> Aura() const { return _sprAura; }
    Ref<SceneObject> NoThanksButton() const { return _btnNoThanks; }
    void ShowNoThanksAfter(float seconds);
    /// Ends that wait, with the button at full size.
    void ShowNoThanksNow();

    TweenSequence NewSequence();
    TweenHandle Grow(Ref<SceneObject> object, float scale, float seconds = kStepSeconds);
    /// Shows the panel, with its parts and the No-thanks button at scale 0.
    void Open(const std::vector<Ref<SceneObject>>& parts);
    /// Shrinks the same, hides the panel and calls `then`.
    void Close(const std::vector<Ref<SceneObject>>& parts, std::function<void()> then);

private:
    void AdManager_RewardVideoLoaded(AdManager::RewardType type);
    void AdManager_RewardVideoCompleted(AdManager::RewardType type, bool isSuccess);

    Ref<SceneObject> _btnNoThanks;
    /// What lies behind the prize, and fades in and out with the panel.
    Ref<UIWidget> _sprAura;
    FIELDS(_btnNoThanks, _sprAura)

    AdManager::RewardType _type;
    std::string _impression;
    TweenHandle _showNoThanks;
    bool _canTouch = true;
    bool _awaitingVideo = false;
};
