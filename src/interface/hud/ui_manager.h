#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween_handle.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_sprite.h"
#include "framework/native/ad_manager.h"
#include "framework/singleton_component.h"
#include "interface/results/ending_manager.h"
#include "interface/rewards/hint_box_manager.h"
#include "interface/rewards/prize_box_manager.h"
#include "interface/skins/skin_manager.h"

/// The heads-up display, made anew for every attempt at a stage, and the way to the other screens.
class UIManager final : public SingletonComponent<UIManager> {
public:
    /// Raised when the stage's hint becomes visible.
    static inline Event<> HintIndicatorShow;

    Ref<::EndingManager> EndingManager() const { return _endingManager; }
    Ref<::SkinManager> SkinManager() const { return _skinManager; }
    Ref<::HintBoxManager> HintBoxManager() const { return _hintBoxManager; }
    Ref<::PrizeBoxManager> PrizeBoxManager() const { return _prizeBoxManager; }
    /// The marker that is dragged to aim.
    Ref<UIWidget> Maker() const { return _marker; }
    Ref<UICamera> IngameUICamera() const { return _uiCamera; }

    /// Also makes `rewardType` the type that the next `AdManager::RewardVideoLoaded` carries.
    static bool CheckCanShowVideo(AdManager::RewardType rewardType);

    void ShowLoading(bool value);
    Routine HideIngameUI();
    /// Brings the menu buttons back after the shop has closed.
    Routine SkinToMainMenu();
    void ActiveHintForStage();

    // The counters only show values: whoever changes one saves it.
    void ShowTotalCoin();
    void HideTotalCoin();
    void UpdateTotalCoin();
    void AnimateTotalCoin(int from, int to, float duration, float delay = 0);
    void ShowTotalHint();
    void HideTotalHint();
    void UpdateTotalHint();
    void AnimateTotalHint(int from, int to, float duration, float delay = 0);

    /// Whether the retry, shop and developer buttons may act; if so, they may not again until that is done.
    bool TakeTouch() { return std::exchange(_canTouch, false); }

private:
    /// A button that slides between its place and a place off the screen.
    struct Slider {
        Ref<SceneObject> object;
        float home = 0;
        float away = 0;

        /// `offset` leads from where it stands now to off the screen.
        static Slider Of(Ref<SceneObject> object, float offset);
        void PutAway() const;
    };

    void Enabled() override;
    void FirstActive() override { Start(Appear()); }
    void ApplicationQuitting() override;

    Routine Appear();
    void WriteStageLabels();
    void RefreshShopDot();
    void BlinkActionFor(Ref<SceneObject> object);
    TweenHandle Slide(const Slider& slider, float x, float seconds);
    void Count(Ref<UILabel> label, int from, int to, float duration, float delay);

    void TapToStart_TTS();
    void TutorialPress();
    void ShowRetry();
    void FillMagazine(float shift);
    void Shoot(int shootRemain);
    Routine WarnOfEmptyMagazine();

    void HintTouched();
    void EnableBtnHint(bool videoReady);
    void AdManager_RewardVideoLoaded(AdManager::RewardType type);
    void AdManager_RewardVideoCompleted(AdManager::RewardType type, bool isSuccess);

    void ResetTouched();
    Routine EnableTouchLater();
    void AdManager_InterstitialComplete();
    void OpenSkinTouched();
    Routine OpenShop();
    void SettingTouched();

    Ref<UILabel> _lblCurrentStage, _lblRealState, _lblTotalCoin, _lblTotalHint;
    Ref<SceneObject> _settingPanel, _btnSetting, _btnRetry, _btnHint, _dotBtnHint, _totalCoin, _btnSkin, _dotBtnSkin;
    /// Holds the stage label.
    Ref<SceneObject> _currentStage;
    Ref<UIWidget> _panelIngame;
    Ref<SceneObject> _tutorial, _tapToStart, _tapToStartLabel;
    /// The magazine: each child is a bullet's slot.
    Ref<SceneObject> _btnShoot;
    /// Blinks inside its parent, which is shown for as long as the warning lasts.
    Ref<SceneObject> _emptyBullet;
    Ref<SceneObject> _inGame, _uiLoading;
    Ref<::EndingManager> _endingManager;
    Ref<::SkinManager> _skinManager;
    Ref<::HintBoxManager> _hintBoxManager;
    Ref<::PrizeBoxManager> _prizeBoxManager;
    FontName _chineseFont;
    Ref<UIWidget> _marker;
    Ref<UICamera> _uiCamera;
    FIELDS(_lblCurrentStage, _lblRealState, _lblTotalCoin, _lblTotalHint, _settingPanel, _btnSetting, _btnRetry,
           _btnHint, _dotBtnHint, _totalCoin, _btnSkin, _dotBtnSkin, _currentStage, _panelIngame, _tutorial,
           _tapToStart, _tapToStartLabel, _btnShoot, _emptyBullet, _inGame, _uiLoading, _endingManager, _skinManager,
           _hintBoxManager, _prizeBoxManager, _chineseFont, _marker, _uiCamera)
    CALLS(ResetTouched, HintTouched, OpenSkinTouched, SettingTouched, TutorialPress)

    Slider _setting, _retry, _hint, _coins, _shop;
    std::vector<Ref<UISprite>> _listBullet;
    /// The play position of this attempt; the saved one moves on with a win.
    int _position = 0;
    int _totalShoot = 0;
    /// The menu has gone for good: the stage was started, or has ended.
    bool _menuIsGone = false;
    bool _shouldRunBtnRetryBtn = true;
    bool _canTouch = true;
    bool _canTouchHint = true;
};
