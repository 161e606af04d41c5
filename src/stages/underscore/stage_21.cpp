#include "stages/script.h"

namespace {

/// A fire fills the room with smoke, and a little later the villain walks out; if he gets away, the stage is lost.
/// Anything deadly that reaches him on his way stops his walk where it is.
class Stage_21 final : public Component {
public:
    /// Stops every tween of the game, his walk among them.
    void StopEnemy() { Tween().KillAll(); }

private:
    static constexpr float kExitX = 10;
    static constexpr float kWalkSeconds = 6;

    /// His walk moves his parent, not him.
    Ref<Enermy> enemy;
    Ref<SwitchObject> _fireObject;
    Ref<ParticleSystem> _particleSmoke;
    FIELDS(enemy, _fireObject, _particleSmoke)

    bool _wasFired = false;

    void Enabled() override { ListenWhileEnabled(_fireObject->SwitchEvent, &Stage_21::OnFireChange); }

    void FirstActive() override {
        _wasFired = false;
        _particleSmoke->Object()->SetActive(false);
    }

    void OnFireChange(bool value, Ref<SceneObject>) {
        _wasFired = value;
        _particleSmoke->Object()->SetActive(value);
        if (_wasFired) Start(TriggerEnemyRun());
    }

    Routine TriggerEnemyRun() {
        co_await Seconds(3);
        enemy->WalkStaticAnimation();
        Tween().MoveX(enemy->Object()->Parent(), kExitX, kWalkSeconds).Eased(Ease::InQuad).OnComplete([] { Lose(); });
    }
};

/// On the villain's trigger: whatever kills that reaches him stops his walk.
class EnemyExt final : public Component {
    Ref<Stage_21> script;
    FIELDS(script)

    void TriggerEnter(Ref<Collider> other) override {
        if (other->Object()->Layer() == Layers::HURT_OBJECT) script->StopEnemy();
    }
};

REGISTER_COMPONENT(Stage_21)
REGISTER_COMPONENT(EnemyExt)

}  // namespace
