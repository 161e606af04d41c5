#pragma once

#include "engine/engine.h"
#include "platform/window/window.h"

/// The game in a window, with sound and the desktop's host.
class DesktopGame {
public:
    /// Opens the window, which throws when there is no display, and starts an engine of the window's size.
    explicit DesktopGame(EngineOptions options);

    /// Boots the game and plays it until the player quits or `afterFrame` returns false.
    void Play(const std::function<bool()>& afterFrame = [] { return true; });

private:
    Window _window;
    Engine _engine;
};
