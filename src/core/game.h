#pragma once

#include <memory>
#include <string>

#include "framework/names.h"
#include "framework/native/host.h"

/// The whole game, on whichever engine is running. The program, the tools and the tests all start it here.
class Game {
public:
    /// Creates the start-up object and asks for the first scene, which arrives with the engine's next frame.
    /// The host is kept until the engine stops.
    static void Boot(std::shared_ptr<Host> host, std::string firstScene = SceneName::GAME);

    /// The play scene has its interface and its stage, and takes taps.
    static bool IsStageReady();
};
