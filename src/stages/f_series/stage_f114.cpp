/*
 * Runs three pacing villains, a valve that floods the scene and a lever that plays the saw's
 * tween. A tap starts the pacing, which keeps itself going by chaining tweens on each villain.
 * Opening the valve replaces that motion with one slide to a common spot. Valve and lever work
 * independently, and only deaths count towards the win.
 */
#include "stages/script.h"

namespace {

constexpr float kLeftTurn = -2;
constexpr float kRightTurn = 4;
constexpr float kLegSeconds = 3;
/// Where the water leaves everyone.
constexpr float kWashedUpAt = -4.5f;
constexpr float kWaterSpeed = 10;

/// Three villains pace out of a saw's reach. A valve washes them all under it, and a lever brings it down.
class Stage_F114 final : public Component {
    Ref<Enermy> E1;
    Ref<Enermy> E2;
    Ref<Enermy> E3;
    Ref<SwitchObject> Valve;
    Ref<SwitchObject> Level;
    Ref<PositionTween> Saw;
    Ref<SceneObject> Water;
    FIELDS(E1, E2, E3, Valve, Level, Saw, Water)

    int _count = 0;

    std::array<Ref<Enermy>, 3> Targets() const { return {E1, E2, E3}; }

    void Enabled() override {
        for (const Ref<Enermy> target : Targets()) ListenWhileEnabled(target->OnDead, &Stage_F114::OnDead);
        ListenWhileEnabled(Level->SwitchEvent, &Stage_F114::MoveDown);
        ListenWhileEnabled(Valve->SwitchEvent, &Stage_F114::Open);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_F114::StartGame);
    }

    void StartGame() {
        float delay = 0;
        for (const Ref<Enermy> target : Targets()) {
            // The villains set off one, two and three seconds after the tap, so they don't pace in
            // step.
            delay += 1;
            Tween()
                .DelayedCall(delay,
                             [=, this] {
                                 target->WalkSAnimation();
                                 Pace(target, true);
                             })
                .Keyed(this);
        }
    }

    // Each finished leg starts the opposite one, so this runs until the tween on the target is
    // killed. A full leg covers 6 units in 3 s.
    void Pace(Ref<SceneObject> target, bool leftwards) {
        Face(target, leftwards ? -90 : 90);
        const auto turnRound = [=, this] { Pace(target, !leftwards); };
        Tween().LocalMoveX(target, leftwards ? kLeftTurn : kRightTurn, kLegSeconds).Linear().OnComplete(turnRound);
    }

    void MoveDown() {
        PlayTweenOn(Level);
        Saw->PlayForward();
    }

    void Open() {
        Show(Water);
        Tween().DelayedCall(0.5f, [this] {
            // Cancels the starts still waiting from StartGame; otherwise a late one would begin
            // pacing after the wash.
            Tween().Kill(this);
            for (const Ref<Enermy> target : Targets()) WashAway(target);
        });
    }

    void WashAway(Ref<Enermy> target) {
        const Ref<SceneObject> body = target;
        const auto flail = [target] { target->AnimatorSelf()->SetTrigger("IsFalling"); };
        Tween().Kill(TransformOf(body));
        Face(body, 90);
        flail();
        // Keeps the speed equal for all: from x = 3.5 it is 8 / 10 = 0.8 s.
        const float seconds = (body->LocalPosition().x - kWashedUpAt) / kWaterSpeed;
        Tween().LocalMoveX(body, kWashedUpAt, seconds).Linear().OnComplete(flail);
    }

    void OnDead() {
        if (++_count >= std::ssize(Targets())) WinAfter(this, 2);
    }
};

REGISTER_COMPONENT(Stage_F114)

}  // namespace
