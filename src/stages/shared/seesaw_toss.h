#pragma once

#include "stages/script.h"
#include "stages/shared/first_hit.h"

/// The base of stages in which a barrel, cut from its rope, lands on a seesaw and tosses a crate of TNT.
/// `Script` says in its `Toss` whether the crate flies.
template <class Script>
class SeesawToss : public Singleton<Script> {
protected:
    virtual void CutRope() { WeighDown(Barrel); }

    virtual void Explotion(bool, Ref<SceneObject> crate) { BlowUpWithKillZone(crate, HurtObj); }

    Ref<RigidBody> TntBody;
    Vec3 Force{};

private:
    Ref<SwitchObject> FRope;
    Ref<SwitchObject> Tnt;
    Ref<RigidBody> Barrel;
    Ref<SceneObject> HurtObj;
    FIELDS(FRope, Tnt, TntBody, Barrel, HurtObj, Force)

    void Enabled() override {
        this->ListenWhileEnabled(FRope->SwitchEvent, &SeesawToss::CutRope);
        this->ListenWhileEnabled(Tnt->SwitchEvent, &SeesawToss::Explotion);
    }
};

/// The base of that barrel. Only its first landing on the seesaw tosses.
template <class Script>
class TossingBarrel : public FirstHit {
protected:
    TossingBarrel() : FirstHit("Balance") {}

private:
    void Hit(Ref<SceneObject>) override { Script::Instance()->Toss(); }
};
