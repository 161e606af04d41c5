// The ready-made buttons that stay on their screen: pause, help and sound.

#include "framework/audio/bgm_manager.h"
#include "framework/native/ad_manager.h"
#include "framework/screens/button_assistant.h"

namespace {

/// What the pause and resume buttons share.
class PauseStateButton : public ButtonAssistant {
protected:
    void ChangeState(bool isPause) {
        Time::SetScale(isPause ? 0.0f : 1.0f);
        _canvas->SetActive(isPause);
        AdManager::Instance()->UpdateAdWithPause(isPause);
        if (isPause) {
            BGMManager::Instance()->Pause();
        } else {
            BGMManager::Instance()->Resume();
        }
    }

    /// The pause screen.
    Ref<SceneObject> _canvas;
    FIELDS(_canvas)
};

/// Pauses the game, also when the application goes to the background.
class PauseButtonAssistant final : public PauseStateButton {
    void OnClick() override {
        ButtonAssistant::OnClick();
        ChangeState(true);
    }

    void ApplicationPaused(bool paused) override {
        if (paused && !_canvas->IsShown()) ChangeState(true);
    }
};

/// Ends the pause.
class ResumeButtonAssistant final : public PauseStateButton {
    void OnClick() override {
        ButtonAssistant::OnClick();
        ChangeState(false);
    }
};

/// Opens the title's help.
class HelpButtonAssistant final : public ButtonAssistant {
    Ref<SceneObject> _helpCanvas;
    FIELDS(_helpCanvas)

    void OnClick() override {
        ButtonAssistant::OnClick();
        AdManager::Instance()->UpdateAdWithTitleHelp();
        Show(_helpCanvas);
    }
};

/// The title's help, which closes at a click.
class TitleHelp final : public ButtonAssistant {
    void OnClick() override {
        ButtonAssistant::OnClick();
        Hide(Object());
        AdManager::Instance()->UpdateAdWithScene(SceneName::TITLE);
    }
};

/// Shows a help screen as play begins.
class GameHelp final : public Component {
    Ref<ButtonAssistant> _help;
    Ref<SceneObject> _canvas;
    FIELDS(_help, _canvas)
    CALLS(GameStart, OnClick)

    void FirstActive() override {
        Show(_canvas);
        Listen(_help->onClick, &GameHelp::OnClick);
    }

    // This game starts by its own tap, so the help screen has nothing to set off.
    void GameStart() {}
    void OnClick() {}
};

/// One of a pair that takes turns: one is shown while the music is muted, and the other while it is not.
class SoundButtonAssistant final : public ButtonAssistant {
    /// This is the one for muted music, which also sets the pair up.
    bool _isMute = false;
    Ref<SceneObject> _otherButton;
    FIELDS(_isMute, _otherButton)

    void FirstActive() override {
        if (!_isMute) return;
        _otherButton->SetActive(!UserData::IsMute());
        Object()->SetActive(UserData::IsMute());
    }

    void OnClick() override {
        ButtonAssistant::OnClick();
        UserData::SetIsMute(!UserData::IsMute());
        Hide(Object());
        Show(_otherButton);
    }
};

REGISTER_COMPONENT(PauseButtonAssistant)
REGISTER_COMPONENT(ResumeButtonAssistant)
REGISTER_COMPONENT(HelpButtonAssistant)
REGISTER_COMPONENT(TitleHelp)
REGISTER_COMPONENT(GameHelp)
REGISTER_COMPONENT(SoundButtonAssistant)

}  // namespace
