/*
 * Sets the animator parameters behind each way of moving, and supplies the steps from which the
 * kinds of character build their deaths. The animator's enabled flag doubles as the sign of life:
 * `FreezePose` clears it, while `Collapse` only starts a clip and leaves him alive until the
 * delayed callback. The free functions work on any character's root object.
 */
#include "blocks/characters/character.h"

#include "blocks/actions.h"
#include "blocks/movement/controlable.h"
#include "engine/tween/tween.h"

Ref<SceneObject> HipOf(Ref<SceneObject> character) {
    for (const Ref<SceneObject> child : character->Children()) {
        // With several matches the first child wins, and deeper descendants are not searched.
        if (child->NameContains("Hips")) return child;
    }
    return {};
}

void SwitchOffControls(Ref<SceneObject> character) {
    for (const Ref<IControlable> control : character->GetAll<IControlable>()) control->Enable(false);
}

std::vector<Ref<RigidBody>> BodiesOf(Ref<SceneObject> character) {
    return character->GetAllInChildren<RigidBody>();
}

void SetKinematic(const std::vector<Ref<RigidBody>>& bodies, bool kinematic) {
    for (const Ref<RigidBody> body : bodies) {
        // A list may be kept for long after it was collected, and a body can be destroyed in
        // between.
        if (body) body->SetKinematic(kinematic);
    }
}

void Character::StopAnimation() {
    AnimatorSelf()->SetBool("Jump_b", false);
    AnimatorSelf()->SetFloat("Speed_f", 0);
}

void Character::IdleAnimation() {
    AnimatorSelf()->SetTrigger("IsIdle");
    AnimatorSelf()->SetFloat("Speed_f", 0);
}

void Character::RunAnimation() {
    AnimatorSelf()->SetFloat("Speed_f", 1);
    AnimatorSelf()->SetBool("Static_b", false);
    AnimatorSelf()->SetTrigger("IsRunning");
}

void Character::RunStaticAnimation() {
    AnimatorSelf()->SetFloat("Speed_f", 1);
    AnimatorSelf()->SetBool("Static_b", true);
}

void Character::WalkStaticAnimation() {
    AnimatorSelf()->SetFloat("Speed_f", 0.5f);
    AnimatorSelf()->SetBool("Static_b", true);
}

void Character::WalkSAnimation() {
    WalkStaticAnimation();
    AnimatorSelf()->SetInteger(Define::IDLE_ANIMATION_PARAM, 0);
    AnimatorSelf()->SetTrigger("IsWalking");
}

void Character::JumpStaticAnimation(float length) {
    AnimatorSelf()->SetBool("Jump_b", true);
    // With one clip playing, a length of 0.5 gives speed 2 and a length of 2 gives 0.5. Zero or
    // less leaves the speed alone, which also avoids a division by zero.
    if (length > 0) SetAnimationSpeed(static_cast<float>(AnimatorSelf()->PlayingClipCount()) / length);
}

void Character::FallingAnimation() {
    AnimatorSelf()->SetBool("Grounded", false);
}

void Character::FallingBackToIdleAnimation() {
    AnimatorSelf()->SetBool("Grounded", true);
}

void Character::SetAnimationSpeed(float speed) {
    AnimatorSelf()->SetSpeed(speed);
}

void Character::Collapse() {
    AnimatorSelf()->SetBool("Death_b", true);
}

void Character::FreezePose() {
    SwitchOffControls(Object());
    if (const auto animator = AnimatorSelf()) animator->SetEnabled(false);
}

void Character::GameOverWithoutDeath() {
    // The animator keeps running, so he still counts as alive.
    SwitchOffControls(Object());
    LoseAfter(this, kEndDelay);
}

void Character::ShowIdlePose() {
    if (const auto animator = AnimatorSelf()) {
        animator->SetInteger(Define::IDLE_ANIMATION_PARAM, static_cast<int>(_animatorState));
    }
}

void Character::CollapseThen(std::function<void()> die) {
    Collapse();
    // The character may be destroyed during the delay, and `die` usually captures him by plain
    // pointer, so the reference is checked first. Whether he died in some other way meanwhile is
    // not checked.
    Tween().DelayedCall(1.2f, [self = Ref(this), die = std::move(die)] {
        if (self) die();
    });
}
