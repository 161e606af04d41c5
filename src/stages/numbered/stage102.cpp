#include "stages/shared/leg_walker.h"

namespace {

constexpr int kStandingPose = 2;

/// A zone that a barrel blocks for good once it falls in.
class BlockCheck102 final : public Component {
public:
    bool IsBlock = false;

private:
    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->NameContains("barrel")) IsBlock = true;
    }
};

/// An officer who walks his legs. The end of his first leg and the pause after it is the arrest that he raises.
class Police102 final : public LegWalker {
public:
    Event<> OnArrest;

    void StartMove(int step) { StartLeg(step); }

private:
    void Enabled() override {
        LegWalker::Enabled();
        ListenWhileEnabled(Enermy::Dead, &Police102::Enermy_Dead);
    }

    void MovementComp_MoveDone() override {
        StrikePose(Object(), kStandingPose);
        Start(UpdatePathCourotine(PauseAfterLeg()));
    }

    void Enermy_Dead() { StopRoutines(); }

    Routine UpdatePathCourotine(float delay) {
        co_await Seconds(delay);
        ++_step;
        if (_step == 1) OnArrest();
        StartLeg(_step);
    }
};

/// The target on the run. Leg 0 is his first dash; legs 1 and 2 lead out through the door, which opens as leg 2
/// starts; leg 3 is the side way, taken if a barrel blocks the door's way by the end of leg 0, where he hides until
/// the officer he watches arrives; leg 4 takes him away from there. Getting away by either way loses.
class Enemy102 final : public LegWalker {
public:
    void StartMove(int step) { StartLeg(step); }

private:
    enum Leg { FirstRun, ToDoor, ThroughDoor, SideWay, AwayFromSideWay };
    static constexpr float kDoorOpenYaw = 100;
    static constexpr float kDoorSeconds = 0.2f;
    static constexpr float kDoorOpenSeconds = 1;

    Ref<BlockCheck102> _block;
    Ref<SceneObject> _door;
    Ref<Police102> _police;
    FIELDS(_block, _door, _police)

    void Enabled() override {
        LegWalker::Enabled();
        ListenWhileEnabled(_police->OnArrest, &Enemy102::Police_OnArrest);
        ListenWhileEnabled(Enermy::Dead, &Enemy102::Enermy_Dead);
    }

    void MovementComp_MoveDone() override {
        StrikePose(Object(), kStandingPose);
        switch (_step) {
            case FirstRun:
                // A blocked way uses the pause of leg 2, and goes on with the side way.
                if (_block->IsBlock) _step = ThroughDoor;
                Start(UpdatePathCourotine(PauseAfterLeg()));
                break;
            case ThroughDoor:
            case AwayFromSideWay: Lose(); break;
            case SideWay: break;
            default: Start(UpdatePathCourotine(PauseAfterLeg())); break;
        }
    }

    void Police_OnArrest() {
        if (_step == SideWay) StartMove(AwayFromSideWay);
    }

    void Enermy_Dead() { StopRoutines(); }

    Routine UpdatePathCourotine(float delay) {
        co_await Seconds(delay);
        ++_step;
        if (_step == ThroughDoor) {
            Tween().Rotate(_door, {0, kDoorOpenYaw, 0}, kDoorSeconds).OnComplete([this] {
                Tween().Rotate(_door, {0, 0, 0}, kDoorSeconds).Delayed(kDoorOpenSeconds);
            });
        }
        StartLeg(_step);
    }
};

/// Nothing stirs until the gun is shot: it jumps, the alarm goes up, the target flees and the police come after him.
class Stage102 final : public Component {
    static constexpr Vec3 kGunKick{0, 4300, 0};
    static constexpr float kMarkLead = 0.3f;
    static constexpr float kPoliceLag = 1;

    Ref<SwitchObject> _gun;
    Ref<Police102> _police1;
    Ref<Police102> _police2;
    Ref<Enemy102> _enemy;
    Ref<SceneObject> _dangerousMark;
    FIELDS(_gun, _police1, _police2, _enemy, _dangerousMark)

    void Enabled() override { ListenWhileEnabled(_gun->SwitchEvent, &Stage102::Gun_SwitchEvent); }

    void Gun_SwitchEvent(bool, Ref<SceneObject> gun) {
        gun->SetParent(Object());
        const Ref<RigidBody> body = gun->Get<RigidBody>();
        body->SetKinematic(false);
        body->AddForce(kGunKick);
        PopAlertMark(this, _dangerousMark, kMarkLead)
            .Call([this] { _enemy->StartMove(0); })
            .Interval(kPoliceLag)
            .Call([this] {
                _police1->StartMove(0);
                _police2->StartMove(0);
            });
    }
};

REGISTER_COMPONENT(BlockCheck102)
REGISTER_COMPONENT(Police102)
REGISTER_COMPONENT(Enemy102)
REGISTER_COMPONENT(Stage102)

}  // namespace
