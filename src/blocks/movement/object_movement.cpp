/*
 * Moves an object by tweens, in a way chosen by `_moveState`. The tap event runs `InitPath`, which
 * notes the start position and begins either the `Move` coroutine over the points or the trip to
 * the target position. `ActiveMove` and `DeactiveMove` start the same trips on request. These go
 * through `WalkTo`, which turns the object, waits, moves it and then calls back. The moves are
 * keyed to the component, so `StopMove` can end them together with the coroutine.
 */
#include "blocks/movement/object_movement.h"

#include "core/tap_to_start.h"
#include "engine/animation/animator.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(ObjectMovement)

namespace {

constexpr float kTurnSeconds = 0.6f;

}  // namespace

void ObjectMovement::Created() {
    if (_listPath.empty() && _pathParent) UpdatePath();
}

void ObjectMovement::Enabled() {
    ListenWhileEnabled(TapToStart::TapOnObj, &ObjectMovement::InitPath);
}

void ObjectMovement::Enable(bool enable) {
    // Kept apart from the enabled state: a component that merely starts out disabled can still be
    // sent on a move by a call, but one switched off here cannot until it is enabled again.
    _switchedOff = !enable;
    // One that was never enabled may still have been sent on its way.
    if (!enable && !IsLive()) StopMove();
    SetEnabled(enable);
}

void ObjectMovement::InitPath() {
    // `MoveBack` returns to where the object stands at the tap, not to where it was created.
    _startPosition = Object()->Position();
    if (_moveState == MoveState::Path) MovePath();
    if (_moveState == MoveState::MoveToPosition) _animator = Get<Animator>();
    if (_moveState == MoveState::MoveToPingPong) MoveToPostion();
}

void ObjectMovement::StopMove() {
    Tween().Kill(this);
    _moveCourotine.Stop();
    ShowWalking(false);
}

void ObjectMovement::SetPathManual(Ref<SceneObject> parent, float speed) {
    _speed = speed;
    _pathParent = parent;
    _listPath.clear();
    UpdatePath();
}

void ObjectMovement::MovePathManual() {
    if (IsSwitchedOff()) return;
    _animator = Get<Animator>();
    const bool hasLegs = _listPath.size() > 1;
    // A single point needs no speed, because nothing is walked and the sequence only reports its
    // end. With more points the durations below divide by the speed, so it must be above zero. An
    // empty list returns without raising `MoveDone`.
    if (_listPath.empty() || (hasLegs && !CanMove())) return;

    const TweenSequence walk = Tween().Sequence().Keyed(this);
    if (hasLegs) {
        const Vec3 first = _listPath[0]->Position();
        // Looks ahead to the second point while the first is being approached. If the object
        // already stands on the first, that leg takes no time and it simply faces the way it will
        // go.
        const float yaw = YawAlong(_listPath[1]->Position() - Object()->Position());
        walk.Append(Tween().Rotate(Object(), WithYaw(yaw), SecondsTo(first)))
            .Join(Tween().Move(Object(), first, SecondsTo(first)).Linear());
    }
    for (size_t index = 1; index < _listPath.size(); ++index) {
        const Vec3 from = _listPath[index - 1]->Position();
        const Vec3 to = _listPath[index]->Position();
        const float seconds = Distance(from, to) / _speed;
        // The turn is started from a callback so that `WithYaw` reads the angles when this leg
        // begins, not when the sequence is built.
        walk.Call([=, this] { Tween().Rotate(Object(), WithYaw(YawAlong(to - from)), seconds).Keyed(this); })
            .Join(Tween().Move(Object(), to, seconds).Linear());
    }
    walk.Call([this] {
        ShowWalking(false);
        MoveDone();
    });
    ShowWalking(true);
}

void ObjectMovement::MovePath() {
    if (!CanMove() || _listPath.size() < 2) return;
    _animator = Get<Animator>();
    ShowWalking(true);
    _moveCourotine = Start(Move());
}

