/*
 * Two chains of timed calls and path arrivals compete for the warden: one sends him up to the
 * noise, the other after the prisoner. The flags carry the outcome between them, since each
 * delayed step looks at the state when it fires and not when it was scheduled. Movement goes
 * through arrival handlers on the two movers, which have to be cleared before a new path is given,
 * or an old arrival would run again. Both the prisoner's exit and his capture end in a loss; his
 * death cancels the calls keyed to this component.
 */
#include "stages/script.h"

namespace {

/// A prisoner in his cell and a warden at his desk. The cassette player upstairs draws the warden up to it; the lock
/// lets the prisoner out, and unless the warden is on his way up he runs over and marches him back. Let out, the
/// prisoner waits a moment by the exit and then runs through it. The spike falls when its holder is shot.
class StagePrisonEscape final : public Component {
    /// The warden's poses.
    enum Pose { kWalk = 2, kStand = 3, kSeated = 5, kRun = 6 };

    static constexpr float kShakeSeconds = 0.1f;
    static constexpr float kShakeStrength = 0.05f;
    static constexpr int kShakeVibrato = 30;
    static constexpr float kShakeRandomness = 90;
    static constexpr float kBlinkSeconds = 0.5f;
    static constexpr float kMarkLead = 0.6f;
    static constexpr float kWardenSetsOff = 1;
    static constexpr float kWardenUpSpeed = 2.3f;
    static constexpr float kWardenTurnsBack = 0.3f;
    static constexpr float kCellDoorSeconds = 0.5f;
    static constexpr float kPrisonerSpeed = 2.5f;
    static constexpr float kPrisonerWaits = 1;
    static constexpr float kExitDoorOpenFor = 1.5f;
    static constexpr float kFirstAlarm = 0.8f;
    static constexpr float kSecondAlarm = 1.8f;
    static constexpr float kCatchSpeed = 3.5f;
    static constexpr float kWardenDownSpeed = 2;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kMarchBy = 6.5f;
    static constexpr float kMarchSeconds = 3;
    static constexpr Vec3 kMarkBig{1.4f, 1.3f, 1.3f};
    static constexpr Vec3 kMarkSettled{1.1f, 1, 1};
    static constexpr float kMarkGrows = 0.2f;
    static constexpr float kMarkSettles = 0.1f;
    static constexpr float kMarkStays = 1;

    Ref<SwitchObject> CatsetSwitch;
    Ref<SwitchObject> LockSwitch;
    Ref<Animator> Warden;
    Ref<Animator> Target;
    Ref<TriggerWithPlayer> TriggerWardenGoToFloor2;
    Ref<TriggerWithPlayer> TriggerPrisonerGetOnFloor;
    Ref<SceneObject> BarkSprite;
    Ref<SceneObject> DoorExit;
    Ref<SceneObject> PathWardenToFloor;
    Ref<SceneObject> DangerourMark;
    Ref<SceneObject> PathCatchPrisioner;
    Ref<SceneObject> PathWardenGoDown;
    Ref<SceneObject> PrisonDoor;
    Ref<SceneObject> PathPrisonerOut;
    Ref<SceneObject> PathPrisionerExit;
    Ref<SwitchObject> DropSpike;
    Ref<RigidBody> SpikeRigid;
    FIELDS(CatsetSwitch, LockSwitch, Warden, Target, TriggerWardenGoToFloor2, TriggerPrisonerGetOnFloor, BarkSprite,
           DoorExit, PathWardenToFloor, DangerourMark, PathCatchPrisioner, PathWardenGoDown, PrisonDoor,
           PathPrisonerOut, PathPrisionerExit, DropSpike, SpikeRigid)

    bool IsGotPrisioner = false;
    /// Swapped by every arrival on the stairs, up or down.
    bool IsWardenGoingUp = false;
    // Set when he passes the stairs trigger on the way up and cleared when he reaches the cassette
    // player. While it is set, the second alarm leaves him to finish the climb.
    bool IsWardenMoving = false;
    // Set by the broken lock and not cleared here, so an arrival at the cassette player can tell
    // that he is already needed below.
    bool PrisonerWarEscape = false;
    // Lets only one descent begin, as both the arrival upstairs and the second alarm can ask for
    // it.
    bool WardenAlreadyMoveDown = false;

