#include "stages/script.h"

namespace {

/// Two targets: the stage is won 2 s after the second of them dies.
class Stage184 final : public Component {
    int _deadCount = 0;

    void Enabled() override { ListenWhileEnabled(Enermy::Dead, &Stage184::Enemy_Dead); }

    void Enemy_Dead() {
        if (++_deadCount == 2) Invoke(this, 2, [] { Win(); });
    }
};

/// A box that acts on the first thing of note to enter it. One that pushes sends the iron ball off to the right, or,
/// once the left cube is broken, hard to the left; one beside a target knocks him off his perch when a bar swings in.
class BoxTrigger184 final : public Component {
    Ref<SwitchObject> _leftCube;
    float _force = 500;
    bool _isFirstCollide = false;
    bool _isEnemyCollide = false;
    Ref<SceneObject> _enemy;
    FIELDS(_leftCube, _force, _isFirstCollide, _isEnemyCollide, _enemy)

    bool _isLeftBroken = false;
    bool _isTrigged = false;

    void Enabled() override { ListenWhileEnabled(_leftCube->SwitchEvent, &BoxTrigger184::LeftCube_SwitchEvent); }

    void LeftCube_SwitchEvent() { _isLeftBroken = true; }

    void TriggerEnter(Ref<Collider> other) override {
        if (_isTrigged) return;
        const Ref<SceneObject> entering = other->Object();
        if (entering->Name().find("IronBall") != std::string::npos) {
            _isTrigged = true;
            const Ref<RigidBody> ball = other->Body();
            if (_isFirstCollide && ball) ball->AddForce({_isLeftBroken ? _force * -10 : _force, 0, 0});
        }
        if (entering->Name().find("bar") != std::string::npos && _isEnemyCollide) {
            _isTrigged = true;
            Tween().LocalJump(_enemy, {2.9f, -2.5f, 6.5f}, 0.3f, 1, 0.5f);
        }
    }
};

REGISTER_COMPONENT(Stage184)
REGISTER_COMPONENT(BoxTrigger184)

}  // namespace