Routine ObjectMovement::Move() {
    int step = 0;
    int direction = 1;
    while (CanMove() && _listPath.size() > 1) {
        const int last = static_cast<int>(_listPath.size()) - 1;
        // With three points `last` is 2 and the steps run 1, 2, 1, 0, 1. The first walk therefore
        // goes to the second point. The size is read anew each round, and the `min` below keeps
        // the index valid if the list has shrunk.
        if (step >= last) direction = -1;
        if (step <= 0) direction = 1;
        step = std::min(step, last) + direction;

        const Vec3 point = _listPath[step]->Position();
        CheckRotation(point - Object()->Position());
        co_await Seconds(0.5f);
        // The speed may have changed during the pause, and `SecondsTo` divides by it.
        if (!CanMove()) break;
        const float seconds = SecondsTo(point);
        Tween().Move(Object(), point, seconds).Linear().Keyed(this);
        co_await Seconds(seconds);
    }
}

void ObjectMovement::ActiveMove() {
    if (_moveState == MoveState::MoveToPosition) MoveToPostion();
}

void ObjectMovement::DeactiveMove() {
    if (_moveState == MoveState::MoveToPosition) MoveBack();
}

void ObjectMovement::MoveToPostion() {
    WalkTo(_targetPosition, [this] { Arrive(&ObjectMovement::MoveBack); });
}

void ObjectMovement::MoveBack() {
    WalkTo(_startPosition, [this] { Arrive(&ObjectMovement::MoveToPostion); });
}

void ObjectMovement::Arrive(void (ObjectMovement::*wayBack)()) {
    MoveToPosDone();
    ShowWalking(false);
    // Only ping-pong turns back by itself; the other modes stay here until they are told to move.
    if (_moveState != MoveState::MoveToPingPong) return;
    Stand();
    Tween().DelayedCall(_pingpongDelayTime, [this, wayBack] { (this->*wayBack)(); }).Keyed(this);
}

void ObjectMovement::MoveToPositionCustom(Vec3 position, std::string doneAction, int doneAnim,
                                          std::string doneTrigger) {
    WalkTo(position, [=, this] {
        ShowWalking(false);
        if (!_animator) return;
        _animator->SetInteger(doneAction, doneAnim);
        if (doneTrigger != "NONE") _animator->SetTrigger(doneTrigger);
    });
}

void ObjectMovement::WalkTo(Vec3 destination, std::function<void()> arrived) {
    if (!CanMove()) return;
    // A new order replaces the old one, including a set-off that is still waiting in its delay.
    Tween().Kill(this);
    _animator = Get<Animator>();
    ShowWalking(false);
    CheckRotationNew(destination - Object()->Position());
    const auto setOff = [=, this] {
        if (!CanMove()) return;
        ShowWalking(true);
        Tween().Move(Object(), destination, SecondsTo(destination)).Linear().Keyed(this).OnComplete(arrived);
    };
    // The wait is half of the 0.6 second turn, so the object sets off while it is still turning.
    // `setOff` checks `CanMove` again because that may have changed meanwhile.
    Tween().DelayedCall(0.3f, setOff).Keyed(this);
}

void ObjectMovement::CheckRotation(Vec3 direction) {
    // A little past side-on, so that he turns by way of the camera and shows some of his face.
    Tween().Rotate(Object(), WithYaw(direction.x > 0 ? 95 : -95), kTurnSeconds).Keyed(this);
}

void ObjectMovement::CheckRotationNew(Vec3 direction) {
    Tween().Rotate(Object(), ToEuler(LookRotation(direction)), kTurnSeconds);
}

Vec3 ObjectMovement::WithYaw(float yaw) const {
    const Vec3 angles = Object()->Angles();
    return {angles.x, yaw, angles.z};
}

void ObjectMovement::ShowWalking(bool walking) {
    if (_animator) _animator->SetFloat("Speed_f", walking ? 0.5f : 0);
}