    Ref<ObjectMovement> WardenMovement() const { return Warden->Object()->Get<ObjectMovement>(); }
    Ref<ObjectMovement> PrisonerMovement() const { return Target->Object()->Get<ObjectMovement>(); }
    Ref<Enermy> Prisoner() const { return Target->Object()->Get<Enermy>(); }

    void Enabled() override {
        ListenWhileEnabled(CatsetSwitch->SwitchEvent, &StagePrisonEscape::CassetteGetShot);
        ListenWhileEnabled(LockSwitch->SwitchEvent, &StagePrisonEscape::LockGotBroke);
        ListenWhileEnabled(TriggerWardenGoToFloor2->TriggerPlayer, &StagePrisonEscape::WardenOnTheFloor);
        ListenWhileEnabled(DropSpike->SwitchEvent, &StagePrisonEscape::DroppedSpike);
        ListenWhileEnabled(Prisoner()->OnDead, &StagePrisonEscape::TargetDead);
    }

    void FirstActive() override {
        WardenAlreadyMoveDown = false;
        BarkSprite->SetActive(false);
        DangerourMark->SetLocalScale(Vec3{0});
        StrikePose(Warden, kSeated);
    }

    void CassetteGetShot() {
        Tween().ShakePosition(CatsetSwitch->Object(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness);
        // Blinks without end, half a second on and half off; being keyed, it stops with the other
        // keyed tweens when the prisoner dies.
        Tween()
            .Sequence()
            .Keyed(this)
            .Call([this] { BarkSprite->SetActive(true); })
            .Interval(kBlinkSeconds)
            .Call([this] { BarkSprite->SetActive(false); })
            .Interval(kBlinkSeconds)
            .Looped(-1);
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(kMarkLead)
            .Call([this] { ShowDangeMark(); })
            .Interval(kWardenSetsOff)
            .Call([this] {
                // This runs 1.6 seconds after the shot, when the chase may have begun. With the
                // lock broken 0.5 seconds before the shot, the chase starts 1.3 seconds after it,
                // and going upstairs now would call him off it.
                if (IsGotPrisioner) return;
                StrikePose(Warden, kWalk);
                SendAlong(Warden->Object(), PathWardenToFloor, kWardenUpSpeed);
                WardenMovement()->MoveDone.Add(this, [this] { WardenAtCassette(); });
            });
    }

    void WardenAtCassette() {
        StrikePose(Warden, kStand);
        // Covers a lock broken while he was climbing. If it is still whole, he stays up here until
        // the second alarm sends him down.
        if (PrisonerWarEscape) Tween().DelayedCall(kWardenTurnsBack, [this] { WardenMoveDown(); });
        WardenMovement()->ResetMoveDoneEvent();
        IsWardenMoving = false;
    }

    void LockGotBroke() {
        Tween().LocalRotate(PrisonDoor, PrisonDoor->LocalAngles() + Vec3{0, 90, 0}, kCellDoorSeconds).Linear();
        PrisonerWarEscape = true;
        SendAlong(Target->Object(), PathPrisonerOut, kPrisonerSpeed);
        Prisoner()->RunStaticAnimation();
        PrisonerMovement()->MoveDone.Add(this, [this] { PrisonerAtExit(); });

        // The warden's place is read afresh at each alarm. At 1.8 seconds he gives chase if he has
        // not passed the stairs trigger, and comes down if he stands upstairs. If he is still
        // climbing, nothing happens here, because his arrival sends him down.
        Tween()
            .Sequence()
            .InsertCall(kFirstAlarm,
                        [this] {
                            if (!IsWardenGoingUp) ShowDangeMark();
                        })
            .InsertCall(kSecondAlarm, [this] {
                if (!IsWardenGoingUp) {
                    GoForPrisoner();
                } else if (!IsWardenMoving) {
                    WardenMoveDown();
                }
            });
    }

    void PrisonerAtExit() {
        // Cleared before the second path is started; otherwise its end would call this method
        // again as well as end the stage.
        PrisonerMovement()->ResetMoveDoneEvent();
        Tween()
            .Sequence()
            .Keyed(this)
            .Interval(kPrisonerWaits)
            .Call([this] {
                PlayTweenOn(DoorExit);
                SendAlong(Target->Object(), PathPrisionerExit, kPrisonerSpeed);
                Prisoner()->RunStaticAnimation();
                PrisonerMovement()->MoveDone.Add(this, [] { GameOver(); });
            })
            .Interval(kExitDoorOpenFor)
            .Call([this] { TweenOn(DoorExit)->PlayBack(); });
    }

    void GoForPrisoner() {
        ShowDangeMark();
        // Stops a departure for the cassette player that is still waiting in its sequence.
        IsGotPrisioner = true;
        StrikePose(Warden, kRun);
        SendWarden(PathCatchPrisioner, kCatchSpeed, [this] { WardenCatchPrisioner(); });
    }

    /// Drops whatever he was to do on arrival, stops him where he is, and sends him along the path instead.
    void SendWarden(Ref<SceneObject> path, float speed, std::function<void()> arrived) {
        const Ref<ObjectMovement> movement = WardenMovement();
        // He may be called away while walking to the stairs, with the arrival upstairs still
        // registered. Left there, it would fire at the end of the new path and put him in the
        // wrong pose.
        movement->ResetMoveDoneEvent();
        movement->StopMove();
        SendAlong(Warden->Object(), path, speed);
        movement->MoveDone.Add(this, std::move(arrived));
    }

    void WardenOnTheFloor(bool value, Ref<SceneObject>) {
        // Only entering counts, since leaving would flip the direction back at once. The first
        // entry marks him as going up, the next as down.
        if (!value) return;
        IsWardenGoingUp = !IsWardenGoingUp;
        if (IsWardenGoingUp) IsWardenMoving = true;
    }

    void WardenMoveDown() {
        if (WardenAlreadyMoveDown) return;
        WardenAlreadyMoveDown = true;
        StrikePose(Warden, kWalk);
        SendWarden(PathWardenGoDown, kWardenDownSpeed, [this] { StrikePose(Warden, kStand); });
    }

    void WardenCatchPrisioner() {
        PrisonerMovement()->StopMove();
        Prisoner()->WalkSAnimation();
        const Ref<SceneObject> prisoner = Target->Object();
        Tween().LocalRotate(prisoner, {0, -90, 0}, kTurnSeconds);
        // Both are moved by the same 6.5 local units in the same 3 seconds, so the distance
        // between them holds during the march. The loss waits for the warden's tween to end.
        Tween().LocalMoveX(prisoner, prisoner->LocalPosition().x - kMarchBy, kMarchSeconds).Linear();
        StrikePose(Warden, kWalk);
        const Ref<SceneObject> warden = Warden->Object();
        Tween().LocalMoveX(warden, warden->LocalPosition().x - kMarchBy, kMarchSeconds).Linear().OnComplete([] {
            GameOver();
        });
    }

    static void GameOver() { Lose(); }

    void ShowDangeMark() {
        Tween()
            .Sequence()
            .Append(Tween().Scale(DangerourMark, kMarkBig, kMarkGrows).Linear())
            .Append(Tween().Scale(DangerourMark, kMarkSettled, kMarkSettles).Linear());
        // The count runs from the start of the growth: the mark takes 0.3 seconds to grow and
        // settle, then shows for another 0.7.
        Tween().DelayedCall(kMarkStays, [this] { DangerourMark->SetActive(false); }).Keyed(this);
    }

    void DroppedSpike() { SpikeRigid->SetKinematic(false); }

    void TargetDead() {
        // Drops the keyed calls still pending, such as the warden's departure and the prisoner's
        // run through the exit door. Movement along a path is stopped separately.
        Tween().Kill(this);
        PrisonerMovement()->StopMove();
    }
};

REGISTER_COMPONENT(StagePrisonEscape)

}  // namespace
