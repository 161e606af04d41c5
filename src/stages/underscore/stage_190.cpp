#include "stages/script.h"

namespace {

/// The villain in the loft. The second charge going off close by kills him, and the stage is won 2.5 s later.
class Stage_190_Enemy final : public Enermy {
public:
    void ManualDead() {
        ManualCallDead();
        SpillBloodAtHip(Object());
        GoLimp();
        WinAfter(this, kWinDelay);
    }

private:
    static constexpr float kWinDelay = 2.5f;
};

/// Two charges hang over a platform that a switch slides 5 to the right and back. A charge that lands on it goes off
/// at once if it is the quick one, and otherwise rides it, unless it lands right of the platform's middle. The second
/// charge going off within 3 of the villain kills him; the trapdoor under him brings him down towards it.
class Stage_190 final : public Singleton<Stage_190> {
public:
    void Explode(bool, Ref<SceneObject> charge) {
        GoOff(charge);
        DetachFromRopes(Tnt1);
    }

    void Explode2(bool, Ref<SceneObject> charge) {
        GoOff(charge);
        DetachFromRopes(Tnt2);
        if (DistanceBetween(charge, Enemy) < kKillRadius) Enemy->Get<Stage_190_Enemy>()->ManualDead();
    }

private:
    static constexpr int kShots = 6;
    static constexpr float kSlideBy = 5;
    static constexpr float kSlideSeconds = 0.5f;
    static constexpr float kDropToY = -2;
    static constexpr float kDropSeconds = 0.4f;
    static constexpr float kKillRadius = 3;

    Ref<SwitchObject> FSwitch;
    Ref<SwitchObject> Floor;
    /// The platform switch's own movement.
    Ref<TweenComponent> Switch;
    Ref<SceneObject> Enemy;
    Ref<SceneObject> Platform;
    Ref<SwitchObject> FRope1;
    Ref<SwitchObject> FRope2;
    Ref<SwitchObject> Tnt1;
    Ref<SwitchObject> Tnt2;
    FIELDS(FSwitch, Floor, Switch, Enemy, Platform, FRope1, FRope2, Tnt1, Tnt2)

    bool _moveRight = false;
    bool IsDropEnemy = false;
    int CurrentSwitchTime = 0;

    void Enabled() override {
        SetShots(kShots);
        ListenWhileEnabled(FSwitch->SwitchEvent, &Stage_190::Slide);
        ListenWhileEnabled(Floor->SwitchEvent, &Stage_190::Drop);
        ListenWhileEnabled(FRope1->SwitchEvent, &Stage_190::CutRope);
        ListenWhileEnabled(FRope2->SwitchEvent, &Stage_190::CutRope2);
        ListenWhileEnabled(Tnt1->SwitchEvent, &Stage_190::Explode);
        ListenWhileEnabled(Tnt2->SwitchEvent, &Stage_190::Explode2);
    }

    void Slide() {
        ++CurrentSwitchTime;
        if (CurrentSwitchTime == 1) {
            if (FRope2->Object()->IsActive()) HintIndicator::ShowAimByIndex(2);
        } else if (CurrentSwitchTime == 2 && !IsDropEnemy) {
            HintIndicator::ShowAimByIndex(4);
        }
        const bool back = _moveRight;
        _moveRight = !_moveRight;
        if (back) {
            Switch->PlayBack();
        } else {
            Switch->PlayForward();
        }
        const float by = back ? -kSlideBy : kSlideBy;
        Tween().LocalMoveX(Platform, Platform->LocalPosition().x + by, kSlideSeconds).Linear();
    }

    void Drop() {
        IsDropEnemy = true;
        Tween().LocalMoveY(Enemy, kDropToY, kDropSeconds).Linear();
        if (CurrentSwitchTime >= 2 && !FRope2->Object()->IsActive()) HintIndicator::ShowAimByIndex(5);
    }

    void CutRope() { WeighDown(Tnt1->Get<RigidBody>()); }

    void CutRope2() {
        if (CurrentSwitchTime == 1 && Tnt2->Object()->IsActive()) HintIndicator::ShowAimByIndex(3);
        WeighDown(Tnt2->Get<RigidBody>());
    }

    // A charge that has gone off has lost its hold on the ropes already: `WeighDown` skips what is gone, so a later
    // shot at its rope finds nothing to let go of.
    static void GoOff(Ref<SceneObject> charge) { BlowUp(charge, kAboveAndInFront); }
};

/// A charge over the platform: what it does when it lands there.
class Stage_190_Tnt final : public Component {
    /// Goes off as it touches the platform.
    bool Sub = false;
    FIELDS(Sub)

    void CollisionEnter(const Collision& collision) override {
        if (collision.object->Name().find("Platform") == std::string::npos) return;
        const Ref<Stage_190> stage = Stage_190::Instance();
        if (Sub) return stage->Explode(true, Object());
        if (Object()->Position().x <= collision.object->Position().x) {
            Object()->SetParent(collision.object);
        } else {
            stage->Explode2(true, Object());
        }
    }
};

REGISTER_COMPONENT(Stage_190_Enemy)
REGISTER_COMPONENT(Stage_190)
REGISTER_COMPONENT(Stage_190_Tnt)

}  // namespace
