#include "stages/script.h"

namespace {

/// The villain by the wheel. A spike kills him, and the stage is won 2.5 s later: a spike that takes the guard at
/// the same moment loses first.
class Stage_188_Enemy final : public Enermy {
    static constexpr float kWinDelay = 2.5f;

    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other) || !CanDie()) return;
        Get<CapsuleCollider>()->SetEnabled(false);
        SpillBloodAtHip(Object());
        if (IsArmed(other)) Dead();
    }

    void Dead() {
        ManualCallDead();
        GoLimp();
        WinAfter(this, kWinDelay);
    }
};

/// Someone to protect by the wheel. A spike kills him, and the stage is lost 2 s later.
class Stage_188_Player final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other) || !CanDie()) return;
        Get<CapsuleCollider>()->SetEnabled(false);
        SpillBloodAtHip(Object());
        if (IsArmed(other)) GameOver(false);
    }
};

/// From the first tap a wheel of spikes rests 1.5 s, then turns a quarter in 0.5 s, again and again. Shooting the
/// switch stops it where it is and fires every spike outwards.
class Stage_188 final : public Component {
    static constexpr float kRestSeconds = 1.5f;
    static constexpr float kTurnSeconds = 0.5f;

    Ref<SceneObject> Root;
    /// Each has a collider, off until the first tap, and a position tween that fires it.
    List<Ref<SceneObject>> Spike;
    Ref<SwitchObject> Target;
    FIELDS(Root, Spike, Target)

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_188::StartGame);
        ListenWhileEnabled(Target->SwitchEvent, &Stage_188::Shoot);
    }

    void StartGame() {
        for (const Ref<SceneObject> spike : Spike) spike->Get<Collider>()->SetEnabled(true);
        const Vec3 angles = Root->Angles();
        Tween()
            .Rotate(Root, {angles.x, angles.y, angles.z + 90}, kTurnSeconds)
            .Delayed(kRestSeconds)
            .OnComplete([this] { StartGame(); });
    }

    void Shoot() {
        for (const Ref<SceneObject> spike : Spike) PlayTweenOn(spike);
        Tween().Kill(TransformOf(Root));
    }
};

REGISTER_COMPONENT(Stage_188_Enemy)
REGISTER_COMPONENT(Stage_188_Player)
REGISTER_COMPONENT(Stage_188)

}  // namespace
