#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/device/device.h"
#include "engine/system.h"

struct EngineOptions {
    /// Searched in order. Empty: the assets that belong to the running program.
    std::vector<std::string> assetFolders;
    /// Where the settings store lives. Empty: in memory only.
    std::string saveFolder;
    uint64_t seed = 1;
    int screenWidth = 750;
    int screenHeight = 1334;
    Language language = Language::English;
    std::string deviceModel = "Desktop";
};

/// Owns the scenes, the systems and the clocks, and runs the frame. One exists at a time.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    Engine(const Engine&) = delete;
    ~Engine();

    /// One sixtieth of a real second.
    void RunFrame();
    /// Tells the components that the application was paused or resumed.
    void SetPaused(bool paused);
    /// Tells the components that the application quits.
    void Quit();

    static const EngineOptions& Options();
    /// Runs `answer` at the end of the frame that is `frames` from now (0: this one), at any time scale.
    static void Defer(int frames, std::function<void()> answer);
    /// The same, under the guard of `owner`, and dropped if that is gone by then.
    static void Defer(int frames, Ref<Component> owner, std::function<void()> answer);

private:
    void RunPhysicsSteps();
    void RunAnswers();
    void Tell(void (System::*hook)());

    EngineOptions _options;
    std::vector<System*> _systems;
};
