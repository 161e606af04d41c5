#include "stages/script.h"

namespace {

/// A sandbag hangs by a rope near the villain, and a barrier closes the road to the right, with a barrel behind it.
/// Shot, the rope drops the bag and sends him running: to the left, or to the right if the barrier has gone, over a
/// cracked floor. Shot out under him, the floor drops him to his death.
class StageI99 final : public Component {
    static constexpr float kHeavy = 50;
    static constexpr float kRunSpeed = 3;
    /// A bag that has sunk below this is pinned where it is.
    static constexpr float kPinBelow = 1.46f;

    Ref<SwitchObject> RopeParent;
    Ref<SwitchObject> StopperObj;
    Ref<SwitchObject> FloorObj;
    Ref<RigidBody> HangleObj;
    Ref<RigidBody> RightBarrel;
    /// The friction that lets the barrel roll, which is all that this game's physics materials hold.
    float RollPhysic = 0.05f;
    Ref<TriggerWithPlayer> StoppBarrel;
    Ref<TriggerWithPlayer> TriggerTarget;
    Ref<SceneObject> PathToLeft;
    Ref<SceneObject> PathToRight;
    Ref<ObjectMovement> Target;
    FIELDS(RopeParent, StopperObj, FloorObj, HangleObj, RightBarrel, RollPhysic, StoppBarrel, TriggerTarget, PathToLeft,
           PathToRight, Target)

    bool IsStopperBroke = false;
    bool IsRopeBreak = false;
    bool IsFloorBroke = false;
    bool TargetWasOnFloor = false;

    void Enabled() override {
        ListenWhileEnabled(StopperObj->SwitchEvent, &StageI99::BreakStopper);
        ListenWhileEnabled(StoppBarrel->TriggerPlayer, &StageI99::BarrelFallToTrigger);
        ListenWhileEnabled(TriggerTarget->TriggerPlayer, &StageI99::TargetOnFloor);
        ListenWhileEnabled(FloorObj->SwitchEvent, &StageI99::FloorBroke);
        ListenWhileEnabled(RopeParent->SwitchEvent, &StageI99::TearRope);
    }

    void TearRope() {
        HangleObj->SetMass(kHeavy);
        if (!HangleObj->Object()->Children().empty()) HangleObj->Object()->Children().front()->SetActive(true);
        Target->SetPathManual(IsStopperBroke ? PathToRight : PathToLeft, kRunSpeed);
        Target->MovePathManual();
        Target->Get<Enermy>()->RunAnimation();
        IsRopeBreak = true;
        RopeParent->Object()->SetActive(false);
    }

    void BreakStopper() {
        IsStopperBroke = true;
        if (!IsRopeBreak) return;
        if (const Ref<Collider> collider = RightBarrel->Object()->Get<Collider>()) collider->SetFriction(RollPhysic);
        if (HangleObj->Object()->LocalPosition().y < kPinBelow) HangleObj->SetKinematic(true);
    }

    void BarrelFallToTrigger(bool, Ref<SceneObject> barrel) {
        StoppBarrel->Object()->SetActive(false);
        if (const Ref<RigidBody> body = barrel->Get<RigidBody>()) body->SetKinematic(true);
    }

    void TargetOnFloor(bool, Ref<SceneObject> other) {
        if (IsFloorBroke) {
            Target->StopMove();
        } else if (other->Name().find("Enemy") != std::string::npos) {
            TargetWasOnFloor = true;
        }
    }

    void FloorBroke() {
        IsFloorBroke = true;
        if (TargetWasOnFloor) Target->Get<Enermy>()->GameClear(false);
    }
};

REGISTER_COMPONENT(StageI99)

}  // namespace
