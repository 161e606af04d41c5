#include "stages/script.h"

namespace {

/// Bleeds and dies of any hurt object, armed or not.
class Stage_57_Enemy final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other)) return;
        AnimatorSelf()->SetEnabled(false);
        SpillBloodAtHip(Object());
        GameClear(false);
    }
};

/// The person to protect, who dies as the target does.
class Stage_57_Player final : public Enermy {
    void TriggerEnter(Ref<Collider> other) override {
        if (!IsHurtObject(other)) return;
        AnimatorSelf()->SetEnabled(false);
        SpillBloodAtHip(Object());
        GameOver(false);
    }
};

/// An explosive barrel hangs too close to a bystander. Its rope drops it to the ground floor, a door sends the target
/// down there, and a gun sets it off if it still hangs.
class Stage_57 final : public Component {
    static constexpr float kBlastReach = 4;

    Ref<Enermy> Player;
    Ref<Enermy> Enemy;
    Ref<SwitchObject> Door;
    Ref<TweenComponent> Door1;
    Ref<TweenComponent> Door2;
    Ref<SwitchObject> Barrel;
    Ref<SwitchObject> Gun;
    /// The flight at the hanging barrel. Both flights play when they are shown.
    Ref<TweenComponent> Bullet;
    /// The flight once the barrel is out of the way.
    Ref<TweenComponent> Bullet2;
    Ref<SwitchObject> RopeFake;
    Ref<RigidBody> BarelBody;
    Ref<SceneObject> AimSign;
    FIELDS(Player, Enemy, Door, Door1, Door2, Barrel, Gun, Bullet, Bullet2, RopeFake, BarelBody, AimSign)

    bool _dropBarrel = false;
    TweenSequence _seq;

    void Enabled() override {
        ListenWhileEnabled(Door->SwitchEvent, &Stage_57::MovePlayer);
        ListenWhileEnabled(Barrel->SwitchEvent, &Stage_57::Explose);
        ListenWhileEnabled(RopeFake->SwitchEvent, &Stage_57::DropBarrel);
        ListenWhileEnabled(Gun->SwitchEvent, &Stage_57::Shoot);
    }

    void Disabled() override { Tween().Kill(this); }

    void DropBarrel() {
        _dropBarrel = true;
        BarelBody->SetFrozen(Freeze::None);
        WeighDown(BarelBody);
        HintIndicator::HideAimByIndex(1);
        ShowHintAfter(this, 0.9f, 2);
    }

    void Explose(bool, Ref<SceneObject> barrel) {
        // The bystander comes first, so that a blast which reaches both loses the stage.
        if (DistanceBetween(Player, barrel) <= kBlastReach) Player->GameOver(true);
        if (DistanceBetween(Enemy, barrel) <= kBlastReach) {
            Enemy->GameClear(true);
            _seq.Kill();
        }
        DetachFromRopes(barrel);
        BlowUp(barrel, kAboveAndInFront);
    }

    void Shoot() {
        Hide(AimSign);
        if (_dropBarrel) return Show(Bullet2);
        Show(Bullet);
        Tween().Sequence().Interval(Bullet->Duration()).Call([this] { BulletArrives(); });
    }

    void BulletArrives() {
        Hide(Bullet);
        if (!IsActive(Barrel)) return;
        Player->GameOver(true);
        BlowUp(Barrel, kAboveAndInFront);
    }

    /// The target leaves by the upper door and comes out of the lower one.
    void MovePlayer() {
        Door1->PlayForward();
        _seq = Tween().Sequence();
        _seq.Interval(Door1->Duration());
        AppendRun(90, {4, 4.25f, -1}, 1);
        AppendRun(0, {4, 4.25f, 1.5f}, 0.5f);
        _seq.Call([this] { Door1->PlayBack(); }).Interval(1);
        _seq.Call([this] {
            Stand();
            Enemy->Object()->SetLocalPosition({-4, 0, 1.5f});
            Door2->PlayForward();
        });
        _seq.Interval(Door2->Duration());
        AppendRun(180, {-4, 0, -1}, 0.5f);
        AppendRun(90, {-2.5f, 0, -1}, 0.5f);
        _seq.Call([this] {
            Door2->PlayBack();
            Stand();
        });
    }

    void AppendRun(float yaw, Vec3 to, float seconds) {
        _seq.Call([this, yaw] {
            Face(Enemy, yaw);
            Enemy->RunAnimation();
        });
        _seq.Append(Tween().LocalMove(Enemy, to, seconds).Linear());
    }

    void Stand() {
        Face(Enemy, 180);
        Enemy->IdleAnimation();
    }
};

REGISTER_COMPONENT(Stage_57_Enemy)
REGISTER_COMPONENT(Stage_57_Player)
REGISTER_COMPONENT(Stage_57)

}  // namespace
