/*
 * Answers questions about the screen and the machine from the engine's options. The screen size
 * alone is copied into per-run state, so a resize leaves the options as they were.
 */
#include "engine/device/device.h"

#include <algorithm>

#include "engine/engine.h"

namespace {

struct ScreenSize {
    int width = Engine::Options().screenWidth;
    int height = Engine::Options().screenHeight;
};

}  // namespace

int Screen::Width() {
    return PerRun<ScreenSize>().width;
}

int Screen::Height() {
    return PerRun<ScreenSize>().height;
}

Vec2 Screen::Size() {
    return {Width(), Height()};
}

void Screen::Resize(int width, int height) {
    // Neither side falls below one pixel: Resize(0, 600) stores 1 by 600.
    PerRun<ScreenSize>() = {std::max(width, 1), std::max(height, 1)};
}

Language Device::SystemLanguage() {
    return Engine::Options().language;
}

const std::string& Device::Model() {
    return Engine::Options().deviceModel;
}

const std::string& Device::DataFolder() {
    return Engine::Options().saveFolder;
}
