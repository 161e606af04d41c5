/*
 * Runs the skin shop: lays out each tier in pages of icons, sells a random locked skin for coins,
 * and gives coins for a video. The centred page decides the title, the price and the arrows. One
 * flag, `_canTouch`, is taken by a purchase, a video or closing, and keeps the others out
 * meanwhile; the first two give it back when they end. Picking an icon equips its skin at once,
 * but the stage's targets are dressed when the shop closes.
 */
#include "interface/skins/skin_manager.h"

#include <algorithm>

#include "core/common_define.h"
#include "core/game_manager.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_grid.h"
#include "framework/main_manager.h"
#include "interface/hud/ui_manager.h"
#include "interface/settings/custom_vibration.h"
#include "interface/skins/skin_icon_widget.h"

namespace {

using Tier = Define::SkinType;

constexpr size_t IconPerPage = 9;
// The pages of a tier lie side by side in this order, which lets OpeningPage look for the first
// page of a tier.
constexpr std::array kTiersInPageOrder{Tier::Common, Tier::CommonPlus, Tier::PrizeBox, Tier::PrizeBox2, Tier::Special};

constexpr float kSlideDistance = 1000;
constexpr float kSlideSeconds = 0.4f;
constexpr float kPreviewSeconds = 0.3f;
constexpr float kCountSeconds = 0.5f;
constexpr float kHopSeconds = 0.15f;
constexpr float kIdleDotAlpha = 0.3f;

Ref<SceneObject> ShownCopy(Ref<SceneObject> original, Ref<SceneObject> parent) {
    const Ref<SceneObject> copy = Copy(original, parent);
    Show(copy);
    return copy;
}

void AddCoins(int change) {
    // A negative change takes coins away. The new total is saved before the counter starts to run,
    // so the animation is for show only.
    const int coins = CommonDefine::TotalCoin();
    const int after = SaturatedSum(coins, change);
    CommonDefine::SetTotalCoin(after);
    UIManager::Instance()->AnimateTotalCoin(coins, after, kCountSeconds);
}

}  // namespace

void SkinManager::Enabled() {
    InitSkins();
    // CloseTouched leaves this false, so it has to be set again here.
    _canTouch = true;
    CheckShowButtonUnlock(CommonDefine::TotalCoin());
    // Show brings the preview back, and does so after showing this object, so that this line does
    // not undo it.
    Hide(_textureSkin);
    ListenWhileEnabled(_scrollView->Centered, &SkinManager::OnCenterPage);
    ListenWhileEnabled(AdManager::RewardVideoLoaded, &SkinManager::AdManager_RewardVideoLoaded);
    ListenWhileEnabled(AdManager::RewardVideoComplete, &SkinManager::AdManager_RewardVideoCompleted);
}

void SkinManager::Show(bool isFromGameClear) {
    _isGameClear = isFromGameClear;
    _textureSkin->SetLocalScale({});
    // The panel starts 1000 units under its resting height, and the sequence below brings it up.
    _panelSkin->SetLocalPosition({_panelSkin->LocalPosition().x, _startPanelSkin.y - kSlideDistance, 0});
    _backdrop->SetAlpha(0);
    // The clear screen may have given skins away since the icons were made.
    if (isFromGameClear || _pages.empty()) GenerateSkinIcons();
    // Icons may be left from an earlier opening, so their locks are set again.
    CheckForCheatSkins();
    _skinCamera->Active(true);
    _skinCamera->ChangeSkin(EquippedSkin());
    ::Show(Object());
    ::Show(_textureSkin);
    RefreshGetCoinButton();

    // Panel and backdrop take the first 0.4 seconds and the preview the next 0.3; the page is
    // centred 0.1 seconds in. The key lets Close stop whatever is still running.
    Tween()
        .Sequence()
        .Keyed(this)
        .Unscaled()
        .Append(Tween().LocalMoveY(_panelSkin, _startPanelSkin.y, kSlideSeconds).Linear())
        .Join(Tween().Fade(_backdrop, 1, kSlideSeconds))
        .Append(Tween().Scale(_textureSkin, 1, kPreviewSeconds).Linear())
        .InsertCall(0.1f, [this] { CenterPage(OpeningPage()); });
}

