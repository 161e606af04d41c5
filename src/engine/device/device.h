#pragma once

#include <string>

#include "engine/base/math.h"

enum class Language { English = 10, Japanese = 22, ChineseSimplified = 40 };

/// The picture that the game is drawn to. Screen points are pixels, with y upward.
class Screen {
public:
    static int Width();
    static int Height();
    static Vec2 Size();
    static void Resize(int width, int height);
};

/// What the game may know about the machine.
class Device {
public:
    static Language SystemLanguage();
    static const std::string& Model();
    /// Where the player's files go; empty if nothing is to be kept.
    static const std::string& DataFolder();
};
