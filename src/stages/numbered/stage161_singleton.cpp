/*
 * Gathers what has been cut or touched as three flags and settles the outcome in one go when the
 * lever fires Switch. The flags are read nowhere else, so what happens to the ropes or the third
 * cage after the lever changes nothing. Cages still on their ropes are wound up, and then at most
 * one bear routine is started from the same flags.
 */
#include "blocks/switches/touchable_object.h"
#include "stages/shared/caged_bear.h"
#include "stages/shared/stage_89_characters.h"

namespace {

/// A bear, a keeper and the target each stand in a cage. The lever hoists the first two, unless their ropes were cut,
/// and the bear goes for the nearest person whom it can reach.
class Stage161Singleton final : public CagedBear {
    Ref<SwitchObject> FRope1;
    Ref<SwitchObject> FRope2;
    Ref<RopeLine> ropeAlly;
    Ref<RopeLine> ropeBear;
    Ref<RopeSolver> solverBear;
    Ref<RopeSolver> solverAlly;
    Ref<RigidBody> Cage1;
    Ref<RigidBody> Cage2;
    Ref<SwitchObject> Level;
    Ref<TweenComponent> Root;
    Ref<Stage_89_Player> E1;
    Ref<Stage_89_Enemy> E2;
    Ref<TouchableObject> _cage3;
    FIELDS(FRope1, FRope2, ropeAlly, ropeBear, solverBear, solverAlly, Cage1, Cage2, Level, Root, E1, E2, _cage3)

    bool DropCage1 = false;
    bool DropCage2 = false;
    bool _dropCage3 = false;

    void Enabled() override {
        ListenWhileEnabled(Level->SwitchEvent, &Stage161Singleton::Switch);
        ListenWhileEnabled(FRope1->SwitchEvent, &Stage161Singleton::CutRope1);
        ListenWhileEnabled(FRope2->SwitchEvent, &Stage161Singleton::CutRope2);
        ListenWhileEnabled(_cage3->onTouchEvent, [this] { _dropCage3 = true; });
    }

    void CutRope1() { DropCage1 = true; }

    void CutRope2() {
        DropCage2 = true;
        HintIndicator::HideAimByIndex(2);
    }

    void Switch() {
        HintIndicator::HideAimByIndex(2);
        Hide(FRope1);
        Hide(FRope2);
        Root->PlayForward();
        // Cage1 hangs on the bear's rope. Once that is cut the cage is not hoisted, and the bear
        // stays in and starts no routine.
        if (!DropCage1) WindUp(solverBear, ropeBear, Cage1);
        if (!DropCage2) WindUp(solverAlly, ropeAlly, Cage2);

        if (DropCage1) return;
        // The uncut second rope wins over the third cage: with DropCage2 false he attacks E1 even
        // if _dropCage3 is true. With DropCage2 true, _dropCage3 decides between E2 and walking
        // off.
        Start(!DropCage2 ? AttackPerson(E1) : _dropCage3 ? AttackTarget(E2) : WalkOff());
    }

    static void WindUp(Ref<RopeSolver> solver, Ref<RopeLine> rope, Ref<RigidBody> cage) {
        solver->SettingsOf(RopeSolver::Constraint::Distance) = {true, RopeSolver::Order::Sequential, 3};
        // A rest length of zero makes the rope pull itself in, and the cage with it.
        rope->SetRestLength(0);
        // Leaves y as the one free axis, so the cage rises without swinging or tipping.
        cage->SetFrozen(Freeze::X | Freeze::Z | Freeze::Rotation);
    }

    Routine WalkOff() {
        co_await SetOff();
        co_await Walk(135, {5, 0, -3});
        co_await Walk(90, {5, 0, 0});
    }
};

REGISTER_COMPONENT(Stage161Singleton)

}  // namespace
