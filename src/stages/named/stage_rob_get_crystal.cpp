/*
 * Plays the theft as one long timed coroutine, ActiveRob, which lowers and raises the rope while
 * switching the beams around it. TearRope and TargetDead both stop it through the stored handle,
 * since left running it would end in Lose. After a torn rope, control passes through tween
 * completions instead, from TargetFall to TargetExit to Lose. Two flags, for the crystal taken and
 * the case broken, tell TearRope how the fall goes. The alarm triggers only light the sprite.
 */
#include "blocks/movement/custom_follow.h"
#include "stages/script.h"

namespace {

/// A robber on a rope is lowered past two timed laser beams to a crystal under a glass case, takes it and is
/// hauled back up. A shot at the rope drops him onto the crystal's place; after a fall he runs out through the door.
/// The script never wins: whatever kills him does, through his own death rule.
class StageRobGetCrystal final : public Component {
    static constexpr int kHangingPose = 4;
    static constexpr int kRunPose = 6;
    static constexpr int kSpreadPose = 7;
    static constexpr float kBeamSeconds = 0.5f;
    static constexpr float kFirstDescent = 3;
    static constexpr float kShortStep = 0.5f;
    static constexpr float kCaseShove = 2000;
    static constexpr Vec3 kCaseShoveFrom{1, 0, 1};
    static constexpr float kCaseShoveRadius = 5;
    static constexpr float kCaseShoveLift = 500;
    static constexpr float kTakeSeconds = 0.1f;
    /// Units a second.
    static constexpr float kFallSpeed = 9;
    static constexpr float kRunSpeed = 4.5f;
    static constexpr float kDodgeBack = 0.5f;
    static constexpr float kAwayPastDoor = 6;
    static constexpr float kAwaySeconds = 2;
    static constexpr float kDoorOpenAt = 0.75f;
    static constexpr float kDoorOpenSeconds = 1.2f;

    Ref<SceneObject> LaserA;
    Ref<SceneObject> LaserB;
    Ref<SceneObject> PointAboveLaserA;
    Ref<SceneObject> PointAboveLaserB;
    Ref<SceneObject> PointToCrystal;
    Ref<SceneObject> PointBellowA;
    Ref<SceneObject> PointBelowB;
    Ref<SceneObject> Rob;
    Ref<Animator> Target;
    Ref<RigidBody> BoxRigid;
    Ref<SceneObject> Crystal;
    Ref<SceneObject> RobHolder;
    bool IsGotCrytal = false;
    bool RopeGotTear = false;
    bool IsBoxBroke = false;
    Ref<SwitchObject> BoxGetBroke;
    Ref<SwitchObject> RopeParent;
    Ref<SceneObject> DoorObj;
    Ref<SceneObject> AlarmSprite;
    Ref<TriggerWithPlayer> LaserAlarmA;
    Ref<TriggerWithPlayer> LaserAlarmB;
    Ref<TriggerWithPlayer> BoxAlarm;
    FIELDS(LaserA, LaserB, PointAboveLaserA, PointAboveLaserB, PointToCrystal, PointBellowA, PointBelowB, Rob, Target,
           BoxRigid, Crystal, RobHolder, IsGotCrytal, RopeGotTear, IsBoxBroke, BoxGetBroke, RopeParent, DoorObj,
           AlarmSprite, LaserAlarmA, LaserAlarmB, BoxAlarm)
    OPTIONAL_FIELDS(BoxRigid)

    RoutineHandle ActiveRobCour;

    Ref<SceneObject> Robber() const { return Target->Object(); }

    void Enabled() override {
        ListenWhileEnabled(Robber()->Get<Enermy>()->OnDead, &StageRobGetCrystal::TargetDead);
        ListenWhileEnabled(TapToStart::TapOnObj, &StageRobGetCrystal::ActiveStage);
        ListenWhileEnabled(RopeParent->SwitchEvent, &StageRobGetCrystal::TearRope);
        ListenWhileEnabled(BoxGetBroke->SwitchEvent, &StageRobGetCrystal::BoxBroke);
        for (const Ref<TriggerWithPlayer> alarm : {LaserAlarmA, LaserAlarmB, BoxAlarm})
            ListenWhileEnabled(alarm->TriggerPlayer, &StageRobGetCrystal::TargetGetAlarm);
    }

    void FirstActive() override {
        Hide(AlarmSprite);
        StrikePose(Target, kSpreadPose);
        SetScaleY(LaserA, 1);
        SetScaleY(LaserB, 1);
        Hide(BoxAlarm->Object());
    }

    void ActiveStage() { ActiveRobCour = Start(ActiveRob()); }

    // A beam is full at a y scale of 1 and gone at 0.
    void Beam(Ref<SceneObject> laser, bool on, float seconds) { Tween().ScaleY(laser, on ? 1.0f : 0.0f, seconds); }

    // The point's world height is used as a local one, which agrees only while Rob's parent sits
    // at height zero, unscaled and untilted. ActiveRob does not await the tween but times it with
    // its own waits.
    TweenHandle LowerTo(Ref<SceneObject> point, float seconds, Ease ease) {
        return Tween().LocalMoveY(Rob, point->Position().y, seconds).Eased(ease);
    }

