#include "blocks/characters/ally.h"
#include "stages/script.h"

namespace {

/// The villain and the man to protect sit at the two ends of a seesaw propped by a bar. Shot, the bar drops the
/// villain's end, and from then on each of them is thrown up in turn while both live. The charge beside the top of the
/// villain's flight blows up when shot.
class StageI104 final : public Component {
    static constexpr float kTilt = 12;
    static constexpr float kFlightSeconds = 0.75f;
    static constexpr float kLanding = 0.63f;
    static constexpr float kWinDelay = 1.5f;
    static constexpr float kLoseDelay = 1;

    Ref<Enermy> Target;
    Ref<Enermy> Ally;
    Ref<SwitchObject> BreakBar;
    Ref<SwitchObject> TntSwitch;
    Ref<SceneObject> ExplosionEffect;
    Ref<SceneObject> RotateBar;
    Ref<SceneObject> MinPosY;
    Ref<SceneObject> MaxPosY;
    FIELDS(Target, Ally, BreakBar, TntSwitch, ExplosionEffect, RotateBar, MinPosY, MaxPosY)

    RoutineHandle ActiveStageCour;
    bool IsAllyDead = false;
    bool IsTargetDead = false;

    void Enabled() override {
        ListenWhileEnabled(BreakBar->SwitchEvent, &StageI104::BarBroke);
        ListenWhileEnabled(TntSwitch->SwitchEvent, &StageI104::ActiveExplosion);
        ListenWhileEnabled(Target->OnDead, &StageI104::TargetDead);
        ListenWhileEnabled(Ally->OnDead, &StageI104::AllyDead);
    }

    void BarBroke() { ActiveStageCour = Start(ActiveStage()); }

    void ActiveExplosion() { ExplosionEffect->SetActive(true); }

    /// The beam turns in the world, about z.
    void Tilt(float degrees, float seconds) { Tween().Rotate(RotateBar, {0, 0, degrees}, seconds).Linear(); }

    Routine Flight(Ref<Enermy> flier, const bool& dead) {
        const Ref<SceneObject> body = flier->Object();
        if (!dead) Tween().MoveY(body, MaxPosY->Position().y, kFlightSeconds).Eased(Ease::OutSine).Keyed(flier);
        co_await Seconds(kFlightSeconds);
        if (!dead) Tween().MoveY(body, MinPosY->Position().y, kFlightSeconds).Eased(Ease::InSine).Keyed(flier);
        co_await Seconds(kLanding);
    }

    Routine ActiveStage() {
        Target->FallingAnimation();
        Tween().DelayedCall(0.4f, [this] { Target->FallingBackToIdleAnimation(); }).Keyed(this);
        Tween().MoveY(Target->Object(), MinPosY->Position().y, 0.4f).Linear().Keyed({});
        co_await Seconds(0.2f);
        Tilt(kTilt, 0.2f);
        while (!IsAllyDead && !IsTargetDead) {
            Ally->FallingAnimation();
            co_await Seconds(0.05f);
            co_await Flight(Ally, IsAllyDead);
            if (!IsAllyDead) Tilt(-kTilt, 0.15f);
            Ally->FallingBackToIdleAnimation();
            Target->FallingAnimation();
            co_await Seconds(0.05f);
            co_await Flight(Target, IsTargetDead);
            if (!IsTargetDead) Tilt(kTilt, 0.15f);
            Target->FallingBackToIdleAnimation();
        }
    }

    void TargetDead() {
        Tween().Kill(Target);
        IsTargetDead = true;
        After(kWinDelay, [] { Win(); });
    }

    void AllyDead() {
        Tween().Kill(Ally);
        IsAllyDead = true;
        After(kLoseDelay, [] { Lose(); });
    }
};

REGISTER_COMPONENT(StageI104)

}  // namespace
