#pragma once

#include "stages/script.h"

/// The base of the stages in which a charge hangs on a rope between two floors: a door sends someone to the other
/// floor, the rope lets the charge fall, and a fixed gun's bullet meets the charge if it still hangs, or flies by.
class HangingChargeGun : public Component {
protected:
    /// An override calls this one.
    void Enabled() override {
        ListenWhileEnabled(Door->SwitchEvent, &HangingChargeGun::MovePlayer);
        ListenWhileEnabled(Barrel->SwitchEvent, &HangingChargeGun::Explose);
        ListenWhileEnabled(RopeFake->SwitchEvent, &HangingChargeGun::DropBarrel);
        ListenWhileEnabled(Gun->SwitchEvent, &HangingChargeGun::Shoot);
    }

    /// Through one door and out of the other.
    virtual void MovePlayer() = 0;
    /// The charge is shot where it is.
    virtual void Explose(bool, Ref<SceneObject> charge) = 0;
    /// The rope lets the charge fall and roll. An override calls this one first.
    virtual void DropBarrel() {
        _dropBarrel = true;
        BarelBody->SetFrozen(Freeze::None);
        WeighDown(BarelBody);
    }
    /// The bullet has flown its way at the hanging charge.
    virtual void BulletArrives() = 0;

    Ref<SwitchObject> Door;
    Ref<TweenComponent> Door1;
    Ref<TweenComponent> Door2;
    Ref<SwitchObject> Barrel;
    /// The flight at the hanging charge. Both flights play when they are shown.
    Ref<TweenComponent> Bullet;
    /// The flight once the charge is out of the way.
    Ref<TweenComponent> Bullet2;
    Ref<RigidBody> BarelBody;
    bool _dropBarrel = false;

private:
    Ref<SwitchObject> Gun;
    Ref<SwitchObject> RopeFake;
    Ref<SceneObject> AimSign;
    FIELDS(Door, Door1, Door2, Barrel, Gun, Bullet, Bullet2, RopeFake, BarelBody, AimSign)

    void Shoot() {
        Hide(AimSign);
        if (_dropBarrel) return Show(Bullet2);
        Show(Bullet);
        Tween().DelayedCall(Bullet->Duration(), [this] { BulletArrives(); });
    }
};
