/*
 * `Frame` walks the target along x at a fixed speed and turns it at the markers. `_isStop` gates
 * this: it starts out true, the tap event clears it, and a death, a hurt object, disabling or
 * `RunToSafePoint` sets it. `RunToSafePoint` then leaves the rest to the `SeekSafety` coroutine,
 * which makes its move with a tween.
 */
#include "blocks/movement/patrol_movement.h"

#include "blocks/hazards/bad_spring.h"
#include "blocks/hazards/hurt_object_controller.h"
#include "blocks/movement/path.h"
#include "core/tap_to_start.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(PatrolMovement)

namespace {

constexpr float kMoveSpeed = 2;
/// He turns this far short of a marker.
constexpr float kTurnMargin = 0.1f;

}  // namespace

void PatrolMovement::SetIsStop(bool stop) {
    _isStop = stop;
    // `Disabled` also comes through here, when the character or its animator may already be gone.
    if (stop && _enermy && _enermy->AnimatorSelf()) _enermy->StopAnimation();
}

void PatrolMovement::RunToSafePoint() {
    // Halts `Frame` first, which would otherwise go on moving and turning him while the coroutine
    // runs.
    SetIsStop(true);
    Start(SeekSafety());
}

void PatrolMovement::Enabled() {
    ListenWhileEnabled(TapToStart::TapOnObj, &PatrolMovement::TapToStart_TTS);
    // Whatever killed him, his corpse must not walk on.
    ListenWhileEnabled(_enermy->OnDead, [this] { SetIsStop(true); });
}

void PatrolMovement::TapToStart_TTS() {
    _isStop = false;
    _enermy->WalkStaticAnimation();
}

void PatrolMovement::Frame() {
    // Not every death raises `OnDead`.
    if (_isStop || !_enermy->IsAlive()) return;
    const float direction = _isMoveLeft ? -1 : 1;
    const Vec3 marker = (_isMoveLeft ? _targetMoveLeft : _targetMoveRight)->Position();
    Object()->SetPosition(Object()->Position() + kRight * direction * kMoveSpeed * Time::Delta());
    // Positive while he is short of the marker, whichever way he walks: going left from 5 to a
    // marker at 2 gives (2 - 5) * -1 = 3. A long frame can carry him past it, and then he is not
    // turned to look back.
    const float remaining = (marker.x - Object()->Position().x) * direction;
    if (remaining > 0) FaceTowards(Object(), marker);
    if (remaining < kTurnMargin) _isMoveLeft = !_isMoveLeft;
}

void PatrolMovement::TriggerEnter(Ref<Collider> other) {
    if (IsHurtObject(other)) SetIsStop(true);
}

Routine PatrolMovement::SeekSafety() {
    co_await Seconds(0.5f);
    if (!_enermy->IsAlive()) co_return;
    const Vec3 at = Object()->Position();
    const float springX = BadSpring::Instance()->Object()->Position().x;
    const float left = _leftSafePoint->Position().x;
    const float right = _rightSafePoint->Position().x;
    const bool outside = at.x < left || at.x > right;
    FaceTowards(Object(), Vec3(springX, at.y, at.z));

    co_await Seconds(0.2f);
    if (outside) _enermy->WalkStaticAnimation();
    co_await Seconds(0.5f);
    // Picks the safe point on the side away from the spring: with the spring at 0 and him at -4,
    // that is the left one. The move takes 0.75 seconds whatever the distance.
    if (outside && _enermy->IsAlive()) co_await Tween().MoveX(Object(), springX > at.x ? left : right, 0.75f);
    _enermy->IdleAnimation();
}
