// The ready-made buttons that lead to another scene.

#include "engine/ui/ui_label.h"
#include "framework/names.h"
#include "framework/native/ad_manager.h"
#include "framework/navigation/scene_navigator.h"
#include "framework/saving/user_data.h"
#include "framework/screens/button_assistant.h"
#include "framework/settings/cache_data.h"
#include "framework/settings/project_setting.h"

namespace {

void FadeTo(const char* sceneName) {
    SceneNavigator::Instance()->MoveSceneFade(sceneName);
}

/// Does nothing in a game that has no such screen.
void FadeToStageChoice() {
    const GameType type = ProjectSetting::Entity().GameType();
    if (type == GameType::ModeSelect) FadeTo(SceneName::MODE_SELECT);
    if (type == GameType::LevelSelect) FadeTo(SceneName::LEVEL_SELECT);
}

/// Back to the title screen.
class BackTitleButtonAssistant final : public ButtonAssistant {
    enum class Location { Game, Result, StageSelect };

    Location _location = Location::Game;
    FIELDS(_location)

    void OnClick() override {
        ButtonAssistant::OnClick();
        if (_location == Location::Game) AdManager::Instance()->UpdateAdWithPause(false);
        FadeTo(SceneName::TITLE);
    }
};

/// Chooses a mode, and brings up the loading screen over the menu.
class ModeSelectButtonAssistant final : public ButtonAssistant {
    int _stageNo = 1;
    Ref<UILabel> _bestScoreText;
    /// What takes the menu's presses.
    Ref<SceneObject> _eventSystem;
    FIELDS(_stageNo, _bestScoreText, _eventSystem)

    void FirstActive() override {
        if (_bestScoreText) _bestScoreText->SetText(std::to_string(UserData::HighScore()));
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        CacheData::Entity().StageNo = _stageNo;
        Hide(_eventSystem);
        SceneNavigator::Instance()->AddScene(SceneName::LOAD);
    }
};

/// On to the next stage.
class NextLevelButtonAssistant final : public ButtonAssistant {
    void OnClick() override {
        ButtonAssistant::OnClick();
        ++CacheData::Entity().StageNo;
        FadeTo(SceneName::GAME);
    }
};

/// The same stage again.
class RetryButtonAssistant final : public ButtonAssistant {
    void OnClick() override {
        ButtonAssistant::OnClick();
        FadeTo(SceneName::GAME);
    }
};

/// From the title to whatever comes first in a game of this shape.
class TitleGameStartButtonAssistant final : public ButtonAssistant {
    void OnClick() override {
        ButtonAssistant::OnClick();
        if (ProjectSetting::Entity().GameType() == GameType::Mini) FadeTo(SceneName::GAME);
        FadeToStageChoice();
    }
};

/// Back to the choice of stages.
class ToStageSelectButtonAssistant final : public ButtonAssistant {
    void OnClick() override {
        ButtonAssistant::OnClick();
        Time::SetScale(1);
        FadeToStageChoice();
    }
};

REGISTER_COMPONENT(BackTitleButtonAssistant)
REGISTER_COMPONENT(ModeSelectButtonAssistant)
REGISTER_COMPONENT(NextLevelButtonAssistant)
REGISTER_COMPONENT(RetryButtonAssistant)
REGISTER_COMPONENT(TitleGameStartButtonAssistant)
REGISTER_COMPONENT(ToStageSelectButtonAssistant)

}  // namespace
