/*
 * Turns the tap, the rope cut and the contacts into flags and tweens, and lets Frame act on the
 * flags. The switch moves the rope pin, the cut lets Frame free the stone as soon as it sinks, and
 * the stone's hit marks the first target dead. Contact with the first target's body throws the
 * second one aside by a tween, which a killer's touch cuts short. Frame calls Win once both death
 * flags are set during the RACE state.
 */
#include "stages/numbered/stage164_singleton.h"

#include "blocks/characters/grounding.h"
#include "stages/script.h"

namespace {

constexpr float kPinSeconds = 1;
constexpr float kHintDelay = 1.5f;
constexpr int kRopeHint = 2;
constexpr int kEnermyLayer = 9;
constexpr float kFallingDrag = 1;
constexpr Vec3 kKnockedAside{-3, 0, 0};
constexpr float kKnockHeight = 2;
constexpr float kKnockSeconds = 1;

/// Whether the object is `root` or lies below it.
bool IsWithin(Ref<SceneObject> object, Ref<SceneObject> root) {
    // Climbs from the object through its parents, so a hit on a limb counts for the person it
    // belongs to. An empty object gives false.
    for (Ref<SceneObject> each = object; each; each = each->Parent()) {
        if (each == root) return true;
    }
    return false;
}

}  // namespace

REGISTER_COMPONENT(Stage164Singleton)

void Stage164Singleton::FirstActive() {
    _stoneRB = _stone->Get<RigidBody>();
    Listen(_enemy1->onTriggerEnterEvent, &Stage164Singleton::OnEnemy1TriggerEnter);
    Listen(_enemy2->onTriggerEnterEvent, &Stage164Singleton::OnEnemy2TriggerEnter);
    Listen(_stone->onCollisionEnterEvent, &Stage164Singleton::OnStoneCollisionEenter);
    Listen(_switcher->onTouchEvent, &Stage164Singleton::OnSwitcherTouched);
}

void Stage164Singleton::Enabled() {
    ListenWhileEnabled(_fakeRope->SwitchEvent, &Stage164Singleton::OnCutRope);
}

void Stage164Singleton::Disabled() {
    Tween().Kill(this);
}

void Stage164Singleton::Frame() {
    if (_isEnemy1Died && _isEnemy2Died && GameManager::Instance()->State() == EGameState::RACE) Win();
    // The cut alone does not lift the constraints: they hold until the stone already moves
    // downwards.
    if (_ropeBroken && _stoneRB->Velocity().y < 0) {
        _stoneRB->SetDrag(kFallingDrag);
        _stoneRB->SetFrozen(Freeze::None);
    }
}

void Stage164Singleton::OnSwitcherTouched() {
    if (const Ref<TweenComponent> turn = _switcher->Object()->GetInChildren<RotationTween>()) turn->SetEnabled(true);
    // The target's x is read at the tap, so the pin does not follow him if he moves during the 1 s
    // slide. The hint is due at 1.5 s, when the pin has arrived.
    Tween().MoveX(_ropePin, _enemy1->Object()->Position().x, kPinSeconds);
    ShowHintAfter(this, kHintDelay, kRopeHint);
}

// The stone is spent on the first target: it lands on the second as on any floor. A stone that strikes his limbs
// before it reaches his middle would be spent before it had killed him, so it waits for his death.
void Stage164Singleton::OnStoneCollisionEenter(Collision other, Ref<SceneObject>) {
    if (!other.object || other.object->Layer() != kEnermyLayer || !IsWithin(other.object, _enemy1->Object())) return;
    if (!_isEnemy1Died) return;
    _stone->Object()->SetLayer(LayerByName("Floor"));
}

void Stage164Singleton::OnEnemy1TriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
    if (!IsHurtObject(other->Object()) || _isEnemy1Died) return;
    _isEnemy1Died = true;
    if (const Ref<EnemyDropToFloor> drop = _enemy1->Get<EnemyDropToFloor>()) drop->SetEnabled(false);
}

void Stage164Singleton::OnEnemy2TriggerEnter(Ref<Collider> other, Ref<SceneObject>) {
    const Ref<SceneObject> enemy2 = _enemy2->Object();
    if (IsHurtObject(other->Object())) {
        // Any other killer loses its collider on touching him, while the stone keeps its own.
        if (other->Object() != _stone->Object()) {
            if (const Ref<Collider> first = other->Object()->Get<Collider>()) first->SetEnabled(false);
        }
        if (!_isEnemy2Died) {
            _isEnemy2Died = true;
            if (const Ref<EnemyDropToFloor> drop = _enemy2->Get<EnemyDropToFloor>()) drop->SetEnabled(false);
            // Ends the knock started below, found by the same transform key, so he stays with the
            // killer that caught him and is not carried on along the arc.
            Tween().Kill(TransformOf(enemy2));
        }
    }
    const Ref<Animator> animator = AnimatorOf(enemy2);
    // The enabled animator marks a target not yet knocked. Several limbs may enter one after
    // another, and the first switches it off, so the rest start no new jump. From x = 1 he is
    // thrown to x = -2.
    if (IsWithin(other->Object(), _enemy1->Object()) && animator->IsEnabled()) {
        PlaySound("Death_2_short");
        animator->SetEnabled(false);
        Tween()
            .Jump(enemy2, enemy2->Position() + kKnockedAside, kKnockHeight, 1, kKnockSeconds)
            .Keyed(TransformOf(enemy2));
    }
}
