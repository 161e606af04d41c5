/*
 * Steers a running game by running engine frames, either a set number or until a condition holds.
 * Open boots a stage, Play adds the start tap to that, and Win then sets the winning state. Press
 * is built from Await and Tap.
 */
#include "core/game.h"
#include "core/game_manager.h"
#include "engine/device/input.h"
#include "engine/time/time.h"
#include "engine/ui/ui_input.h"
#include "engine/ui/ui_touch_area.h"
#include "platform/host/desktop_host.h"
#include "screens/screen_list.h"

void ScreenDriver::Open(int position) {
    CommonDefine::SetCurrentStage(position);
    Game::Boot(std::make_shared<DesktopHost>());
    RunUntil(Game::IsStageReady, "the stage");
    Run(0.5f);
}

void ScreenDriver::Play(int position) {
    Open(position);
    Press("StartOverlay");
    Run(0.8f);
}

void ScreenDriver::Win(int position) {
    Play(position);
    GameManager::Instance()->SetState(EGameState::WIN);
}

void ScreenDriver::Run(float seconds) {
    for (long frame = std::lround(seconds * Time::kFramesPerSecond); frame > 0; --frame) _engine.RunFrame();
}

void ScreenDriver::Tap(Vec2 point) {
    Input::QueuePress(point);
    Input::QueueRelease(point);
    Run(2 * Time::kFrame);
}

void ScreenDriver::Await(std::string_view button) {
    // The button is looked up again before each frame, so it may also appear during the wait.
    RunUntil([button] { return UIInput::CanClick(Scenes::FindObject(button)); }, button);
}

void ScreenDriver::Press(std::string_view button) {
    Await(button);
    // A button that is still sliding or growing would move from under the finger.
    Run(0.4f);
    Tap(Scenes::FindObject(button)->Get<UITouchArea>()->ScreenRect().Centre());
}

void ScreenDriver::RunUntil(const std::function<bool()>& condition, std::string_view what) {
    constexpr int kPatience = 20 * Time::kFramesPerSecond;
    // The condition is tested before a frame runs, so one that already holds costs no frame. After
    // 20 seconds' worth of frames the wait throws, naming what was missing.
    for (int frame = 0; !condition(); ++frame) {
        if (frame == kPatience) throw std::runtime_error(fmt::format("waited in vain for {}", what));
        _engine.RunFrame();
    }
}