    // Waits, not tween completions, set the pace, so a changed duration needs its waits changed
    // too. With a glass case he reaches the crystal 10 s after the start, has it at 10.3 s and is
    // out at 18.3 s; without one the last two come 0.2 s sooner.
    Routine ActiveRob() {
        Beam(LaserA, false, kBeamSeconds);
        const Vec3 start = Rob->Position();
        co_await Seconds(kBeamSeconds);

        float step = kFirstDescent;
        LowerTo(PointAboveLaserA, step, Ease::OutSine);
        // Wakes 1 s before the 3 s descent ends, so the beams change while he is still coming down
        // to PointAboveLaserA.
        co_await Seconds(step - 1);

        Beam(LaserB, false, kBeamSeconds);
        step = kShortStep;
        Beam(LaserA, true, step);
        co_await Seconds(step + 2);

        Beam(LaserA, false, step);
        co_await Seconds(0.25f);
        LowerTo(PointAboveLaserB, 1.5f, Ease::OutSine);
        co_await Seconds(0.5f);
        Beam(LaserB, true, step);
        co_await Seconds(2.5f);

        Beam(LaserB, false, step);
        co_await Seconds(0.25f);
        LowerTo(PointToCrystal, 1.5f, Ease::InSine);
        co_await Seconds(1.5f);

        StrikePose(Target, kHangingPose);
        if (BoxRigid) {
            co_await Seconds(0.2f);
            BoxRigid->AddExplosionForce(kCaseShove, BoxRigid->Object()->Position() + kCaseShoveFrom, kCaseShoveRadius,
                                        kCaseShoveLift);
        }
        // Set before the crystal has reached his hand, so a rope shot from here on counts as one
        // after the theft.
        IsGotCrytal = true;
        Tween().Move(Crystal, RobHolder->Position(), kTakeSeconds).Linear();
        co_await Seconds(kTakeSeconds);

        // The tween aimed at where the holder was 0.1 s ago; this puts the crystal at its present
        // place before Follow takes over.
        Crystal->SetPosition(RobHolder->Position());
        Follow(Crystal, RobHolder);
        if (RopeGotTear) {
            TargetExit();
            co_return;
        }
        LowerTo(PointBelowB, 2, Ease::OutSine);
        Beam(LaserB, true, step);
        co_await Seconds(2.5f);

        Beam(LaserB, false, step);
        co_await Seconds(0.25f);
        LowerTo(PointBellowA, 1.5f, Ease::OutSine);
        Beam(LaserA, true, step);
        co_await Seconds(1);
        Beam(LaserB, true, step);
        co_await Seconds(1.5f);
        Beam(LaserA, false, step);
        co_await Seconds(0.25f);
        Tween().LocalMoveY(Rob, start.y, 2.5f).Eased(Ease::InSine);
        co_await Seconds(2.5f);
        // He got away with the crystal.
        Lose();
    }

    void BoxBroke() { IsBoxBroke = true; }

    void TearRope() {
        Hide(RopeParent->Object());
        ActiveRobCour.Stop();
        // He falls with the alarm zone on if he already has the crystal or the case is whole. Only
        // a broken case with the crystal not yet taken leads to the other fall, for which the
        // crystal's colliders are switched on.
        if (IsGotCrytal || !IsBoxBroke) {
            Show(BoxAlarm->Object());
            TargetFall();
            return;
        }
        SetCollidersEnabled(Crystal, true);
        TargetFall();
        const Ref<SceneObject> robber = Robber();
        Tween().LocalMoveZ(robber, robber->LocalPosition().z + kDodgeBack, 0.5f);
    }

    void TargetFall() {
        const Ref<SceneObject> robber = Robber();
        // Put directly under the stage, he is no longer moved by a tween on Rob that stopping the
        // routine left running.
        robber->SetParent(Object());
        const float distance = Distance(PointToCrystal->Position(), robber->Position());
        Tween()
            .LocalMove(robber, PointToCrystal->Position(), distance / kFallSpeed)
            .Eased(Ease::InSine)
            .OnComplete([this] { TargetExit(); });
    }

    // The turn, the run and the door are all timed by the distance. For a door 9 units away the
    // run takes 2 s and the turn 0.6 s, the door opens at 1.5 s and starts to close at 2.7 s, and
    // the stage is lost at 4 s.
    void TargetExit() {
        if (BoxRigid) BoxRigid->SetKinematic(true);
        const Ref<SceneObject> robber = Robber();
        const Vec3 door = DoorObj->Position();
        const float seconds = Distance(door, robber->Position()) / kRunSpeed;
        const Vec3 stage = ToEuler(Object()->Rotation());
        // Only the yaw comes from the direction to the door; the tilt is the stage's own, so a
        // door higher or lower than he is does not make him lean.
        const float yaw = ToEuler(LookRotation(door - robber->Position())).y;
        Tween().Rotate(robber, {stage.x, yaw, stage.z}, 0.3f * seconds);
        StrikePose(Target, kRunPose);
        Tween().Move(robber, door, seconds).Linear().OnComplete([this, robber] {
            Tween().MoveX(robber, robber->Position().x + kAwayPastDoor, kAwaySeconds).Linear().OnComplete([this] {
                Hide(AlarmSprite);
                Lose();
            });
        });
        const Ref<TweenComponent> swing = TweenOn(DoorObj);
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(kDoorOpenAt * seconds)
            .Call([swing] { swing->PlayForward(); })
            .Interval(kDoorOpenSeconds)
            .Call([swing] { swing->PlayBack(); });
    }

    void TargetGetAlarm(bool value, Ref<SceneObject>) {
        if (value) Show(AlarmSprite);
    }

    void TargetDead() {
        Show(AlarmSprite);
        // Ends a fall or run under way along with its completion, which would lead to Lose. The
        // next Kill drops the door's sequence, which is keyed to the stage.
        Tween().Kill(TransformOf(Robber()));
        Tween().Kill(this);
        // A dead robber must not go on to take the crystal and be hauled out with it, which would lose the stage
        // after it was won.
        ActiveRobCour.Stop();
    }
};

REGISTER_COMPONENT(StageRobGetCrystal)

}  // namespace
