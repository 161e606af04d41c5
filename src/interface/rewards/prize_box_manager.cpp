/*
 * Runs a room of chests: rewards are drawn up when it is shown, and one is taken as each chest
 * opens. A press opens the first chest directly and later ones after a video; both paths meet in
 * one opening sequence, which reveals and pays the prize and then either offers the next chest or
 * closes the room. Unless the video fails, touch stays taken from the press to the end of that
 * sequence. A separate routine shakes the closed chests at random.
 */
#include "interface/rewards/prize_box_manager.h"

#include "core/common_define.h"
#include "core/extension_list.h"
#include "engine/tween/tween.h"
#include "framework/native/common_native_manager.h"
#include "interface/hud/ui_manager.h"

namespace {

constexpr int MaxChest = 3;
constexpr char SpriteNamePrizeBoxOpened[] = "icon_prizebox_open";
constexpr char SpriteNameButtonOpenAd[] = "btn_prize_openad";
/// Stands among the amounts of coins.
constexpr int kTopPrize = -1;
constexpr float kNoThanksDelay = 3.6f;
constexpr float kCaptionBesideVideoSign = -25;

}  // namespace

std::vector<Ref<SceneObject>> PrizeBoxManager::Parts() const {
    std::vector<Ref<SceneObject>> parts = _boxes;
    parts.insert(parts.end(), _listBtnOpen.begin(), _listBtnOpen.end());
    parts.push_back(_topPrize);
    return parts;
}

void PrizeBoxManager::Show() {
    _chests = _boxes;
    _reward = SkinManager::RewardForPrizeBox();
    _rewards.assign(Define::PRIZE_BOX_REWARD_COINS.begin(), Define::PRIZE_BOX_REWARD_COINS.end());
    ExtensionList::Shuffle2(_rewards);
    // Two random amounts of coins remain, which with the top prize makes one reward for each of
    // the three chests.
    _rewards.resize(MaxChest - 1);
    _rewards.push_back(kTopPrize);

    _textureTopPrize->SetActive(_reward != nullptr);
    _topPrizeCoin->SetActive(_reward == nullptr);
    if (_reward) {
        _skinCamera->Active(true);
        _skinCamera->ChangeSkin(_reward);
    } else {
        _topPrizeCoin->GetInChildren<UILabel>(Search::All)->SetText(std::to_string(Define::PRIZE_BOX_REWARD_MAX_SKIN));
    }

    Open(Parts());
    // Stays hidden until a chest has been opened: the first is free, so there is nothing to
    // decline yet.
    Hide(NoThanksButton());
    UIManager::Instance()->ShowTotalCoin();
    for (const Ref<SceneObject> part : Parts()) Grow(part, 1);
}

Routine PrizeBoxManager::ShakeChests() {
    while (true) {
        co_await Seconds(Random::Range(2.0f, 4.0f));
        // The upper bound is exclusive: with three chests left it is 3 / 2 + 2 = 3, giving one or
        // two shakes, and with one left it is 2, giving one.
        const int count = Random::Range(1, static_cast<int>(_chests.size()) / 2 + 2);
        std::vector<Ref<SceneObject>> shaken = _chests;
        ExtensionList::Shuffle2(shaken);
        // `_chests` can shrink during the waits, so its size is read again each time, while the
        // copy keeps the index valid.
        for (int i = 0; i < count && i < std::ssize(_chests); ++i) {
            Tween().LocalRotate(shaken[i], {0, 0, 5}, 1, Turn::AboutOwnAxes).Eased(_shakeCurve);
            co_await Seconds(0.5f);
        }
    }
}

void PrizeBoxManager::EnableVideoButtons(bool enabled) {
    for (const Ref<UIButton> button : _listBtnOpen) button->SetEnabled(enabled);
}

void PrizeBoxManager::ButtonOpenTouched(IntObject indexObject) {
    if (!TakeTouch()) return;
    // Kept for `VideoWatched`, which is not told which chest the video was for.
    _openedIndex = indexObject.Value;
    ShowNoThanksNow();
    if (_openned > 0) return RequestVideo();
    OpenBox(_openedIndex);
}

void PrizeBoxManager::VideoWatched() {
    OpenBox(_openedIndex);
    CommonNativeManager::Instance()->ReportAnalytic("PrizeBoxReward_tap");
}

int PrizeBoxManager::TakeReward() {
    // A player's very first chest holds the top prize.
    const bool firstEver = CommonDefine::PrizeBoxOpenned() == 0;
    if (!firstEver) ExtensionList::Shuffle2(_rewards);
    const int reward = firstEver ? kTopPrize : _rewards.front();
    // Erases by value, so the amounts must differ from one another for just one reward to go with
    // each chest.
    std::erase(_rewards, reward);
    CommonDefine::SetPrizeBoxOpenned(SaturatedSum(CommonDefine::PrizeBoxOpenned(), 1));
    return reward;
}

