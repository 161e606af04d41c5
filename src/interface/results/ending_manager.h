#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_progress_bar.h"
#include "engine/ui/ui_sprite.h"
#include "framework/native/ad_manager.h"
#include "interface/rewards/reward_progress_manager.h"

/// The end of an attempt: the game-over screen, the coming-soon screen, or the clear screen with its rewards.
/// A clear runs banner, prize room, reward meter, the meter's offer, claim, skin offer and interstitial in this order.
class EndingManager final : public Component {
public:
    /// Also advances the saved play position.
    void ShowGameClearLayout();
    void ShowGameOverLayout();
    void ShowComingSoon();

    void ShowPrizeBox();
    void ShowHintBox();
    void ShowProgress();
    void ShowReward();
    void ShowClaimButtons();
    void ShowGetSkin();
    void NextStage();

    // Called by the panels when they close.
    void PrizeBoxBackToGameClear() { ShowProgress(); }
    void HintBoxBackToGameClear() { ShowProgress(); }
    void RewardProgressBackToGameClear();

private:
    void Created() override;
    void Enabled() override;

    void ShowGameClearBanner();
    void ShowGunHoles();
    /// For laying the banner out: the title will slide in from where it stands now.
    void SetTargetLabelPos() { _targetLabelPosition = _text->LocalPosition(); }
    TweenSequence NewSequence();
    TweenHandle Grow(Ref<SceneObject> object, float scale);
    TweenHandle FadeClearPanel(float alpha);

    /// Whether a button may act; if so, none may again until that is done.
    bool TakePress();
    void Pay(int coins);
    void ClaimNormalTouched();
    void ClaimVideoTouched();
    void GetSkinTouched();
    void NoThanksTouched();
    void RetryTouched();
    void NextTouched();

    void EnableVideoClaim(bool videoReady);
    void AdManager_RewardVideoLoaded(AdManager::RewardType type);
    void AdManager_RewardVideoCompleted(AdManager::RewardType type, bool isSuccess);
    void AdManager_InterstitialComplete();

    Ref<RewardProgressManager> _rewardProgressManager;
    Ref<SceneObject> _gameClear, _gameOver;
    Ref<UISprite> _background;
    Ref<UILabel> _lblCurrentStage;
    /// The banner and its title.
    Ref<SceneObject> _frameBg, _text;
    Ref<SceneObject> _buttonNext, _btnClaim, _btnClaimVideo, _btnGetSkin, _btnNoThanks;
    List<Ref<SceneObject>> _listGunHoles;
    /// The local position from which the title slides in.
    Vec3 _targetLabelPosition{};
    Ref<SceneObject> _comingSoonLabel;
    Ref<UIProgressBar> _rewardProgress;
    Ref<UISprite> _sprReward;
    FIELDS(_rewardProgressManager, _gameClear, _gameOver, _background, _lblCurrentStage, _frameBg, _text, _buttonNext,
           _btnClaim, _btnClaimVideo, _btnGetSkin, _btnNoThanks, _listGunHoles, _targetLabelPosition, _comingSoonLabel,
           _rewardProgress, _sprReward)
    CALLS(ClaimNormalTouched, ClaimVideoTouched, GetSkinTouched, NoThanksTouched, RetryTouched, NextTouched,
          SetTargetLabelPos)

    Ref<UIWidget> _panelGameClear;
    /// The play position just cleared.
    int _currentStage = 0;
    bool _rewardClaimed = false;
    bool _canPressBtn = true;
    /// The next stage has been asked for.
    bool _wentOn = false;
};
