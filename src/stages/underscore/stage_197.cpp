#include "stages/script.h"

namespace {

/// A charge hangs under a balloon that rises from the first tap. Cutting the string stops the balloon and lets the
/// charge fall; set off near the first axe, the charge knocks both axes down. The first door is the villain's way out.
class Stage_197 final : public Component {
    /// How near the first axe the blast must be to knock the axes down.
    static constexpr float kAxeReach = 5;
    static constexpr float kAxeTurn = 90;
    static constexpr float kAxeTurnSeconds = 0.25f;
    static constexpr float kChargeHintDelay = 0.75f;
    static constexpr int kChargeHint = 3;
    /// His way out: along the floor to the door, through it and away, then the stage is lost.
    static constexpr float kBeforeEscape = 0.25f;
    static constexpr float kDoorX = 3.7f;
    static constexpr float kToDoorSeconds = 1.85f;
    static constexpr float kThroughDoor = 6;
    static constexpr float kThroughDoorSeconds = 1.5f;
    static constexpr float kLoseDelay = 2;

    Ref<SwitchObject> FRope;
    Ref<TweenComponent> Ballon;
    Ref<SwitchObject> Tnt;
    Ref<RigidBody> Axe1, Axe2;
    Ref<SwitchObject> FDoor, FDoor2;
    Ref<TweenComponent> Door, Door2;
    Vec3 Force;
    Ref<Enermy> Enemy;
    /// The balloon's burst.
    Ref<Animator> BA;
    Ref<RopeLine> Rope;
    FIELDS(FRope, Ballon, Tnt, Axe1, Axe2, FDoor, FDoor2, Door, Door2, Force, Enemy, BA, Rope)

    void Enabled() override {
        ListenWhileEnabled(FRope->SwitchEvent, &Stage_197::CutRope);
        ListenWhileEnabled(Tnt->SwitchEvent, &Stage_197::Explose);
        ListenWhileEnabled(TapToStart::TapOnObj, &Stage_197::Fly);
        ListenWhileEnabled(FDoor->SwitchEvent, &Stage_197::OpenDoor);
        ListenWhileEnabled(FDoor2->SwitchEvent, &Stage_197::OpenDoor2);
    }

    void Fly() { Ballon->PlayForward(); }

    void CutRope() {
        Ballon->SetEnabled(false);
        BA->SetEnabled(true);
        Rope->Attachment(0)->SetEnabled(false);
        // The rope no longer pulls the charge, and lies loose on nothing.
        if (const Ref<RopeLink> link = Tnt->Get<RopeLink>()) link->SetIgnoresRopes(true);
        if (const Ref<RopeCollider> collider = Tnt->Get<RopeCollider>()) collider->SetPhase(0);
        if (IsActive(Tnt)) ShowHintAfter(this, kChargeHintDelay, kChargeHint);
    }

    void Explose(bool, Ref<SceneObject> charge) {
        Rope->Attachment(1)->SetEnabled(false);
        if (const Ref<SceneObject> child = charge->Child(0)) {
            if (const Ref<RopeCollider> collider = child->Get<RopeCollider>()) DestroyComponent(collider);
            if (const Ref<RopeLink> link = child->Get<RopeLink>()) DestroyComponent(link);
        }
        SetCollidersEnabled(SpawnBlast(charge->Position() + kAboveAndInFront, Object()), false);
        if (DistanceBetween(charge, Axe1) <= kAxeReach) {
            for (const Ref<RigidBody> axe : {Axe1, Axe2}) {
                axe->SetKinematic(false);
                axe->AddForce(Force);
            }
            const Vec3 angles = Axe1->Object()->Angles();
            Tween().Rotate(Axe1, {angles.x + kAxeTurn, angles.y, angles.z}, kAxeTurnSeconds);
        }
        SetCollidersEnabled(charge, false);
        Hide(charge);
    }

    void OpenDoor() {
        Door->PlayForward();
        After(kBeforeEscape, [this] {
            // A dead man's animator is off.
            if (AnimatorOf(Enemy)->IsEnabled()) RunToDoor();
        });
    }

    void RunToDoor() {
        Face(Enemy, 90);
        Enemy->RunAnimation();
        Tween().LocalMoveX(Enemy, kDoorX, kToDoorSeconds).Linear().OnComplete([this] { RunThroughDoor(); });
    }

    void RunThroughDoor() {
        Face(Enemy, 0);
        const float beyond = Enemy->Object()->Position().z + kThroughDoor;
        Tween().MoveZ(Enemy, beyond, kThroughDoorSeconds).Linear().OnComplete([this] {
            Enemy->IdleAnimation();
            Door->PlayBack();
            Invoke(this, kLoseDelay, [] { Lose(); });
        });
    }

    void OpenDoor2() { Door2->PlayForward(); }
};

REGISTER_COMPONENT(Stage_197)

}  // namespace
