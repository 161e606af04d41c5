#include "stages/script.h"

namespace {

/// A villain stands on a turntable while a saw climbs out of the floor. Four seconds after the start the weights
/// over the far side come down: an odd number of half turns has carried him under them, an even one has not.
class Stage179 final : public Component {
    static constexpr float kTurnDegrees = 180;
    static constexpr float kTurnSeconds = 1;
    static constexpr float kSawRiseTo = 12.5f;
    static constexpr float kSawRiseSeconds = 5;
    static constexpr float kDecideAfter = 4;
    static constexpr float kOutcomeDelay = 2;

    Ref<SwitchObject> switcher;
    /// Played forward on every first, third... turn, and back on the others.
    Ref<TweenComponent> tweener;
    Ref<SceneObject> rotator;
    /// Held until the outcome: 0 and 1 come down when he has been carried over, 2 and 1 when he has not.
    List<Ref<HurtObject>, 2> fakeHurtObjects;
    Ref<SceneObject> saw;
    FIELDS(switcher, tweener, rotator, fakeHurtObjects, saw)

    int _numberOfSwitch = 0;
    bool _isAbleToRotate = true;
    bool _isGameEnd = false;

    void FirstActive() override {
        // A line that this stage has always logged; it stays.
        Log::Info("start");
        Listen(TapToStart::TapOnObj, &Stage179::StartStage);
    }

    void Enabled() override {
        ListenWhileEnabled(switcher->SwitchEvent, &Stage179::OnRotate);
        _isAbleToRotate = true;
    }

    void OnRotate() {
        if (!_isAbleToRotate || _isGameEnd) return;
        _isAbleToRotate = false;
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().Rotate(rotator, {0, kTurnDegrees, 0}, kTurnSeconds, Turn::AboutWorldAxes))
            .Call([this] { _isAbleToRotate = true; });
        if (_numberOfSwitch % 2 == 0) {
            tweener->PlayForward();
        } else {
            tweener->PlayBack();
        }
        ++_numberOfSwitch;
    }

    void StartStage() {
        Tween().Sequence().Keyed(this).Append(Tween().LocalMoveY(saw, kSawRiseTo, kSawRiseSeconds).Linear());
        Tween().DelayedCall(kDecideAfter, [this] { CheckGameEnd(); }).Keyed(this);
    }

    void CheckGameEnd() {
        _isGameEnd = true;
        const bool carriedOver = _numberOfSwitch % 2 == 1;
        Drop(fakeHurtObjects[carriedOver ? 0 : 2]);
        Drop(fakeHurtObjects[1]);
        Invoke(this, kOutcomeDelay, [carriedOver] { carriedOver ? Win() : Lose(); });
    }
};

REGISTER_COMPONENT(Stage179)

}  // namespace
