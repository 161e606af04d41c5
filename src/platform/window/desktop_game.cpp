/*
 * Joins window, engine and sound: each frame runs the engine, then the sound, then the caller's
 * check, and a pause reaches engine and sound together.
 */
#include "platform/window/desktop_game.h"

#include <SDL.h>

#include "core/game.h"
#include "engine/base/log.h"
#include "platform/host/desktop_host.h"
#include "platform/sound/sound_output.h"

namespace {

EngineOptions Sized(EngineOptions options, glm::ivec2 size) {
    options.screenWidth = size.x;
    options.screenHeight = size.y;
    return options;
}

void OpenInBrowser(const std::string& address) {
    if (SDL_OpenURL(address.c_str()) != 0) Log::Warning("Cannot open {}: {}", address, SDL_GetError());
}

}  // namespace

// `_window` is declared before `_engine`, so it is already open when its size is asked for.
DesktopGame::DesktopGame(EngineOptions options) : _engine(Sized(std::move(options), _window.PictureSize())) {}

void DesktopGame::Play(const std::function<bool()>& afterFrame) {
    SoundOutput sound;
    Game::Boot(std::make_shared<DesktopHost>(OpenInBrowser));
    const auto runFrame = [&] {
        _engine.RunFrame();
        sound.Update();
        return afterFrame();
    };
    const auto setPaused = [&](bool paused) {
        _engine.SetPaused(paused);
        sound.SetPaused(paused);
    };
    _window.Run({runFrame, setPaused});
    // Reached whether the window was closed or a frame returned false.
    _engine.Quit();
}
