#pragma once

#include "interface/rewards/reward_panel.h"
#include "interface/skins/skin_camera.h"

/// The offer of a full reward meter: a special skin for a video, to be worn now or later.
class RewardProgressManager final : public RewardPanel {
public:
    RewardProgressManager() : RewardPanel(AdManager::RewardType::Reward, "SpecialItemReward_imp") {}

    void Show();
    void GoBackToGameClear();

private:
    void EnableVideoButtons(bool enabled) override;
    void VideoWatched() override;
    void ShowUseNow();

    void GetVideoTouched();
    void NoThanksTouched();
    void UseNowTouched();
    void LaterTouched();

    Ref<SceneObject> _texReward, _btnGetVideo, _btnUse, _btnLater;
    Ref<SkinCamera> _skinCamera;
    FIELDS(_texReward, _btnGetVideo, _btnUse, _btnLater, _skinCamera)
    CALLS(GetVideoTouched, NoThanksTouched, UseNowTouched, LaterTouched)

    SkinRef _reward;
};
