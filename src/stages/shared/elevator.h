#pragma once

#include "engine/visual/mesh_renderer.h"
#include "stages/shared/leg_walker.h"

class Enemy99;

/// A lift car that takes its rider between two floors, until its rope is shot and it drops to the lower one.
class Elevator99 final : public Component {
public:
    /// The car has arrived and its doors are open; true after a ride up.
    Event<bool> OnMoveDone;
    bool IsCutRope = false;

    /// Opens for a moment, closes and rides.
    void Open(bool isUp);
    void MoveUp();
    void MoveDown();

private:
    void Enabled() override;
    void RopeCylinder_SwitchEvent(bool, Ref<SceneObject> cylinder);
    /// The tween is the second leaf's, whose end counts for both.
    TweenHandle SlideDoors(float first, float second, float delay = 0);
    void Arrive(bool isUp);
    /// The hints that follow the cut of the left car's rope are the right car's to show.
    void ShowHint(int index) const;

    Ref<SceneObject> _door1;
    Ref<SceneObject> _door2;
    Ref<SwitchObject> _ropeCylinder;
    Ref<RopeLine> _rope;
    /// What the rope is drawn with once it is cut.
    Material _fakeMat;
    Ref<Enemy99> _enemy;
    /// For the right car: the left car's rope cylinder.
    Ref<SceneObject> FakeRope1;
    bool isLeftElevator = true;
    FIELDS(_door1, _door2, _ropeCylinder, _rope, _fakeMat, _enemy, isLeftElevator)
    /// Only the right-hand elevator has one.
    OPTIONAL_FIELDS(FakeRope1)
};

/// A target who patrols two floors and rides his lift between them. Once its rope is cut he paces the floor he is on.
/// Legs 0 and 1 lead to the car, 2 boards it, 3 waits inside and 4 leaves it; legs 5 to 9 do the same on the way back.
class Enemy99 final : public LegWalker {
public:
    bool IsInElevator = false;

    void StartMove(int step) { StartLeg(step); }

private:
    /// What a leg is for, on either trip.
    enum class Leg { Away, ToCar, Board, Wait, Leave, Other };

    void Enabled() override;
    void MovementComp_MoveDone() override;
    void Elevator_OnMoveDone(bool isUp);
    void Enermy_Dead() { StopRoutines(); }
    Routine UpdatePathCourotine(float delayTime);
    Routine StuckCourotine(int step, float delayTime);
    Leg CurrentLeg() const;
    /// Starts this trip afresh, shortly.
    void TurnBack();

    /// His parent outside the car.
    Ref<SceneObject> _stage;
    Ref<Elevator99> _elevator;
    /// He starts on the lower floor.
    bool _isNormal = true;
    FIELDS(_stage, _elevator, _isNormal)
};
