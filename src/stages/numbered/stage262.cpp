#include "stages/script.h"

namespace {

/// A lever starts a fan behind the target and a woman who stand in line. Its wind pushes him 5 along, and pushes her
/// as far if he still stands high, or only to 4 once the floor under him has given way.
class Stage262 final : public Component {
    /// Above this he still stands on the upper floor when the wind rises.
    static constexpr float kHighEnough = 2;

    Ref<SwitchObject> _lever;
    Ref<SwitchObject> _breakCube;
    Ref<SceneObject> _enemy;
    Ref<SceneObject> _ally;
    Ref<SceneObject> _leverPivot;
    Ref<SceneObject> _fanWing;
    Ref<Enermy> _enemyComp;
    Ref<SceneObject> _windEff;
    FIELDS(_lever, _breakCube, _enemy, _ally, _leverPivot, _fanWing, _enemyComp, _windEff)

    void Enabled() override {
        ListenWhileEnabled(_lever->SwitchEvent, &Stage262::Lever_SwitchEvent);
        ListenWhileEnabled(_breakCube->SwitchEvent, &Stage262::BreakCube_SwitchEvent);
        ListenWhileEnabled(_enemyComp->OnDead, &Stage262::Enemy_Dead);
    }

    void Lever_SwitchEvent() {
        Tween().Rotate(_leverPivot, {0, 0, -30}, 0.3f).OnComplete([this] { StartFan(); });
    }

    void StartFan() {
        Tween().LocalRotate(_fanWing, {0, 360, 0}, 0.2f, Turn::AboutOwnAxes).Linear().Looped(kEndless);
        _windEff->SetActive(true);
        Tween().MoveX(_enemy, 5, 0.4f).Eased(Ease::InSine);
        // He is weighed once, as the wind rises: lowering him later does not spare her.
        if (_enemy->Position().y > kHighEnough) {
            Tween().MoveX(_ally, 5, 0.5f).Eased(Ease::InSine);
        } else {
            Tween().MoveX(_ally, 4, 0.8f).Eased(Ease::InSine);
        }
    }

    void BreakCube_SwitchEvent() { Tween().LocalMoveY(_enemy, 0.5f, 0.5f).Eased(Ease::InSine); }

    void Enemy_Dead() { Start(ClearCourotine()); }

    Routine ClearCourotine() {
        co_await Seconds(2);
        Win();
    }
};

REGISTER_COMPONENT(Stage262)

}  // namespace
