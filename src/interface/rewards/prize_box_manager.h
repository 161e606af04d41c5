#pragma once

#include "core/int_object.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_sprite.h"
#include "interface/rewards/collect_gem_effect.h"
#include "interface/rewards/reward_panel.h"
#include "interface/skins/skin_camera.h"

/// The prize room: three chests, of which the first opens for free and each further one for a video. Two hold coins
/// and one the top prize.
class PrizeBoxManager final : public RewardPanel {
public:
    PrizeBoxManager() : RewardPanel(AdManager::RewardType::PrizeBox, "PrizeBoxReward_imp") {}

    void Show();
    void GoBack();

private:
    void FirstActive() override { Start(ShakeChests()); }
    void EnableVideoButtons(bool enabled) override;
    void VideoWatched() override;

    /// All that grows when the room opens and shrinks when it closes.
    std::vector<Ref<SceneObject>> Parts() const;
    Routine ShakeChests();

    void ButtonOpenTouched(IntObject indexObject);
    void NoThanksTouched();
    void OpenBox(int index);
    int TakeReward();
    void AnimateOpenBox(Ref<SceneObject> box, Ref<SceneObject> btn, int reward);
    void RevealSkin(Ref<SceneObject> box);
    void RevealCoins(Ref<SceneObject> box, Ref<SceneObject> btn, int amount);
    void OnChestOpenned();

    Ref<SceneObject> _topPrize, _textureTopPrize, _topPrizeCoin;
    List<Ref<SceneObject>> _boxes;
    /// In the order of the chests. The first child of each makes room for the video sign.
    List<Ref<UIButton>> _listBtnOpen;
    Ref<CollectGemEffect> _collectCoinFX;
    Ref<SceneObject> _coinTarget;
    Curve _shakeCurve;
    Ref<SkinCamera> _skinCamera;
    /// Copied for each win of coins; its second child shows the amount.
    Ref<SceneObject> _rewardCoin;
    Ref<UISprite> _rewardSkin;
    FIELDS(_topPrize, _textureTopPrize, _topPrizeCoin, _boxes, _listBtnOpen, _collectCoinFX, _coinTarget, _shakeCurve,
           _skinCamera, _rewardCoin, _rewardSkin)
    CALLS(ButtonOpenTouched, NoThanksTouched)

    /// Those not opened yet.
    std::vector<Ref<SceneObject>> _chests;
    int _openned = 0;
    int _openedIndex = 0;
    /// The top prize; with none, that is coins.
    SkinRef _reward;
    /// What the closed chests hold.
    std::vector<int> _rewards;
};
