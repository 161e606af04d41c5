/*
 * Catches the falling target, dips and throws him upward. The lost floor comes first:
 * OnRayCastFail gives him gravity and ends his patrol, so that he can drop into the trigger.
 * TriggerEnter then takes gravity away and starts the tween sequence, while Frame holds his height
 * at the stand point. PushCharacter ends the hold and retires the spring.
 */
#include "blocks/hazards/bad_spring.h"

#include "blocks/actions.h"
#include "blocks/characters/enermy.h"
#include "blocks/hazards/bad_raycaster.h"
#include "blocks/hazards/red_floor.h"
#include "blocks/movement/patrol_movement.h"
#include "engine/tween/tween.h"

REGISTER_COMPONENT(BadSpring)

namespace {

constexpr float kInDuration = 0.3f;
constexpr float kOutDuration = 0.3f;
/// The spring starts back before it is fully down, and lets go early on its way.
constexpr float kTurnTime = kInDuration * 0.3f;
// This is 0.09 s to the turn plus 0.03 s, so he is let go 0.12 s after the catch.
constexpr float kReleaseTime = kTurnTime + kOutDuration * 0.1f;

}  // namespace

void BadSpring::FirstActive() {
    // Bounce returns to this place and scale, so they are taken before the first dip.
    _startLeverPosition = Object()->Position();
    _startSpringScale = _spring->LocalScale();
    _targetCharacter->Get<BadRaycaster>()->OnRayCastFailedCallback.Set(this, &BadSpring::OnRayCastFail);
    Listen(RedFloor::OnBroken, &BadSpring::OnRedFloorBroken);
}

void BadSpring::Frame() {
    if (!_isCharacterAttached) return;
    const Vec3 at = _targetCharacter->Position();
    _targetCharacter->SetPosition({at.x, _standPoint->Position().y, at.z});
}

void BadSpring::TriggerEnter(Ref<Collider> other) {
    if (!_active || _isCharacterAttached || !IsCharacterBody(other) || other->Object()->Name() != "Character") return;
    _isCharacterAttached = true;
    const Ref<RigidBody> body = other->Body();
    body->SetGravity(false);
    SetTargetAnimated(false);
    body->SetVelocity({});
    Bounce(body);
}

void BadSpring::OnRedFloorBroken() {
    if (!_isCharacterFallen) _targetCharacter->Get<PatrolMovement>()->RunToSafePoint();
}

void BadSpring::OnRayCastFail() {
    // Only the first fall counts, and the flag also keeps a floor that breaks later from sending
    // him to the safe point.
    if (std::exchange(_isCharacterFallen, true)) return;
    const Vec3 away = _targetCharacter->Position() - Object()->Position();
    const Ref<RigidBody> body = _targetCharacter->Get<RigidBody>();
    body->SetGravity(true);
    // Within 2.5 degrees of straight above he drops in without help; further off, an impulse of 5
    // steers him towards the spring.
    if (AngleBetween({away.x, away.y, 0}, kUp) > 2.5f) {
        body->AddForceAt(-Normalized(away) * 5.0f, _characterForcePoint->Position(), Push::Impulse);
    }
    _targetCharacter->Get<PatrolMovement>()->SetEnabled(false);
}

void BadSpring::Bounce(Ref<RigidBody> body) {
    Tween()
        .Sequence()
        .Append(Tween().Move(Object(), _targetPoint->Position(), kInDuration).Eased(Ease::OutExpo))
        .Join(Tween().ScaleY(_spring, _startSpringScale.y * 0.25f, kInDuration).Eased(Ease::OutExpo))
        .Insert(kTurnTime, Tween().Move(Object(), _startLeverPosition, kOutDuration).Eased(Ease::OutExpo))
        .Join(Tween().ScaleY(_spring, _startSpringScale.y, kOutDuration).Eased(Ease::OutExpo))
        .InsertCall(kReleaseTime, [this, body] { PushCharacter(body); });
}

void BadSpring::PushCharacter(Ref<RigidBody> body) {
    // Cleared for good, so the trigger catches nobody again.
    if (!std::exchange(_active, false)) return;
    // The hold must end before the impulse, or Frame would put him back at the stand point.
    _isCharacterAttached = false;
    SetTargetAnimated(true);
    body->AddImpulse(kUp * 50.0f);
}

void BadSpring::SetTargetAnimated(bool animated) {
    _targetCharacter->Get<Enermy>()->AnimatorSelf()->SetEnabled(animated);
}
