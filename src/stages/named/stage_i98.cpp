#include "blocks/props/conveyor.h"
#include "stages/script.h"

namespace {

/// A charge rides a conveyor. Where it comes to the spring, the spring throws it high and catches it again, a second
/// later and as often as it comes back. The stick turns the belt round, the leash holds the charge until it is shot
/// away, and a shot at the charge blows it up where it is.
class StageI98 final : public Component {
    static constexpr float kRearmSeconds = 1;
    static constexpr float kTurnSeconds = 0.5f;
    static constexpr float kSquash = 0.5f;
    static constexpr float kSquashSeconds = 0.1f;
    static constexpr float kJumpHeight = 7.5f;
    static constexpr float kJumpSeconds = 1.5f;
    static constexpr int kChargeStep = 4;
    static constexpr Vec3 kBlastOffset{0, 0, -0.5f};

    Ref<SwitchObject> SwitchStick;
    Ref<SwitchObject> TNTObj;
    Ref<SceneObject> RotateStick;
    Ref<::Conveyor> Conveyor;
    Ref<SwitchObject> RopeParent;
    Ref<TriggerWithPlayer> TriggerForceTnt;
    Ref<SceneObject> SpringObj;
    Ref<SceneObject> ExplosiveEffect;
    bool ShouldActiveHint = true;
    FIELDS(SwitchStick, TNTObj, RotateStick, Conveyor, RopeParent, TriggerForceTnt, SpringObj, ExplosiveEffect,
           ShouldActiveHint)

    void FirstActive() override { RotateConeyor(true); }

    void Enabled() override {
        ListenWhileEnabled(TriggerForceTnt->TriggerPlayer, &StageI98::TNTTriggerSpring);
        ListenWhileEnabled(TNTObj->SwitchEvent, &StageI98::TNTBroke);
        ListenWhileEnabled(SwitchStick->SwitchEvent, &StageI98::SwitchStickActive);
        ListenWhileEnabled(RopeParent->SwitchEvent, &StageI98::TearRope);
    }

    void RotateConeyor(bool isToLeft) { Conveyor->Rotate(isToLeft, false); }

    void TNTTriggerSpring(bool value, Ref<SceneObject>) {
        if (!value) return;
        SpringObj->Get<RigidBody>()->SetKinematic(true);
        const Ref<SceneObject> zone = TriggerForceTnt->Object();
        zone->SetActive(false);
        Tween().DelayedCall(kRearmSeconds, [zone] { zone->SetActive(true); }).Keyed(this);
        for (const Ref<TweenComponent> spring : SpringObj->GetAllInChildren<TweenComponent>(Search::All)) {
            spring->Rewind();
            spring->PlayForward();
        }
        const Ref<SceneObject> charge = TNTObj->Object();
        Tween().LocalRotate(charge, {0, 0, -90}, kTurnSeconds);
        charge->Get<RigidBody>()->SetKinematic(true);
        const Vec3 from = charge->LocalPosition();
        Tween()
            .Sequence()
            .Keyed(this)
            .Append(Tween().LocalMoveY(charge, from.y - kSquash, kSquashSeconds).Eased(Ease::OutSine))
            .Call([] { HintIndicator::ShowAimByIndex(kChargeStep); })
            .Append(Tween().LocalJump(charge, from, kJumpHeight, 1, kJumpSeconds).Linear());
    }

    void SwitchStickActive() {
        RotateConeyor(false);
        Tween().Kill(this);
        PlayTweenOn(RotateStick);
    }

    void TearRope() { RopeParent->Object()->SetActive(false); }

    void TNTBroke(bool, Ref<SceneObject> charge) {
        Tween().Kill(this);
        ExplosiveEffect->SetPosition(charge->Position() + kBlastOffset);
        ExplosiveEffect->SetActive(true);
    }
};

REGISTER_COMPONENT(StageI98)

}  // namespace
