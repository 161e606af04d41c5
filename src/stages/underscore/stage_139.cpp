#include "stages/shared/bleeding_end.h"
#include "stages/shared/hanging_charge_gun.h"

namespace {

/// The villain: a killing object ends him, and the stage is won 2 s later.
class Stage_139_Enemy final : public BleedingEnd<true> {};
/// Someone to protect: a killing object ends him, and the stage is lost 2 s later.
class Stage_139_Player final : public BleedingEnd<false> {};

/// A charge hangs on a rope over the friend, who stands near the villain downstairs. The door sends the friend up to
/// the floor above; the rope lets the charge fall and roll to the villain; a shot at the charge, or the gun's bullet,
/// sets it off where it is.
class Stage_139 final : public HangingChargeGun {
    static constexpr Vec3 kBlastOffset{0, 1, -1};

    Ref<Stage_139_Player> Enemy;
    Ref<SceneObject> HurtObject;
    Ref<RopeLine> Rope;
    FIELDS(Enemy, HurtObject, Rope)

    /// The killing blast stays where the charge went off.
    void Explode(Ref<SceneObject> charge) {
        HurtObject->SetPosition(charge->Position());
        Show(HurtObject);
        Rope->Release(1);
        DetachFromRopes(BarelBody->Object());
        SpawnHarmlessBlast(charge->Position() + kBlastOffset, Object());
        Hide(charge);
    }

    void Explose(bool, Ref<SceneObject> charge) override { Explode(charge); }

    void BulletArrives() override {
        Hide(Bullet->Object());
        Explode(Barrel->Object());
    }

    void DropBarrel() override {
        HangingChargeGun::DropBarrel();
        if (!Barrel->Object()->IsActive()) return;
        Tween().DelayedCall(1, [] { HintIndicator::ShowAimByIndex(3); }).Keyed(this);
    }

    /// Through the lower door, and out of the upper one.
    void MovePlayer() override {
        Door1->PlayForward();
        const Ref<SceneObject> friendly = Enemy->Object();
        Tween()
            .Sequence()
            .Interval(Door1->Duration())
            .Call([this, friendly] {
                friendly->SetLocalAngles({0, -90, 0});
                Enemy->RunAnimation();
                Tween().LocalMove(friendly, {-4.15f, 0, -1}, 0.75f).Linear();
            })
            .Interval(0.75f)
            .Call([this, friendly] {
                friendly->SetLocalAngles({0, 0, 0});
                Tween().LocalMove(friendly, {-4.15f, 0, 1.5f}, 0.5f).Linear().OnComplete([this] {
                    Enemy->IdleAnimation();
                });
            })
            .Interval(0.5f)
            .Call([this] { Door1->PlayBack(); })
            .Interval(1)
            .Call([this, friendly] {
                friendly->SetLocalPosition({4.35f, 5.25f, 1.5f});
                friendly->SetLocalAngles({0, 180, 0});
                Door2->PlayForward();
            })
            .Interval(Door2->Duration())
            .Call([this, friendly] {
                Enemy->RunAnimation();
                Tween().LocalMove(friendly, {4.35f, 5.25f, -1}, 0.5f).Linear();
            })
            .Interval(0.5f)
            .Call([this, friendly] {
                friendly->SetLocalAngles({0, -90, 0});
                Tween().LocalMove(friendly, {2.35f, 5.25f, -1}, 0.5f).Linear();
            })
            .Interval(0.5f)
            .Call([this, friendly] {
                Door2->PlayBack();
                friendly->SetLocalAngles({0, 180, 0});
                Enemy->IdleAnimation();
            });
    }
};

REGISTER_COMPONENT(Stage_139_Enemy)
REGISTER_COMPONENT(Stage_139_Player)
REGISTER_COMPONENT(Stage_139)

}  // namespace
