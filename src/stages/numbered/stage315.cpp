/*
 * Reacts to whichever of two things is shot, the bomb or the balloon, while a background timer
 * blinks the rope. Enabling the stage subscribes both handlers before the movers and the timer
 * start. The bomb's handler hands it over to physics, and the balloon's stops the movers and plays
 * one run whose direction depends on where the balloon is.
 */
#include "engine/visual/mesh_renderer.h"
#include "stages/script.h"

namespace {

/// One shot. A bomb rides to and fro over the villain, lashed to its hook. Shot, it drops; a shot at the balloon pops
/// it instead, halts everything that moves and sends him running to the side away from it.
class Stage315 final : public Component {
    static constexpr float kRopeShown = 9;
    static constexpr float kRopeHidden = 1;
    static constexpr float kBalloonLeft = -0.5f;
    static constexpr float kRunToRight = 4.85f;
    static constexpr float kRunRightSeconds = 0.65f;
    static constexpr float kRunToLeft = -4.85f;
    static constexpr float kRunLeftSeconds = 0.5f;

    Ref<Enermy> target;
    Ref<SwitchObject> keyBomb;
    Ref<SwitchObject> balloon;
    Ref<Animator> BA;
    Ref<MeshRenderer> ropeMesh;
    List<Ref<PositionTween>> runningTwwen;
    FIELDS(target, keyBomb, balloon, BA, ropeMesh, runningTwwen)

    void Enabled() override {
        ListenWhileEnabled(keyBomb->SwitchEvent, &Stage315::OnBombShoot);
        ListenWhileEnabled(balloon->SwitchEvent, &Stage315::OnBalloonBroken);
        StartStage();
        SetShots(1);
    }

    void StartStage() {
        for (const Ref<PositionTween> run : runningTwwen) run->SetEnabled(true);
        const auto show = [this](bool shown) { return [this, shown] { ropeMesh->SetEnabled(shown); }; };
        // One pass takes 1 + 9 + 1 + 9 = 20 seconds and ends with the rope hidden, so the first
        // second of the next pass is that gap.
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(kRopeHidden)
            .Call(show(true))
            .Interval(kRopeShown)
            .Call(show(false))
            .Interval(kRopeHidden)
            .Call(show(true))
            .Interval(kRopeShown)
            .Call(show(false))
            .Looped(-1);
    }

    void OnBombShoot() {
        keyBomb->Get<RigidBody>()->SetKinematic(false);
        // The timer goes on toggling the renderer, so the whole object is switched off to keep the
        // rope from coming back.
        ropeMesh->Object()->SetActive(false);
    }

    void OnBalloonBroken() {
        BA->SetEnabled(true);
        ropeMesh->Object()->SetActive(false);
        for (const Ref<PositionTween> run : runningTwwen) {
            if (run) run->SetEnabled(false);
        }
        const Ref<SceneObject> him = target->Object();
        // A balloon at x -0.6 counts as left and sends him to 4.85 in 0.65 seconds; at exactly
        // -0.5 he goes to -4.85 in 0.5.
        const bool fromLeft = balloon->Object()->LocalPosition().x < kBalloonLeft;
        SetLocalAngleY(him, fromLeft ? 90 : -90);
        target->RunAnimation();
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(
                Tween()
                    .LocalMoveX(him, fromLeft ? kRunToRight : kRunToLeft, fromLeft ? kRunRightSeconds : kRunLeftSeconds)
                    .Linear())
            .Call([this, him] {
                SetLocalAngleY(him, 180);
                target->IdleAnimation();
            });
    }
};

REGISTER_COMPONENT(Stage315)

}  // namespace
