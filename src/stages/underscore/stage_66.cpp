#include "stages/script.h"

namespace {

/// A house of two floors joined by a stairwell, with a target on each. A door sends its floor's target round to the
/// other floor; the lever drops a row of spikes from the upper floor's underside. Both must die.
class Stage_66 final : public Singleton<Stage_66> {
public:
    int TargetCount() const { return _targetCount; }
    void SetTargetCount(int count) { _targetCount = count; }

private:
    /// Where each floor's stair door lets a target out.
    static constexpr Vec3 kLowerDoor{-4.18f, 0, 1.67f};
    static constexpr Vec3 kUpperDoor{4.28f, 7.25f, 1.67f};
    /// How long a target waits in the doorway before stepping out.
    static constexpr float kDoorwayPause = 0.75f;

    Ref<Enermy> Top;
    Ref<Enermy> Down;
    Ref<SwitchObject> Level;
    Ref<SwitchObject> DoorTop;
    Ref<SwitchObject> DoorDown;
    Ref<TweenComponent> Door1;
    Ref<TweenComponent> Door2;
    Ref<TweenComponent> LevelBase;
    List<Ref<RigidBody>> Spike;
    FIELDS(Top, Down, Level, DoorTop, DoorDown, Door1, Door2, LevelBase, Spike)

    bool _moveTop = false;
    bool _moveBot = false;
    bool _activeTrap = false;
    int _targetCount = 0;

    void Enabled() override {
        // The lever works once: its handler lets go of it when it runs.
        Listen(Level->SwitchEvent, &Stage_66::DropSpike);
        ListenWhileEnabled(DoorTop->SwitchEvent, &Stage_66::OpenDoorTop);
        ListenWhileEnabled(DoorDown->SwitchEvent, &Stage_66::OpenDoorDown);
    }

    void DropSpike() {
        Level->SwitchEvent.Remove(this, &Stage_66::DropSpike);
        LevelBase->PlayForward();
        for (const Ref<RigidBody> spike : Spike) {
            if (spike) spike->SetKinematic(false);
        }
        _activeTrap = true;
    }

    /// One floor's way round to the other: along to its stair door, in through it, and out of the other floor's door
    /// to a new spot.
    struct StairWalk {
        float yawToDoor;
        float doorX;
        float secondsToDoor;
        Vec3 otherDoor;
        float yawToSpot;
        float spotX;
        float secondsToSpot;
        /// Whether spikes that have already dropped keep him at the other door.
        bool stopsForTrap;
    };

    static constexpr StairWalk kFromTop{90, 4.25f, 2, kLowerDoor, 90, -0.5f, 1, true};
    static constexpr StairWalk kFromBottom{-90, -4.12f, 1, kUpperDoor, -90, -1.25f, 1.5f, false};

    /// One leg of a walk along a local axis, after which `next` runs. Killing the walker's tweens ends the chain.
    static TweenHandle Leg(Ref<Enermy> walker, int axis, float to, float seconds, std::function<void()> next) {
        const Ref<SceneObject> body = walker->Object();
        const TweenMaker tween(*walker);
        const TweenHandle leg = axis == 0 ? tween.LocalMoveX(body, to, seconds) : tween.LocalMoveZ(body, to, seconds);
        return leg.Linear().OnComplete(std::move(next));
    }

    static void Turn(Ref<Enermy> walker, float yaw) { walker->Object()->SetLocalAngles({0, yaw, 0}); }

    void OpenDoorTop() {
        if (std::exchange(_moveTop, true)) return;
        Door1->PlayForward();
        if (!Top->IsDead()) TakeStairs(Top, kFromTop, Door1, Door2);
    }

    void OpenDoorDown() {
        if (std::exchange(_moveBot, true)) return;
        Door2->PlayForward();
        if (!Down->IsDead()) TakeStairs(Down, kFromBottom, Door2, Door1);
    }

    void TakeStairs(Ref<Enermy> walker, const StairWalk& walk, Ref<TweenComponent> near, Ref<TweenComponent> far) {
        Turn(walker, walk.yawToDoor);
        walker->RunAnimation();
        Leg(walker, 0, walk.doorX, walk.secondsToDoor, [=, this] {
            Turn(walker, 0);
            near->SetDelay(0.25f);
            near->PlayBack();
            Leg(walker, 2, 1.65f, 0.5f, [=, this] {
                walker->IdleAnimation();
                Turn(walker, 180);
                walker->Object()->SetLocalPosition(walk.otherDoor);
                far->PlayForward();
                // Caught in the doorway by the spikes' fall, he stays there.
                if (walk.stopsForTrap && _activeTrap) return;
                // The pause has no key: a death during it does not stop what follows.
                Tween().DelayedCall(kDoorwayPause, [=] {
                    walker->RunAnimation();
                    Leg(walker, 2, -1, 0.5f, [=] {
                        Turn(walker, walk.yawToSpot);
                        Leg(walker, 0, walk.spotX, walk.secondsToSpot, [=] {
                            walker->IdleAnimation();
                            Turn(walker, 180);
                            far->PlayBack();
                        });
                    });
                });
            });
        }).Delayed(0.25f);
    }
};

/// One of the two targets: his death counts, and the second death wins.
class Stage_66_Enemy final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (IsDead() || !IsHurtObject(other->Object())) return;
        SetIsDead(true);
        const Ref<Stage_66> stage = Stage_66::Instance();
        stage->SetTargetCount(stage->TargetCount() + 1);
        if (stage->TargetCount() >= 2) WinAfter(Ref<Component>(Id()), kEndDelay);
        GoLimp();
        SpillBloodAtHip(Object());
        Tween().Kill(TransformOf(Object()));
    }
};

REGISTER_COMPONENT(Stage_66)
REGISTER_COMPONENT(Stage_66_Enemy)

}  // namespace
