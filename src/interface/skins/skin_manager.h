#pragma once

#include "engine/scene/component.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/ui_scroll_view.h"
#include "framework/native/ad_manager.h"
#include "interface/skins/skin_camera.h"
#include "interface/skins/skin_catalogue.h"

class SkinIconWidget;

/// The skin shop: pages of icons under a preview, and a random unlock for coins. It moves on real time, since it can
/// be open in a stage that is frozen until its first tap.
class SkinManager final : public Component, public SkinCatalogue {
public:
    /// Closing a shop that was opened from the clear screen goes on to the next stage.
    void Show(bool isFromGameClear);
    /// Equips the icon's skin, if the player has it.
    void SelectSkinIcon(Ref<SkinIconWidget> icon);

private:
    using Icons = std::vector<Ref<SkinIconWidget>>;

    /// Holds skins of one tier only.
    struct Page {
        Ref<SceneObject> object;
        Ref<UIWidget> dot;
        Define::SkinType tier;
        Icons icons;
    };

    void Enabled() override;

    void GenerateSkinIcons();
    void CreatePage(Define::SkinType tier);
    void CreateIcon(const SkinRef& skin);
    void CheckForCheatSkins();
    void ToggleCheatUnlockSkins(Ref<UILabel> label);

    int OpeningPage() const;
    void CenterPage(int index);
    void OnCenterPage(Ref<SceneObject> page);
    void WriteTitle(Define::SkinType tier);
    void RightArrowTouched();
    void LeftArrowTouched();

    /// The price of a random unlock on the centred page; nothing where there is none to be had.
    std::optional<int> PriceOnPage() const;
    void CheckShowButtonUnlock(int coins);
    void UnlockRandomTouched();
    Routine HopAndUnlock(Icons candidates);
    void UnlockRandomCallback(Ref<SkinIconWidget> icon);

    void RefreshGetCoinButton();
    void GetCoinWithVideoTouched();
    void AdManager_RewardVideoLoaded(AdManager::RewardType type);
    void AdManager_RewardVideoCompleted(AdManager::RewardType type, bool success);

    void CloseTouched();
    Routine Close();

    Ref<SceneObject> _panelSkin, _textureSkin;
    /// Covers the stage, and fades in and out as the panel slides.
    Ref<UIWidget> _backdrop;
    Ref<UIButton> _btnUnlockRandom, _btnGetCoinVideo;
    Ref<UIScrollView> _scrollView;
    Ref<SceneObject> _panelDot;
    Ref<UILabel> _labelCatergory, _labelCoinUnlock;
    Ref<SceneObject> _leftArrow, _rightArrow;
    Ref<SkinCamera> _skinCamera;
    Ref<SceneObject> _popupUnlockCommonPlus;
    FontName _chineseFont;
    Ref<SceneObject> _pageTemplate, _iconTemplate, _dotTemplate;
    /// Where the panel rests; only the height counts.
    Vec3 _startPanelSkin{};
    FIELDS(_panelSkin, _textureSkin, _backdrop, _btnUnlockRandom, _btnGetCoinVideo, _scrollView, _panelDot,
           _labelCatergory, _labelCoinUnlock, _leftArrow, _rightArrow, _skinCamera, _popupUnlockCommonPlus,
           _chineseFont, _pageTemplate, _iconTemplate, _dotTemplate, _startPanelSkin)
    CALLS(UnlockRandomTouched, GetCoinWithVideoTouched, CloseTouched, RightArrowTouched, LeftArrowTouched,
          ToggleCheatUnlockSkins)

    std::vector<Page> _pages;
    Ref<SkinIconWidget> _selectedSkin;
    int _pageIndex = 0;
    bool _canTouch = true;
    bool _awaitingVideo = false;
    bool _isGameClear = false;
};