void SkinManager::GenerateSkinIcons() {
    for (const Page& page : std::exchange(_pages, {})) {
        Destroy(page.object);
        if (page.dot) Destroy(page.dot->Object());
    }
    // The old selection belongs to a destroyed icon. CreateIcon sets it again when it meets the
    // equipped skin.
    _selectedSkin = nullptr;
    for (const Tier tier : kTiersInPageOrder) {
        const Skins skins = SkinsOf(tier);
        for (size_t i = 0; i < skins.size(); ++i) {
            // Ten skins make two pages, with nine icons and one. A tier without skins gets no
            // page.
            if (i % IconPerPage == 0) CreatePage(tier);
            CreateIcon(skins[i]);
        }
    }
    // The grids are arranged once, after the last icon and dot have been added.
    for (const Ref<UIGrid> grid : _panelSkin->GetAllInChildren<UIGrid>(Search::All)) grid->Arrange();
}

void SkinManager::CreatePage(Tier tier) {
    Log::Debug("CreatePage {}", _pages.size());
    _pages.push_back({.object = ShownCopy(_pageTemplate, _scrollView),
                      .dot = ShownCopy(_dotTemplate, _panelDot)->Get<UIWidget>(),
                      .tier = tier});
}

void SkinManager::CreateIcon(const SkinRef& skin) {
    // Icons go to the newest page, so CreatePage must have run before.
    Page& page = _pages.back();
    const Ref<SceneObject> object = ShownCopy(_iconTemplate, page.object->GetInChildren<UIGrid>(Search::All));
    object->SetName(skin->AssetName);
    const Ref<SkinIconWidget> icon = page.icons.emplace_back(object->Get<SkinIconWidget>());
    icon->PageIndex = static_cast<int>(_pages.size()) - 1;
    icon->SetSkinInfo(skin);
    if (skin->Equipped) _selectedSkin = icon;
}

void SkinManager::CheckForCheatSkins() {
    const bool cheating = CommonDefine::CheatUnlockAllSkins();
    for (const Page& page : _pages) {
        for (const Ref<SkinIconWidget> icon : page.icons) {
            // The cheat changes how icons look and not the records, so switching it off brings the
            // locks back.
            icon->SetUnlocked(cheating || icon->SkinInfo()->Unlocked);
            if (cheating && icon->SkinInfo() == CommonDefine::CheatEquippedSkin()) SelectSkinIcon(icon);
        }
    }
}

void SkinManager::ToggleCheatUnlockSkins(Ref<UILabel> label) {
    CommonDefine::SetCheatUnlockAllSkins(!CommonDefine::CheatUnlockAllSkins());
    // The cheat's choice is dropped at each switch, so the check below selects no icon.
    CommonDefine::SetCheatEquippedSkin(nullptr);
    CheckForCheatSkins();
    label->SetText(CommonDefine::CheatUnlockAllSkins() ? "All Skin\nON" : "All Skin\nOFF");
}

void SkinManager::SelectSkinIcon(Ref<SkinIconWidget> icon) {
    // Ownership is read from the record, since the icon may only look unlocked.
    if (!icon || !(icon->SkinInfo()->Unlocked || CommonDefine::CheatUnlockAllSkins())) return;
    // The old icon is cleared before the new one is marked, so picking the same icon twice leaves
    // it selected.
    if (_selectedSkin) {
        _selectedSkin->SkinInfo()->Equipped = false;
        _selectedSkin->SetSelected(false);
    }
    _selectedSkin = icon;
    icon->SetSelected(true);
    EquipSkin(icon->SkinInfo());
    _skinCamera->ChangeSkin(icon->SkinInfo());
}

int SkinManager::OpeningPage() const {
    if (!_isGameClear) return _selectedSkin ? _selectedSkin->PageIndex : 0;
    // After a cleared stage the shop opens on the first page, unless the common skins are all
    // unlocked and the second tier still has a locked one. With twelve common skins on pages 0 and
    // 1, that tier starts at page 2.
    if (HasAvailableCommonSkin() || !HasAvailableCommonPlusSkin()) return 0;
    return static_cast<int>(std::ranges::find(_pages, Tier::CommonPlus, &Page::tier) - _pages.begin());
}

void SkinManager::CenterPage(int index) {
    // This also catches a shop without pages, for which OpeningPage gives 0. The index must not be
    // negative.
    if (index >= std::ssize(_pages)) return Log::Warning("The shop has no page {}", index);
    _scrollView->CenterOn(_pages[index].object);
}

