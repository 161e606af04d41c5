#include <algorithm>

#include "core/common_define.h"
#include "core/game_manager.h"
#include "core/tap_to_start.h"
#include "engine/tween/tween.h"
#include "framework/main_manager.h"
#include "interface/hud/ui_manager.h"

namespace {

// Stage numbers, not play positions.
constexpr int kHintTutorialStage = 5;
constexpr std::array ListStageWillShow{kHintTutorialStage, 50, 60};
constexpr std::array ListStage1Shot{73, 173, 203, 218, 229, 252, 280, 267, 315, 247};

constexpr float kArrowDelay = 0.6f;
// The hint button is pointed out only to a player who has not shot for a while after the start, and not for long.
constexpr float kHintNoteDelay = 4.f;
constexpr float kHintNoteSeconds = 5.f;

/// Explains a few chosen stages before their first tap, and on one of them points out the hint button after it.
class Kill1TargetText final : public Component {
    Ref<SceneObject> _container, _container1Shot, _containerTextTutorialHint, _arrowHint;
    FIELDS(_container, _container1Shot, _containerTextTutorialHint, _arrowHint)

    int _currentStage = 0;

    void Enabled() override {
        for (const Ref<SceneObject> part : {_containerTextTutorialHint, _arrowHint, _container, _container1Shot}) {
            Hide(part);
        }
        _currentStage = CommonDefine::GetStageIndexByOrder(CommonDefine::CurrentStage());
        if (_currentStage == kHintTutorialStage) {
            if (!std::exchange(MainManager::Instance()->ShouldShowHintStage12, false)) return Close();
            ListenWhileEnabled(UIManager::HintIndicatorShow, &Kill1TargetText::Press);
            ListenWhileEnabled(GameManager::ShootBullet, &Kill1TargetText::Shot);
        } else if (const Ref<SceneObject> text = TextOfStage()) {
            Show(text);
        } else {
            return Close();
        }
        ListenWhileEnabled(TapToStart::TapOnObj, &Kill1TargetText::CloseText);
    }

    Ref<SceneObject> TextOfStage() const {
        if (std::ranges::count(ListStageWillShow, _currentStage) > 0) return _container;
        return std::ranges::count(ListStage1Shot, _currentStage) > 0 ? _container1Shot : nullptr;
    }

    void CloseText() {
        if (_currentStage != kHintTutorialStage) return Close();
        PointAtHintButton(kArrowDelay);
    }

    void TapToStartClose() {
        if (_currentStage == kHintTutorialStage) {
            return PointAtHintButton(GameManager::Instance()->IsPresRetry ? 0 : kArrowDelay);
        }
        CommonDefine::SetIsShowTutorialForStage(_currentStage, true);
        if (const Ref<SceneObject> text = TextOfStage()) Show(text);
    }

    void PointAtHintButton(float arrowDelay) {
        Tween().DelayedCall(kHintNoteDelay, [this] { Show(_containerTextTutorialHint); }).Keyed(this);
        Tween().DelayedCall(kHintNoteDelay + arrowDelay, [this] { Show(_arrowHint); }).Keyed(this);
        Tween().DelayedCall(kHintNoteDelay + kHintNoteSeconds, [this] { Close(); }).Keyed(this);
    }

    void Press() { Close(); }

    // A player who shoots before the note shows is not stuck.
    void Shot(int) {
        if (!_containerTextTutorialHint->IsActive()) Close();
    }

    void Close() {
        Tween().Kill(this);
        Hide(_arrowHint);
        Hide(Object());
    }

    CALLS(TapToStartClose)
};

REGISTER_COMPONENT(Kill1TargetText)

}  // namespace
