#include "core/game_manager.h"

namespace {

/// A developers' panel that follows the control type and the game state.
class TestManager final : public Component {
    Ref<SceneObject> _menuLose, _buttonFire, _pointer;
    /// A template may list objects here; nothing hides them.
    List<Ref<SceneObject>> _listNeedHide;
    FIELDS(_menuLose, _buttonFire, _pointer, _listNeedHide)

    void Enabled() override {
        ListenWhileEnabled(GameManager::OnGameStateChanged, &TestManager::OnGameStateChanged);
        ListenWhileEnabled(GameManager::OnControlTypeChanged, &TestManager::OnControlTypeChanged);
        OnControlTypeChanged(GameManager::ControlType());
    }

    void OnControlTypeChanged(EControlType type) {
        _buttonFire->SetActive(type == EControlType::TYPE_2);
        _pointer->SetActive(type == EControlType::TYPE_2);
    }

    void OnGameStateChanged(EGameState state) {
        if (state == EGameState::WIN) Show(_menuLose);
    }

    // Its buttons lead nowhere: `DeveloperPanel` has the working ones.
    void SelectTouched() {}
    void Control1Touched() {}
    void Control2Touched() {}
    void ResetTouched() {}
    void OnUITouched() {}
    void OffUITouched() {}
    CALLS(SelectTouched, Control1Touched, Control2Touched, ResetTouched, OnUITouched, OffUITouched)
};

REGISTER_COMPONENT(TestManager)

}  // namespace