void SkinManager::OnCenterPage(Ref<SceneObject> page) {
    // Set before the button is refreshed, because PriceOnPage reads it.
    _pageIndex = static_cast<int>(std::ranges::find(_pages, page, &Page::object) - _pages.begin());
    for (const Page& each : _pages) each.dot->SetAlpha(each.object == page ? 1 : kIdleDotAlpha);
    const Tier tier = _pages.at(_pageIndex).tier;
    WriteTitle(tier);
    CheckShowButtonUnlock(CommonDefine::TotalCoin());
    // Tells why the second tier has no price yet; it goes once enough common skins are unlocked.
    _popupUnlockCommonPlus->SetActive(tier == Tier::CommonPlus && !CommonDefine::CheatUnlockAllSkins() &&
                                      !CanUseCommonPlusSkin());
    // The first page has no left arrow and the last no right one, so a single page has neither.
    _leftArrow->SetActive(_pageIndex > 0);
    _rightArrow->SetActive(_pageIndex < std::ssize(_pages) - 1);
}

void SkinManager::WriteTitle(Tier tier) {
    const bool chinese = MainManager::Instance()->IsChineseLanguage();
    // Other languages keep the font that the label has.
    if (chinese) _labelCatergory->SetFont(_chineseFont);
    switch (tier) {
        case Tier::Common:
        case Tier::CommonPlus: return _labelCatergory->SetText(chinese ? "金币解锁" : Define::UI_SKIN_COMMON_LABEL);
        case Tier::PrizeBox:
        case Tier::PrizeBox2: return _labelCatergory->SetText(chinese ? "抽奖礼盒" : Define::UI_SKIN_PRIZE_BOX_LABEL);
        case Tier::Special: return _labelCatergory->SetText(chinese ? "特别" : Define::UI_SKIN_SPECIAL_LABEL);
    }
}

void SkinManager::RightArrowTouched() {
    if (_canTouch && _pageIndex + 1 < std::ssize(_pages)) CenterPage(_pageIndex + 1);
}

void SkinManager::LeftArrowTouched() {
    if (_canTouch) CenterPage(std::max(0, _pageIndex - 1));
}

// No value means that nothing can be bought here: there is no such page, the tier is all unlocked
// or not yet open, or its skins are not sold for coins. The button and the purchase both ask this
// method, so they agree.
std::optional<int> SkinManager::PriceOnPage() const {
    if (_pageIndex >= std::ssize(_pages)) return std::nullopt;
    const Tier tier = _pages[_pageIndex].tier;
    if (!HasAvailableSkin(tier)) return std::nullopt;
    if (tier == Tier::Common) return UnlockCommonPrice();
    if (tier == Tier::CommonPlus && CanUseCommonPlusSkin()) return UnlockCommonPlusPrice();
    return std::nullopt;
}

void SkinManager::CheckShowButtonUnlock(int coins) {
    const std::optional<int> price = PriceOnPage();
    // Without a price the button is hidden; with one that the coins do not reach, it is shown but
    // disabled.
    _btnUnlockRandom->Object()->SetActive(price.has_value());
    _btnUnlockRandom->Object()->GetInParents<UIGrid>()->Arrange();
    _btnUnlockRandom->SetEnabled(price && coins >= *price);
    if (price) _labelCoinUnlock->SetText(std::to_string(*price));
}

void SkinManager::UnlockRandomTouched() {
    const std::optional<int> price = PriceOnPage();
    if (!_canTouch || !price || CommonDefine::TotalCoin() < *price) return;
    // The draw is among the icons of the centred page, not the whole tier.
    Icons candidates = _pages[_pageIndex].icons;
    // Goes by how icons are shown, so under the cheat none is left. The empty test below has to
    // come before the coins are taken.
    std::erase_if(candidates, [](Ref<SkinIconWidget> icon) { return icon->Unlocked(); });
    if (candidates.empty()) return;

    _canTouch = false;
    AddCoins(-*price);
    _btnUnlockRandom->SetEnabled(false);
    _btnGetCoinVideo->SetEnabled(false);
    Start(HopAndUnlock(std::move(candidates)));
}

