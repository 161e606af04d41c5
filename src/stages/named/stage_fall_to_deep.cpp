#include "stages/script.h"

namespace {

/// Two villains over a deep drop: one holds the rope that the other hangs from, beside a tower with a TNT on top.
/// Shooting the tower tips the TNT off; if it lands by the villain at the edge, a shot at it blows him into the drop,
/// takes the hanging one with him and wins. Gone off anywhere else, it only bursts the tower. Cutting the rope drops
/// the hanging one and frees the other's hands. The dog comes out of its house and goes back in, for fun.
class StageFallToDeep final : public Component {
    static constexpr int kHoldingPose = 4;
    static constexpr int kFreedPose = 3;
    static constexpr Vec3 kTowerPush{-100, 100, -500};
    static constexpr Vec3 kBlastBelowAndBehind{0, -3, 3};
    static constexpr float kBlastForce = 1500;
    static constexpr float kBlastRadius = 13;

    Ref<Animator> Target1;
    Ref<Animator> Target2;
    Ref<SwitchObject> TNTSwitch;
    Ref<SwitchObject> Tower;
    Ref<SwitchObject> DogHouse;
    Ref<SwitchObject> Dog;
    Ref<TriggerWithPlayer> TriggerTNT;
    Ref<SwitchObject> RopParent;
    Ref<SceneObject> PinConstraint;
    bool TNTComRightPoint = false;
    bool DogComeOut = false;
    FIELDS(Target1, Target2, TNTSwitch, Tower, DogHouse, Dog, TriggerTNT, RopParent, PinConstraint)

    void Enabled() override {
        ListenWhileEnabled(TNTSwitch->SwitchEvent, &StageFallToDeep::TNTExplose);
        ListenWhileEnabled(Tower->SwitchEvent, &StageFallToDeep::TowerBreak);
        ListenWhileEnabled(DogHouse->SwitchEvent, &StageFallToDeep::DogHouseTrigger);
        ListenWhileEnabled(Dog->SwitchEvent, &StageFallToDeep::DogHouseTrigger);
        ListenWhileEnabled(RopParent->SwitchEvent, &StageFallToDeep::TearRope);
        ListenWhileEnabled(TriggerTNT->TriggerPlayer, &StageFallToDeep::TNTComeRightPoint);
    }

    void FirstActive() override { StrikePose(Target1, kHoldingPose); }

    void TowerBreak() {
        if (!TNTSwitch) return;
        const Ref<RigidBody> tnt = TNTSwitch->Object()->Get<RigidBody>();
        tnt->SetKinematic(false);
        tnt->AddForce(kTowerPush);
    }

    // Leaving the zone counts as well: once the TNT has been by him, it is in reach.
    void TNTComeRightPoint() {
        TNTComRightPoint = true;
        HintIndicator::ShowAimByIndex(2);
    }

    void TNTExplose(bool, Ref<SceneObject> tnt) {
        // The crate goes with its blast, wherever it is.
        BlowUp(tnt);
        if (!TNTComRightPoint) {
            if (Tower) BurstOrExplode(Tower);
            return;
        }
        Destroy(PinConstraint);
        const Ref<SceneObject> first = Target1->Object();
        first->Get<Enermy>()->GameClear(false);
        BlowAway(first, kBlastForce, first->Position() + kBlastBelowAndBehind, kBlastRadius);
        if (RopParent->Object()->IsActive()) Target2->Object()->Get<Enermy>()->GameClear(false);
        RopParent->Object()->SetActive(false);
        WinAfter(this, 2);
    }

    void TearRope() {
        RopParent->Object()->SetActive(false);
        Target2->Object()->Get<Enermy>()->GameClear(false);
        StrikePose(Target1, kFreedPose);
        if (PinConstraint) Destroy(PinConstraint);
    }

    void DogHouseTrigger() {
        const Ref<SceneObject> dog = Dog->Object();
        const Ref<Animator> animator = AnimatorOf(dog);
        animator->SetBool("isWalking", true);
        if (!DogComeOut) {
            Tween().ShakePosition(DogHouse->Object(), 0.1f, 0.05f, 30, 90, true);
            Tween().LocalMoveX(dog, dog->LocalPosition().x + 3, 1.5f).Eased(Ease::Linear);
            After(0.5f, [animator] { animator->SetBool("isWalking", false); });
        } else {
            Tween().LocalRotate(dog, dog->LocalAngles() + Vec3{0, -180, 0}, 0.9f).Eased(Ease::Linear);
            Tween().LocalMoveX(dog, dog->LocalPosition().x - 2.5f, 1.5f).Eased(Ease::Linear);
        }
        DogComeOut = !DogComeOut;
    }
};

REGISTER_COMPONENT(StageFallToDeep)

}  // namespace
