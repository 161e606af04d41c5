/*
 * Trades a rewarded video for hints. Showing the panel grows the chest and then the open button; a
 * press asks the base class for a video, and a completed one plays the opening, which pays the
 * hints midway and closes the panel at its end. Touch stays taken from the press until the video
 * fails or the panel is shown again.
 */
#include "interface/rewards/hint_box_manager.h"

#include "core/common_define.h"
#include "engine/base/random.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"
#include "interface/hud/ui_manager.h"

namespace {

/// Layout units to a unit of the chest's model.
constexpr float kChestScale = 212;
/// Counted from the moment when the open button is there.
constexpr float kNoThanksDelay = 2.7f;
constexpr int kFewestHints = 2;
constexpr int kMostHints = 4;

}  // namespace

void HintBoxManager::Show() {
    AllowTouch();
    _sprBloom->SetAlpha(1);
    _sprRewardHalo->SetAlpha(0);
    Open({_chest, _sprBloom, _btnOpen, _sprHintReward});
    OfferVideo();
    UIManager::Instance()->UpdateTotalHint();
    UIManager::Instance()->ShowTotalHint();
    Tween().LocalRotate(_chest, {0, 360, 0}, 4, Turn::AboutOwnAxes).Linear().Looped(kEndless).Keyed(this);
    NewSequence().Append(Grow(_chest, kChestScale)).Append(Grow(_btnOpen, 1));
    // The two growing steps take 0.6 s, so the button starts to grow 3.3 s after the panel opens.
    ShowNoThanksAfter(2 * kStepSeconds + kNoThanksDelay);
}

void HintBoxManager::EnableVideoButtons(bool enabled) {
    _btnOpen->Get<UIButton>()->SetEnabled(enabled);
}

void HintBoxManager::OpenBoxTouched() {
    if (!TakeTouch()) return;
    // Ends the wait now, so the button is already there if the video fails.
    ShowNoThanksNow();
    RequestVideo();
}

void HintBoxManager::OpenBox() {
    // The upper bound is exclusive, hence the + 1: the result is 2, 3 or 4.
    const int hintReward = Random::Range(kFewestHints, kMostHints + 1);
    _lblHintReward->SetText(fmt::format("+{}", hintReward));
    ::Show(_sprBloom);
    _collectHintVFX->SetRoute(_sprHintReward, _hintIconTarget);
    // Inserted times count from the start of the sequence, and a join starts together with the
    // step before it. Payment at 2.6 s follows the reward icon's growth from 2.1 s, as the hints
    // fly out from that icon.
    NewSequence()
        .Insert(0, Grow(_btnOpen, 0))
        .Join(Grow(NoThanksButton(), 0))
        .Insert(0.3f, Grow(_chest, 0, 1).Eased(_hintBoxOpenCurve))
        .Insert(1, Grow(_sprBloom, 10))
        .Insert(1.3f, Tween().Fade(_sprBloom, 0, kStepSeconds).Linear())
        .Insert(1.6f, Tween().Fade(Aura(), 0, kStepSeconds).Linear())
        .InsertCall(1.9f, [this] { ::Show(_hintParticle); })
        .Insert(2.1f, Grow(_sprHintReward, 1.2f))
        .Join(Tween().Fade(_sprRewardHalo, 0.3f, kStepSeconds).Linear())
        .InsertCall(2.6f, [this, hintReward] { Pay(hintReward); })
        .InsertCall(4, [this] {
            Hide(_hintParticle);
            GoBack();
        });
}

void HintBoxManager::Pay(int hintReward) {
    const int hintCount = CommonDefine::HintCount();
    _collectHintVFX->TriggerWithoutSpread(hintReward, 0.5f);
    // The new count is stored at once, so it does not depend on the label's animation running to
    // its end.
    const int after = SaturatedSum(hintCount, hintReward);
    UIManager::Instance()->AnimateTotalHint(hintCount, after, 0.5f, 0.4f);
    CommonDefine::SetHintCount(after);
}

void HintBoxManager::NoThanksTouched() {
    if (TakeTouch()) GoBack();
}

void HintBoxManager::GoBack() {
    UIManager::Instance()->HideTotalHint();
    Close({_sprHintReward, _btnOpen}, [] { UIManager::Instance()->EndingManager()->HintBoxBackToGameClear(); });
}

REGISTER_COMPONENT(HintBoxManager)
