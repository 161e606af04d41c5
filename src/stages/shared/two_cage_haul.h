#pragma once

#include "stages/script.h"

/// The base of the stages in which two cages hang on ropes that can be shot, and a lever hauls up each cage whose
/// rope is still whole. Shooting the first rope takes the hint's first marker away. `Base` is what the stage is
/// built on besides, such as `CagedBear`.
template <class Base = Component>
class TwoCageHaul : public Base {
protected:
    Ref<SwitchObject> FRope1;
    Ref<SwitchObject> FRope2;
    Ref<RigidBody> Cage1;
    Ref<RigidBody> Cage2;
    /// What each cage hangs from, which the haul lifts.
    Ref<SceneObject> Handle1;
    Ref<SceneObject> Handle2;
    Ref<SwitchObject> Level;
    /// The lever's own tween.
    Ref<TweenComponent> Root;
    FIELDS(FRope1, FRope2, Cage1, Cage2, Handle1, Handle2, Level, Root)

    bool DropCage1 = false;
    bool DropCage2 = false;

    void Enabled() override {
        Base::Enabled();
        this->ListenWhileEnabled(Level->SwitchEvent, &TwoCageHaul::Switch);
        this->ListenWhileEnabled(FRope1->SwitchEvent, &TwoCageHaul::CutRope1);
        this->ListenWhileEnabled(FRope2->SwitchEvent, &TwoCageHaul::CutRope2);
    }

    /// The lever.
    virtual void Switch() = 0;
    /// What else a shot at a cage's rope does to that cage.
    virtual void RopeCut(Ref<RigidBody> /*cage*/) {}
    /// Lets a cage that is about to be hauled move.
    virtual void Release(Ref<RigidBody> cage) = 0;

    /// Takes both ropes away and plays the lever's tween.
    void TakeRopesAway() {
        Hide(FRope1);
        Hide(FRope2);
        Root->PlayForward();
    }

    /// Hauls up each cage whose rope is whole: its handle rises, and the cage can only move up and down.
    void HaulCages() {
        if (!DropCage1) Haul(Handle1, Cage1);
        if (!DropCage2) Haul(Handle2, Cage2);
    }

private:
    static constexpr float kHaulHeight = 20;
    static constexpr float kHaulSeconds = 2;

    void CutRope1() {
        DropCage1 = true;
        HintIndicator::HideAimByIndex(1);
        RopeCut(Cage1);
    }

    void CutRope2() {
        DropCage2 = true;
        RopeCut(Cage2);
    }

    void Haul(Ref<SceneObject> handle, Ref<RigidBody> cage) {
        Release(cage);
        this->Tween().LocalMoveY(handle, handle->LocalPosition().y + kHaulHeight, kHaulSeconds);
        cage->SetFrozen(Freeze::X | Freeze::Z | Freeze::Rotation);
    }
};
