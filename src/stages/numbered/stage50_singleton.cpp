#include "blocks/characters/ally_human.h"
#include "stages/script.h"

namespace {

/// One axe hangs over the villain and one over his hostage. His death wins only if she outlives him for a while.
class Stage50Singleton final : public Singleton<Stage50Singleton> {
    /// Seconds from his death to the win, once her axe is gone and while it is not.
    static constexpr float _normalDelayClearGame = 2;
    static constexpr float _waitingDelayClearGame = 4;

    Ref<SwitchObject> _allyAxe;
    Ref<SwitchObject> _targetAxe;
    Ref<Enermy> _target;
    Ref<AllyHuman> _ally;
    FIELDS(_allyAxe, _targetAxe, _target, _ally)

    float _delayToClearGame = _waitingDelayClearGame;
    float _delayRunner = 0;
    bool _startRunner = false;
    bool _allyDead = false;

    void Enabled() override {
        ListenWhileEnabled(_allyAxe->SwitchEvent, &Stage50Singleton::OnAllyAxeTouched);
        ListenWhileEnabled(_targetAxe->SwitchEvent, &Stage50Singleton::OnTargetAxeTouched);
        ListenWhileEnabled(_target->OnDead, &Stage50Singleton::OnTargetDead);
        ListenWhileEnabled(_ally->Dead, &Stage50Singleton::OnAllyDead);
    }

    void Frame() override {
        if (!_startRunner || GameManager::Instance()->State() != EGameState::RACE) return;
        _delayRunner += Time::Delta();
        if (_delayRunner < _delayToClearGame) return;
        _startRunner = false;
        if (!_allyDead) Win();
    }

    void OnAllyAxeTouched(bool, Ref<SceneObject> axe) {
        _delayToClearGame = _normalDelayClearGame;
        BurstOrExplode(axe);
    }

    void OnTargetAxeTouched(bool, Ref<SceneObject> axe) { BurstOrExplode(axe); }
    void OnTargetDead() { _startRunner = true; }
    void OnAllyDead() { _allyDead = true; }
};

REGISTER_COMPONENT(Stage50Singleton)

}  // namespace