void PrizeBoxManager::OpenBox(int index) {
    ++_openned;
    AnimateOpenBox(_boxes.at(index), _listBtnOpen.at(index), TakeReward());
    // Only `_chests` loses the opened chest; `_boxes` keeps its order, as one index serves both it
    // and `_listBtnOpen`.
    std::erase(_chests, _boxes[index]);
    EnableVideoButtons(false);
    NoThanksButton()->Get<UIButton>()->SetEnabled(false);
    NoThanksButton()->SetActive(!_chests.empty());
    if (!_chests.empty()) ShowNoThanksAfter(kNoThanksDelay);
}

void PrizeBoxManager::AnimateOpenBox(Ref<SceneObject> box, Ref<SceneObject> btn, int reward) {
    Hide(btn);
    NewSequence()
        .Append(Grow(box, 1.2f, 0.15f))
        .Append(Grow(box, 1, 0.15f))
        .Call([=, this] {
            box->Get<UISprite>()->SetSpriteName(SpriteNamePrizeBoxOpened);
            // With no skin to give, the top prize goes on to the coins below, with an amount of
            // its own.
            if (reward == kTopPrize && _reward) return RevealSkin(box);
            RevealCoins(box, btn, reward == kTopPrize ? Define::PRIZE_BOX_REWARD_MAX_SKIN : reward);
        })
        .Interval(reward == kTopPrize ? 1.2f : 2)
        .Call([this] { OnChestOpenned(); });
}

void PrizeBoxManager::RevealSkin(Ref<SceneObject> box) {
    const Ref<SceneObject> icon = _rewardSkin;
    _rewardSkin->SetSpriteName(_reward->UnlockedIconName);
    icon->SetPosition(box->Position());
    // Set to scale 0 before it is shown, so that it does not flash up at full size.
    icon->SetLocalScale({});
    ::Show(icon);
    Grow(box, 0);
    Grow(icon, 1).Delayed(0.2f);
    SkinManager::UnlockSkin(_reward);
    SkinManager::GetNextRewardForPrizeBox();
}

void PrizeBoxManager::RevealCoins(Ref<SceneObject> box, Ref<SceneObject> btn, int amount) {
    // A fresh copy for each win leaves earlier amounts standing; it takes the place of the hidden
    // button.
    const Ref<SceneObject> tag = Copy(_rewardCoin, btn->Parent());
    tag->SetWorldPose(btn->WorldPose());
    tag->Child(1)->Get<UILabel>()->SetText(std::to_string(amount));
    tag->SetLocalScale({});
    ::Show(tag);
    Grow(tag, 1);

    _collectCoinFX->SetRoute(box, _coinTarget);
    // Places the icons 0.02 to 0.1 world units from the chest, so they start out in a tight
    // cluster.
    _collectCoinFX->SetSpreadRange(0.1f);
    _collectCoinFX->Trigger(20);
    const int coins = CommonDefine::TotalCoin();
    const int after = SaturatedSum(coins, amount);
    UIManager::Instance()->AnimateTotalCoin(coins, after, 1, 0.6f);
    // Stored without waiting for the counter, which is still running up to this total.
    CommonDefine::SetTotalCoin(after);
}

void PrizeBoxManager::OnChestOpenned() {
    // After the last chest nothing is left to offer, and touch stays taken while the room closes.
    if (_chests.empty()) return GoBack();
    AllowTouch();
    for (const Ref<SceneObject> button : _listBtnOpen) {
        button->Get<UISprite>()->SetSpriteName(SpriteNameButtonOpenAd);
        const Ref<SceneObject> caption = button->Child(0);
        caption->SetLocalPosition({kCaptionBesideVideoSign, caption->LocalPosition().y, 0});
    }
    NoThanksButton()->Get<UIButton>()->SetEnabled(true);
    OfferVideo();
}

void PrizeBoxManager::NoThanksTouched() {
    if (!TakeTouch()) return;
    SkinManager::GetNextRewardForPrizeBox();
    GoBack();
}

void PrizeBoxManager::GoBack() {
    UIManager::Instance()->HideTotalCoin();
    // What has been won goes along with the chests.
    std::vector<Ref<SceneObject>> parts = _rewardCoin->Parent()->Children();
    parts.push_back(_topPrize);
    Close(parts, [this] {
        // Runs only once the parts have shrunk, so the camera stays on while the room closes.
        _skinCamera->Active(false);
        UIManager::Instance()->EndingManager()->PrizeBoxBackToGameClear();
    });
}

REGISTER_COMPONENT(PrizeBoxManager)
