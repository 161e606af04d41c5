#include "blocks/characters/enermy.h"
#include "blocks/movement/patrol_movement.h"

namespace {

/// Gives an idle pose to a person who has no other role.
class TargetIdleAnimation final : public Character {
    void FirstActive() override { ShowIdlePose(); }
};

/// Cries out when the animator on its object is switched off, by whatever means.
class DeadSoundManual final : public Component {
    Enermy::DeadMusic SoundDead = Enermy::DeadMusic::Male;
    FIELDS(SoundDead)

    Ref<Animator> EnemyAnimator;
    bool ShouldUpdate = true;

    void FirstActive() override { EnemyAnimator = Get<Animator>(); }

    void Frame() override {
        if (!ShouldUpdate || EnemyAnimator->IsEnabled()) return;
        ShouldUpdate = false;
        PlayDeathCry(SoundDead);
    }
};

/// Stops a patrolling target when this runs into him.
class GroundHitDetection final : public Component {
    Ref<SceneObject> _targetGround;
    Ref<Enermy> _enemy;
    Ref<PatrolMovement> _patrolMovement;
    FIELDS(_targetGround, _enemy, _patrolMovement)

    void CollisionEnter(const Collision& hit) override {
        if (hit.object == Ref<SceneObject>(_enemy)) _patrolMovement->SetIsStop(true);
    }
};

REGISTER_COMPONENT(TargetIdleAnimation)
REGISTER_COMPONENT(DeadSoundManual)
REGISTER_COMPONENT(GroundHitDetection)

}  // namespace
