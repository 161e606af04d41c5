#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

/// Plays the running game as far as a picture needs. Whatever cannot be done throws.
class ScreenDriver {
public:
    explicit ScreenDriver(Engine& engine) : _engine(engine) {}

    /// Starts the game, whose saved values are to be set before, and waits for the stage and the menu buttons.
    void Open(int position);
    /// Opens a position and makes the start tap.
    void Play(int position);
    void Win(int position);

    void Run(float seconds);
    void Tap(Vec2 point);
    /// Waits until the button of that name can be clicked.
    void Await(std::string_view button);
    /// Waits for the button and clicks it.
    void Press(std::string_view button);

private:
    void RunUntil(const std::function<bool()>& condition, std::string_view what);

    Engine& _engine;
};

/// One screen, and the way to it from a fresh save.
struct ScreenShot {
    std::string name;
    std::function<void(ScreenDriver&)> reach;
    /// For a screen that needs a save on disk: lays it out in an empty folder, and returns the save folder to use.
    std::function<std::filesystem::path(const std::filesystem::path& empty)> save = {};
};

const std::vector<ScreenShot>& AllScreenShots();
