/*
 * Decides which contacts kill a target and carries out the different ways of dying. His bodies are
 * collected on first activation and normally held kinematic, and `GoLimp` later frees that same
 * list. Contacts are filtered by `CanDie`, but the public death methods are not, so their callers
 * decide whether he may die again. A few stage singletons change these rules just by existing.
 */
#include "blocks/characters/enermy.h"

#include "blocks/actions.h"
#include "blocks/hazards/blood.h"
#include "blocks/hazards/hurt_object_controller.h"
#include "engine/tween/tween.h"
#include "framework/names.h"
#include "stages/numbered/stage164_singleton.h"
#include "stages/numbered/stage51_singleton.h"
#include "stages/numbered/stage79_singleton.h"
#include "stages/underscore/stage_46.h"

REGISTER_COMPONENT(Enermy)

namespace {

/// Shorter than the delay of a win, so that a blast which kills both loses the stage.
constexpr float kLossDelay = 1.9f;

bool StageKeepsBodiesFree() {
    return Stage51Singleton::Instance() || Stage79Singleton::Instance() || Stage164Singleton::Instance();
}

}  // namespace

void Enermy::FirstActive() {
    ShowIdlePose();
    _body = BodiesOf(Object());
    _mainBody = Get<RigidBody>();
    if (!StageKeepsBodiesFree()) {
        for (const Ref<RigidBody> body : _body) {
            // With the flag off, the root's body is passed over. Without a body on the root
            // nothing matches `_mainBody`, and every limb is held.
            if (ShouldSetKinematicMainCollider || body != _mainBody) body->SetKinematic(true);
        }
    }
    PlaceMarker();
}

void Enermy::TriggerEnter(Ref<Collider> other) {
    if (IsHurtObject(other)) {
        if (CanDie() && IsArmed(other)) GameClear(false);
    } else if (IsBloodyHurtObject(other) && CanDie()) {
        // Ends a movement tween on his root, which would otherwise go on moving him as he falls.
        // This layer kills whether armed or not.
        Tween().Kill(TransformOf(Object()));
        GameClear(true);
    }
}

bool DeadCanDieAgain() {
    return static_cast<bool>(Stage_46::Instance());
}

bool Enermy::CanDie() const {
    return DeadCanDieAgain() || IsAlive();
}

void Enermy::GameClear(bool showBlood) {
    if (showBlood) SpillBloodAtHip(Object());
    // Raised before he goes limp, so listeners still find a living target's animator running.
    RaiseDeath();
    GoLimp();
    // Winning takes precedence when both flags are set; with neither, his death leaves the stage
    // running.
    if (ShouldCallGameClearAfterDead) {
        WinAfter(this, kEndDelay);
    } else if (ShouldCallGameOverAfterDead) {
        LoseAfter(this, kLossDelay);
    }
    PlaySoundDead();
}

void Enermy::GameOver(bool showBlood) {
    if (showBlood) SpillBloodAtHip(Object());
    GoLimp();
    PlaySoundDead();
    LoseAfter(this, kEndDelay);
}

void Enermy::DeadWithOutCallGameEnd(bool showBlood) {
    if (showBlood) SpillBloodAtHip(Object());
    GoLimp();
    PlaySoundDead();
    OnDead();
}

void Enermy::ManualCallDead() {
    // His animator stays on, so he still counts as alive and a later contact can kill him.
    RaiseDeath();
    PlaySoundDead();
}

void Enermy::DeadAnimation() {
    CollapseThen([this] { GameClear(false); });
}

void Enermy::DeadAnimation(bool isShouldPlayDeadSoundImmediately, bool isShouldCallGameEnd) {
    // The second argument isn't looked at here: he dies through `GameClear` after the delay.
    if (!isShouldPlayDeadSoundImmediately) return DeadAnimation();
    Collapse();
    if (isShouldCallGameEnd) return GameClear(false);
    // He isn't made limp on this path, so the animator can play the fall to its end.
    PlaySoundDead();
    RaiseDeath();
}

void Enermy::GoLimp() {
    FreezePose();
    SetKinematic(_body, false);
}

void Enermy::IdleAnimation() {
    Character::IdleAnimation();
    ShowIdlePose();
}

void Enermy::RunAnimation() {
    Character::RunAnimation();
    // Clears the idle pose, which `IdleAnimation` sets again through `ShowIdlePose`.
    AnimatorSelf()->SetInteger(Define::IDLE_ANIMATION_PARAM, 0);
}

void Enermy::PlaySoundDead() {
    // `exchange` returns the old flag while setting it, so only the first call cries out.
    if (!std::exchange(WasPlaySound, true)) PlayDeathCry(SoundDead);
}

void Enermy::RaiseDeath() {
    OnDead();
    Dead();
}

Ref<Enermy> TargetOn(Ref<SceneObject> object) {
    return IsCharacterBody(object) ? object->Get<Enermy>() : nullptr;
}

void PlayDeathCry(Enermy::DeadMusic voice) {
    // `None` matches neither line and stays silent.
    if (voice == Enermy::DeadMusic::Male) PlaySound(AudioName::DEATH_2_SHORT);
    if (voice == Enermy::DeadMusic::Female) PlaySound(AudioName::SCREAM1);
}
