#pragma once

#include "engine/ui/ui_label.h"
#include "interface/rewards/collect_gem_effect.h"
#include "interface/rewards/reward_panel.h"

/// A spinning chest that gives two to four hints for a video.
class HintBoxManager final : public RewardPanel {
public:
    HintBoxManager() : RewardPanel(AdManager::RewardType::HintBox, "HintBoxReward_imp") {}

    void Show();
    void OpenBox();
    void GoBack();

private:
    void EnableVideoButtons(bool enabled) override;
    void VideoWatched() override { OpenBox(); }
    void Pay(int hintReward);

    void OpenBoxTouched();
    void NoThanksTouched();

    Ref<SceneObject> _chest, _btnOpen, _sprHintReward;
    Ref<UILabel> _lblHintReward;
    /// The flash of the opening, and the glow behind what comes out.
    Ref<UIWidget> _sprBloom, _sprRewardHalo;
    Ref<CollectGemEffect> _collectHintVFX;
    Ref<SceneObject> _hintIconTarget;
    /// Sparkles for as long as it is shown.
    Ref<SceneObject> _hintParticle;
    Curve _hintBoxOpenCurve;
    FIELDS(_chest, _btnOpen, _sprHintReward, _lblHintReward, _sprBloom, _sprRewardHalo, _collectHintVFX,
           _hintIconTarget, _hintParticle, _hintBoxOpenCurve)
    CALLS(OpenBoxTouched, NoThanksTouched)
};
