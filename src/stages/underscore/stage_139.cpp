#include "stages/script.h"

namespace {

/// The villain: a killing object ends him, and the stage is won 2 s later.
class Stage_139_Enemy final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other)) return;
        AnimatorOf(Object())->SetEnabled(false);
        SpillBloodAtHip(Object());
        GameClear(false);
    }
};

/// Someone to protect: a killing object ends him, and the stage is lost 2 s later.
class Stage_139_Player final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other)) return;
        AnimatorOf(Object())->SetEnabled(false);
        SpillBloodAtHip(Object());
        GameOver(false);
    }
};

/// A charge hangs on a rope over the friend, who stands near the villain downstairs. The door sends the friend up to
/// the floor above; the rope lets the charge fall and roll to the villain; a shot at the charge, or the gun's bullet,
/// sets it off where it is.
class Stage_139 final : public Component {
    static constexpr Vec3 kBlastOffset{0, 1, -1};

    Ref<Stage_139_Player> Enemy;
    Ref<SwitchObject> Door;
    Ref<TweenComponent> Door1;
    Ref<TweenComponent> Door2;
    Ref<SceneObject> HurtObject;
    Ref<SwitchObject> Barrel;
    Ref<SwitchObject> Gun;
    Ref<TweenComponent> Bullet;
    Ref<TweenComponent> Bullet2;
    Ref<SwitchObject> RopeFake;
    Ref<RigidBody> BarelBody;
    Ref<SceneObject> AimSign;
    Ref<RopeLine> Rope;
    FIELDS(Enemy, Door, Door1, Door2, HurtObject, Barrel, Gun, Bullet, Bullet2, RopeFake, BarelBody, AimSign, Rope)

    bool _dropBarrel = false;

    void Enabled() override {
        ListenWhileEnabled(Door->SwitchEvent, &Stage_139::MovePlayer);
        ListenWhileEnabled(Barrel->SwitchEvent, &Stage_139::Explose);
        ListenWhileEnabled(RopeFake->SwitchEvent, &Stage_139::DropBarrel);
        ListenWhileEnabled(Gun->SwitchEvent, &Stage_139::Shoot);
    }

    /// The killing blast stays where the charge went off.
    void Explode(Ref<SceneObject> charge) {
        HurtObject->SetPosition(charge->Position());
        Show(HurtObject);
        Rope->Release(1);
        DetachFromRopes(BarelBody->Object());
        SpawnHarmlessBlast(charge->Position() + kBlastOffset, Object());
        PlayBlastSound();
        Hide(charge);
    }

    void Explose(bool, Ref<SceneObject> charge) { Explode(charge); }

    void Shoot() {
        Hide(AimSign);
        if (_dropBarrel) {
            Show(Bullet2->Object());
            return;
        }
        Show(Bullet->Object());
        Tween().Sequence().Interval(Bullet->Duration()).Call([this] {
            Hide(Bullet->Object());
            Explode(Barrel->Object());
        });
    }

    void DropBarrel() {
        _dropBarrel = true;
        BarelBody->SetFrozen(Freeze::None);
        WeighDown(BarelBody);
        if (!Barrel->Object()->IsActive()) return;
        Tween().Sequence().Keyed(this).Interval(1).Call([] { HintIndicator::ShowAimByIndex(3); });
    }

    /// Through the lower door, and out of the upper one.
    void MovePlayer() {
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