// Takes the icons by value, since the routine goes on after its caller has returned.
Routine SkinManager::HopAndUnlock(Icons candidates) {
    const int count = static_cast<int>(candidates.size());
    // Four icons and a factor of 2 give 8 hops; three and 1.75 give 5.25, cut to 5.
    const int hops = count == 1 ? 1 : static_cast<int>(Random::Range(1.75f, 2.25f) * static_cast<float>(count));
    std::vector<Ref<SkinIconWidget>> route;
    // The same icon does not come twice in a row. With one candidate and more than one hop this
    // loop would not end, which is why a single icon gets a single hop.
    while (std::ssize(route) < hops) {
        const Ref<SkinIconWidget> next = candidates[Random::Range(0, count)];
        if (route.empty() || next != route.back()) route.push_back(next);
    }
    // The purchase is settled before the hops, which a quit or a reload can cut short.
    UnlockSkin(route.back()->SkinInfo());
    // The prices follow the number of unlocked skins, so they come after the unlock.
    CalculateUnlockPrice();
    CalculateUnlockCommonPlusPrice();

    // The page must stay put while the frame hops over its icons.
    _scrollView->SetCanDrag(false);
    for (int hop = 0; hop < hops; ++hop) {
        const bool last = hop == hops - 1;
        if (hop > 0) route[hop - 1]->SelectedFX(false);
        route[hop]->SelectedFX(true);
        CustomVibration::Do(last ? EVibrationType::Success : EVibrationType::VibrateSuperLight_Peek, last);
        // Seven hops take six times 0.15 seconds and then 0.3, so 1.2 in all.
        co_await RealSeconds(count == 1 ? 0.4f : last ? 2 * kHopSeconds : kHopSeconds);
    }
    _scrollView->SetCanDrag(true);
    UnlockRandomCallback(route.back());
}

void SkinManager::UnlockRandomCallback(Ref<SkinIconWidget> icon) {
    _canTouch = true;
    // The record was unlocked before the hops; the icon shows it from here on.
    icon->SetUnlocked(true);
    SelectSkinIcon(icon);

    const int coins = CommonDefine::TotalCoin();
    CheckShowButtonUnlock(coins);
    RefreshGetCoinButton();
    // While a common skin is locked, its price alone counts. With 100 coins left and a price of
    // 200 the player is saving up, and the flag is cleared so that the clear screen can offer the
    // shop anew.
    const bool savingUp = HasAvailableCommonSkin() ? coins < UnlockCommonPrice()
                                                   : HasAvailableCommonPlusSkin() && coins < UnlockCommonPlusPrice();
    if (savingUp) SetHasShownGetSkin(false);
}

void SkinManager::RefreshGetCoinButton() {
    _btnGetCoinVideo->SetEnabled(UIManager::CheckCanShowVideo(AdManager::RewardType::GetCoin));
}

void SkinManager::GetCoinWithVideoTouched() {
    // Tests and takes the flag in one step, so a second tap does nothing until the video has been
    // answered.
    if (!std::exchange(_canTouch, false)) return;
    _awaitingVideo = true;
    AdManager::Instance()->ShowRewardVideo(AdManager::RewardType::GetCoin);
}

void SkinManager::AdManager_RewardVideoLoaded(AdManager::RewardType type) {
    if (type == AdManager::RewardType::GetCoin) _btnGetCoinVideo->SetEnabled(true);
}

void SkinManager::AdManager_RewardVideoCompleted(AdManager::RewardType type, bool success) {
    // The type is tested first, so that the end of another kind of video does not use up the wait.
    // A coin video that this shop did not ask for pays nothing here.
    if (type != AdManager::RewardType::GetCoin || !std::exchange(_awaitingVideo, false)) return;
    // Touches come back even if the video failed; the coins depend on success.
    _canTouch = true;
    if (success) AddCoins(Define::UI_SKIN_GET_COIN);
    CheckShowButtonUnlock(CommonDefine::TotalCoin());
    RefreshGetCoinButton();
}

void SkinManager::CloseTouched() {
    if (!std::exchange(_canTouch, false)) return;
    // From the clear screen the shop leaves through Retry, without sliding away.
    if (_isGameClear) return GameManager::Instance()->Retry();
    // Dressed before the slide, so the targets already wear the skin as the panel uncovers them.
    ReplaceSkin();
    // The routine goes on after this object is hidden.
    UIManager::Instance()->Start(Close());
}

Routine SkinManager::Close() {
    co_await EndOfFrame();
    // The opening sequence may still be running and would pull the panel the other way.
    Tween().Kill(this);
    Tween().LocalMoveY(_panelSkin, _startPanelSkin.y - kSlideDistance, kSlideSeconds).Linear().Unscaled();
    Tween().Scale(_textureSkin, 0, kPreviewSeconds).Linear().Unscaled();
    Tween().Fade(_backdrop, 0, kSlideSeconds).Unscaled();
    // The panel and the backdrop take longest, so the preview's 0.3 seconds are over by then too.
    co_await RealSeconds(kSlideSeconds);
    Hide(Object());
    _skinCamera->Active(false);
    // An icon can still be picked while the panel slides away.
    ReplaceSkin();
    co_await UIManager::Instance()->SkinToMainMenu();
}

REGISTER_COMPONENT(SkinManager)
