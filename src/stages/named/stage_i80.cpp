/*
 * Events drive the stage. Two of them only record state, whether the brace is broken and whether
 * the villain is on the bar, and the shot at the stick reads both to choose between no further
 * move, a hop and a drop. The order of the shots therefore decides the outcome. The delayed start
 * and the drop are keyed to the component, so a single kill cancels either.
 */
#include "stages/script.h"

namespace {

/// The villain walks for the door over a bar that turns on its pivot. A brace holds the bar; the stick turns it.
/// With the brace shot away, turning the bar under him drops him onto the spikes below; with it whole, he only hops.
class StageI80 final : public Component {
    static constexpr float kStartDelay = 1;
    static constexpr float kHopSeconds = 0.5f;
    static constexpr float kDropSeconds = 0.5f;
    static constexpr float kUpSeconds = 0.2f;
    static constexpr float kDownSeconds = 0.35f;

    Ref<SwitchObject> SwitchStick;
    Ref<SwitchObject> BreakBar;
    Ref<SceneObject> RotateStick;
    Ref<TriggerWithPlayer> TriggerTargetOnRotateBar;
    Ref<TriggerWithPlayer> TriggerOpenDoor;
    Ref<SceneObject> RotateBar;
    Ref<SceneObject> DoorObj;
    bool IsTargetOnRotationBar = false;
    bool IsRestrictBarBroke = false;
    Ref<ObjectMovement> Target;
    Ref<SceneObject> SpikeBar;
    FIELDS(SwitchStick, BreakBar, RotateStick, TriggerTargetOnRotateBar, TriggerOpenDoor, RotateBar, DoorObj,
           IsTargetOnRotationBar, IsRestrictBarBroke, Target, SpikeBar)

    void Enabled() override {
        ListenWhileEnabled(TapToStart::TapOnObj, &StageI80::ActiveStage);
        ListenWhileEnabled(SwitchStick->SwitchEvent, &StageI80::SwitchStickActive);
        ListenWhileEnabled(BreakBar->SwitchEvent, &StageI80::BarRestrictBroke);
        ListenWhileEnabled(TriggerTargetOnRotateBar->TriggerPlayer, &StageI80::TargetOnRotateBar);
        ListenWhileEnabled(TriggerOpenDoor->TriggerPlayer, &StageI80::OpenDoor);
        ListenWhileEnabled(Target->Get<Enermy>()->OnDead, &StageI80::TargetDead);
    }

    void ActiveStage() {
        Tween()
            .DelayedCall(kStartDelay,
                         [this] {
                             // Reaching the end of the path loses; the listener is added only
                             // here, once the delay is over.
                             Target->MovePathManual();
                             Listen(Target->MoveDone, [] { Lose(); });
                         })
            .Keyed(this);
    }

    void SwitchStickActive() {
        Target->StopMove();
        // A shot within the first second finds the start still pending; left alive, it would set
        // him walking after he had been stopped.
        Tween().Kill(this);
        PlayTweenOn(RotateStick);
        PlayTweenOn(RotateBar);
        if (!IsTargetOnRotationBar) return;
        const Ref<SceneObject> man = Target->Object();
        const Ref<Enermy> enemy = man->Get<Enermy>();
        enemy->JumpStaticAnimation(kHopSeconds);
        if (IsRestrictBarBroke) {
            // The goal lies one unit under the spike bar's position: with the bar at height -3 he
            // ends at -4.
            Tween().Sequence().Keyed(this).Append(
                Tween().MoveY(man, SpikeBar->Position().y - 1, kDropSeconds).Eased(Ease::OutSine));
            return;
        }
        // With the brace at height 5 and the bar at 1, he rises to 3 and lands at 1.1, 0.55
        // seconds in all. Both heights are read while the sequence is built.
        Tween()
            .Sequence()
            .Append(Tween().MoveY(man, BreakBar->Object()->Position().y - 2, kUpSeconds).Eased(Ease::InSine))
            .Append(Tween().MoveY(man, RotateBar->Position().y + 0.1f, kDownSeconds).Eased(Ease::OutSine))
            .Call([enemy] {
                enemy->StopAnimation();
                enemy->SetAnimationSpeed(1);
                enemy->IdleAnimation();
            });
    }

    void BarRestrictBroke() { IsRestrictBarBroke = true; }

    // Leaving the bar clears the flag again, so a shot after he has crossed does not lift him.
    void TargetOnRotateBar(bool value, Ref<SceneObject>) { IsTargetOnRotationBar = value; }

    void OpenDoor(bool value, Ref<SceneObject>) {
        if (value) PlayTweenOn(DoorObj);
    }

    // Otherwise a drop under way would go on moving the body.
    void TargetDead() { Tween().Kill(this); }
};

REGISTER_COMPONENT(StageI80)

}  // namespace
