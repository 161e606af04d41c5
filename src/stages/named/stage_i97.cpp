#include "stages/script.h"

namespace {

/// A ball, a charge and a triangle hang on ropes, and a shot at a rope's tappable part lets its load fall. The floor
/// under the charge can be broken; a shot at the charge sets off the explosion where it is. The deaths end the stage.
class StageI97 final : public Component {
    /// Not read here.
    LayerMask RopeMask;
    Ref<SwitchObject> RopeParentBall;
    Ref<SwitchObject> RopeParentTNT;
    Ref<SwitchObject> RopeParentTriangle;
    /// Not read here.
    Ref<RopeSolver> Solver;
    /// Not read here.
    Ref<RopeAttachment> RopeBall;
    /// Off while the ball hangs.
    Ref<Collider> BallCollider;
    Ref<SceneObject> TntObj;
    Ref<SceneObject> TriangleObj;
    Ref<SceneObject> ExplosiveEffect;
    Ref<SwitchObject> TNTObj;
    Ref<TriggerWithPlayer> TNTOnHoleTrigger;
    Ref<SwitchObject> FloorBelowTNT;
    bool TntOnHole = false;
    bool isBreakFloor = false;
    FIELDS(RopeMask, RopeParentBall, RopeParentTNT, RopeParentTriangle, Solver, RopeBall, BallCollider, TntObj,
           TriangleObj, ExplosiveEffect, TNTObj, TNTOnHoleTrigger, FloorBelowTNT, TntOnHole, isBreakFloor)

    void FirstActive() override { ExplosiveEffect->SetActive(false); }

    void Enabled() override {
        ListenWhileEnabled(FloorBelowTNT->SwitchEvent, &StageI97::BreakFloor);
        ListenWhileEnabled(TNTObj->SwitchEvent, &StageI97::TNTBroke);
        ListenWhileEnabled(TNTOnHoleTrigger->TriggerPlayer, &StageI97::TNTOnHole);
        ListenWhileEnabled(RopeParentBall->SwitchEvent, &StageI97::TearRopeBall);
        ListenWhileEnabled(RopeParentTNT->SwitchEvent, &StageI97::TearRopeTNT);
        ListenWhileEnabled(RopeParentTriangle->SwitchEvent, &StageI97::TearRopeTriangle);
    }

    /// The ball keeps its rope, which no longer holds it.
    void TearRopeBall() {
        const Ref<SceneObject> ball = BallCollider->Object();
        ball->Get<RigidBody>()->SetFrozen(Freeze::Z);
        IgnoreRopes(ball);
        BallCollider->SetEnabled(true);
    }

    void TearRopeTNT() {
        IgnoreRopes(TntObj);
        RopeParentTNT->Object()->SetActive(false);
        if (isBreakFloor) Tween().DelayedCall(1.2f, [] { HintIndicator::ShowAimByIndex(4); }).Keyed(this);
    }

    void TearRopeTriangle() {
        IgnoreRopes(TriangleObj);
        RopeParentTriangle->Object()->SetActive(false);
    }

    void BreakFloor() { isBreakFloor = true; }

    void TNTBroke(bool, Ref<SceneObject> charge) {
        Tween().Kill(this);
        ExplosiveEffect->SetPosition(charge->Position());
        ExplosiveEffect->SetActive(true);
    }

    void TNTOnHole(bool, Ref<SceneObject> entered) {
        if (!entered->NameContains("tnt")) return;
        TntOnHole = true;
        TNTOnHoleTrigger->Object()->SetActive(false);
    }
};

REGISTER_COMPONENT(StageI97)

}  // namespace
