#include "stages/script.h"

namespace {

/// Lighting the fire smokes the room and sends the target fleeing along his escape path; if he reaches its end the
/// stage is lost. He must die on the way.
class Stage168 final : public Component {
    static constexpr float kFleeSpeed = 2;

public:
    /// Stops every tween there is, his walk among them. A template may call it.
    void StopEnemy() { Tween().KillAll(); }

private:
    Ref<ObjectMovement> _enemyMovement;
    Ref<Animator> _enemyAnim;
    Ref<SwitchObject> _fireObject;
    Ref<ParticleSystem> _particleSmoke;
    Ref<SceneObject> _escapePath;
    bool _wasFired = false;
    FIELDS(_enemyMovement, _enemyAnim, _fireObject, _particleSmoke, _escapePath, _wasFired)
    CALLS(StopEnemy)

    void Enabled() override {
        ListenWhileEnabled(_fireObject->SwitchEvent, &Stage168::OnFireChange);
        ListenWhileEnabled(_enemyMovement->MoveDone, &Stage168::EnemyMovement_MoveDone);
    }

    void FirstActive() override {
        _wasFired = false;
        Hide(_particleSmoke);
    }

    void OnFireChange(bool value, Ref<SceneObject>) {
        _wasFired = value;
        _particleSmoke->Object()->SetActive(value);
        if (!value) return;
        StrikePose(_enemyAnim, 1);
        _enemyMovement->SetPathManual(_escapePath, kFleeSpeed);
        _enemyMovement->MovePathManual();
    }

    void EnemyMovement_MoveDone() {
        StrikePose(_enemyAnim, 2);
        Lose();
    }
};

REGISTER_COMPONENT(Stage168)

}  // namespace
