/*
 * A patrolling rider and his lift car drive each other in turn. The end of a walk starts a
 * coroutine that pauses, calls the car if the next leg boards it, and sets off on that leg. The
 * car opens, closes and rides by itself, and its OnMoveDone sends the rider out. Both go by
 * IsCutRope and IsInElevator: a cut rope cancels the ride, and the rider restarts his trip or
 * leaves the fallen car.
 */
#include "stages/shared/elevator.h"

REGISTER_COMPONENT(Elevator99)
REGISTER_COMPONENT(Enemy99)

namespace {

constexpr float kLowerFloor = 3.03f;
constexpr float kUpperFloor = 9.45f;
constexpr float kRideSeconds = 2;
constexpr float kFallSeconds = 0.3f;
constexpr float kDoorSeconds = 0.5f;
constexpr float kBoardingSeconds = 1;

constexpr int kLegsInTrip = 5;
constexpr int kStandingPose = 2;
constexpr float kStuckSeconds = 0.5f;

}  // namespace

void Elevator99::Enabled() {
    ListenWhileEnabled(_ropeCylinder->SwitchEvent, &Elevator99::RopeCylinder_SwitchEvent);
}

// Scale 0 opens the doors and about 1 shuts them, so the ride begins 0.5 + 1 + 0.5 = 2 s after the
// call, with or without the rider.
void Elevator99::Open(bool isUp) {
    SlideDoors(0, 0).OnComplete([=, this] {
        SlideDoors(0.99f, 0.995f, kBoardingSeconds).OnComplete([=, this] { isUp ? MoveUp() : MoveDown(); });
    });
}

void Elevator99::MoveUp() {
    Tween().LocalMoveY(Object(), kUpperFloor, kRideSeconds).Linear().Keyed(this).OnComplete([this] { Arrive(true); });
}

void Elevator99::MoveDown() {
    Tween().LocalMoveY(Object(), kLowerFloor, kRideSeconds).Linear().Keyed(this).OnComplete([this] {
        ShowHint(2);
        Arrive(false);
    });
}

void Elevator99::RopeCylinder_SwitchEvent(bool, Ref<SceneObject> cylinder) {
    cylinder->Get<MeshRenderer>()->SetEnabled(false);
    IsCutRope = true;
    _rope->Get<MeshRenderer>()->SetMaterial(_fakeMat);

    // Stops the ride and the door slides first, since their endings would start another ride or
    // report an arrival during the fall.
    Tween().Kill(this);
    Tween().Kill(TransformOf(_door1));
    Tween().Kill(TransformOf(_door2));
    Tween().LocalMoveY(Object(), kLowerFloor, kFallSeconds).OnComplete([this] {
        // Read at the landing, not at the cut: an empty car raises no OnMoveDone.
        if (_enemy->IsInElevator) Arrive(false);
    });
    ShowHint(3);
}

TweenHandle Elevator99::SlideDoors(float first, float second, float delay) {
    Tween().ScaleX(_door1, first, kDoorSeconds).Linear().Delayed(delay);
    return Tween().ScaleX(_door2, second, kDoorSeconds).Linear().Delayed(delay);
}

void Elevator99::Arrive(bool isUp) {
    SlideDoors(0, 0).OnComplete([=, this] { OnMoveDone(isUp); });
}

void Elevator99::ShowHint(int index) const {
    if (!isLeftElevator && !FakeRope1->Get<MeshRenderer>()->IsEnabled()) HintIndicator::ShowAimByIndex(index);
}

void Enemy99::Enabled() {
    LegWalker::Enabled();
    ListenWhileEnabled(_elevator->OnMoveDone, &Enemy99::Elevator_OnMoveDone);
    ListenWhileEnabled(Get<Enermy>()->OnDead, &Enemy99::Enermy_Dead);
}

Enemy99::Leg Enemy99::CurrentLeg() const {
    return _step < 2 * kLegsInTrip ? static_cast<Leg>(_step % kLegsInTrip) : Leg::Other;
}

void Enemy99::MovementComp_MoveDone() {
    StrikePose(Object(), kStandingPose);
    switch (CurrentLeg()) {
        case Leg::ToCar:
            if (_elevator->IsCutRope) return TurnBack();
            break;
        case Leg::Board:
            if (_elevator->IsCutRope) return TurnBack();
            IsInElevator = true;
            Object()->SetParent(_elevator);
            break;
        // The car's arrival, not this walk's end, sends him on.
        case Leg::Wait: return;
        case Leg::Leave:
            IsInElevator = false;
            Object()->SetParent(_stage);
            break;
        case Leg::Away:
        case Leg::Other:
            if (IsOnLastLeg()) return StartMove(0);
            break;
    }
    Start(UpdatePathCourotine(PauseAfterLeg()));
}

void Enemy99::Elevator_OnMoveDone(bool) {
    if (_elevator->IsCutRope) {
        // He stepped out while the doors of the fallen car were opening, and is already on his way.
        if (!IsInElevator) return;
        StopRoutines();
        Mover()->StopMove();
        // Picks the trip that ends on the lower floor: a normal rider gets 3 + 5 = 8, so the next
        // leg is 9, which leaves the car there.
        _step = static_cast<int>(Leg::Wait) + (_isNormal ? kLegsInTrip : 0);
    }
    Start(UpdatePathCourotine(0));
}

Routine Enemy99::UpdatePathCourotine(float delayTime) {
    co_await Seconds(delayTime);
    const bool isFirstTrip = _step < kLegsInTrip;
    // Asked again because the rope may be cut during the pause.
    const bool needsCar = CurrentLeg() == Leg::ToCar || (CurrentLeg() == Leg::Board && !isFirstTrip);
    if (needsCar && _elevator->IsCutRope) {
        TurnBack();
        co_return;
    }
    // A normal rider goes up on the first trip and down on the second; the other kind does the
    // reverse.
    if (CurrentLeg() == Leg::ToCar) _elevator->Open(isFirstTrip == _isNormal);
    StartLeg(_step + 1);
}

void Enemy99::TurnBack() {
    // Stopped after leg 6, he starts again from leg 5.
    Start(StuckCourotine(_step < kLegsInTrip ? 0 : kLegsInTrip, kStuckSeconds));
}

Routine Enemy99::StuckCourotine(int step, float delayTime) {
    co_await Seconds(delayTime);
    StartMove(step);
}
