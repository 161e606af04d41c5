#include "stages/script.h"

namespace {

/// The villain on the slide. A killer brings him down, and the stage is won 2.1 s later.
class Stage_189_Enemy final : public Enermy {
public:
    void GameClear2(bool showBlood) {
        if (showBlood) SpillBloodAtHip(Object());
        ManualCallDead();
        GoLimp();
        WinAfter(this, kWinDelay);
    }

private:
    static constexpr float kWinDelay = 2.1f;

    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other) || !CanDie()) return;
        SpillBloodAtHip(Object());
        if (IsArmed(other)) GameClear2(false);
    }
};

/// The person on the other slide: a target's rules under a name of his own.
class Stage_189_Player final : public Enermy {};

/// A saw's blade: it draws blood, like any other.
class Stage_189_HurtObject final : public HurtObject {};

/// Two saws run to and fro, each with a switch that pauses it. The slide switch carries both people and their carts
/// 5 units to the left, into the saws' reach. His death loses 1.5 s later, before the 2 s win of the villain's.
class Stage_189 final : public Singleton<Stage_189> {
    static constexpr float kSlideBy = 5;
    static constexpr float kSlideSeconds = 1.5f;
    static constexpr float kLoseDelay = 1.5f;
    static constexpr float kWinDelay = 2;

    Ref<SwitchObject> SwitchA;
    Ref<SwitchObject> SwitchB;
    Ref<TweenComponent> SawA;
    Ref<TweenComponent> SawB;
    Ref<SceneObject> P1;
    Ref<SceneObject> P2;
    Ref<SceneObject> Block1;
    Ref<SceneObject> Block2;
    Ref<SwitchObject> FSwitch;
    /// The slide switch's own movement.
    Ref<TweenComponent> Switch;
    /// The person to protect.
    Ref<Enermy> E1;
    /// The villain.
    Ref<Enermy> E2;
    FIELDS(SwitchA, SwitchB, SawA, SawB, P1, P2, Block1, Block2, FSwitch, Switch, E1, E2)

    bool _stopA = false;
    bool _stopB = false;

    void Enabled() override {
        ListenWhileEnabled(SwitchA->SwitchEvent, &Stage_189::StopA);
        ListenWhileEnabled(SwitchB->SwitchEvent, &Stage_189::StopB);
        ListenWhileEnabled(FSwitch->SwitchEvent, &Stage_189::Slide);
        ListenWhileEnabled(E1->OnDead, &Stage_189::Dead);
        ListenWhileEnabled(E2->OnDead, &Stage_189::Dead2);
    }

    void StopA() {
        SawA->SetEnabled(_stopA);
        _stopA = !_stopA;
    }

    void StopB() {
        SawB->SetEnabled(_stopB);
        _stopB = !_stopB;
    }

    void Slide() {
        Switch->PlayForward();
        for (const Ref<SceneObject> moved : {P1, P2, Block1}) SlideLeft(moved);
        SlideLeft(Block2).OnComplete([] { HintIndicator::ShowAimByIndex(2); });
    }

    TweenHandle SlideLeft(Ref<SceneObject> moved) {
        return Tween().LocalMoveX(moved, moved->LocalPosition().x - kSlideBy, kSlideSeconds).Linear();
    }

    void Dead() {
        Invoke(this, kLoseDelay, [] { Lose(); });
    }

    void Dead2() {
        Invoke(this, kWinDelay, [] { Win(); });
    }
};

REGISTER_COMPONENT(Stage_189_Enemy)
REGISTER_COMPONENT(Stage_189_Player)
REGISTER_COMPONENT(Stage_189_HurtObject)
REGISTER_COMPONENT(Stage_189)

}  // namespace
