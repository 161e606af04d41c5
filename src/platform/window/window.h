#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "engine/device/device.h"
#include "platform/render/gl_context.h"
#include "platform/render/renderer.h"

union SDL_Event;
struct SDL_TouchFingerEvent;

/// The desktop window: it feeds `Input` and `Screen`, paces the frames and shows them.
class Window {
public:
    /// What the window drives.
    struct Application {
        /// Runs one frame of logic; false ends the run.
        std::function<bool()> runFrame;
        std::function<void(bool paused)> setPaused = [](bool) {};
    };

    /// Throws, with a reason that fits on one line, when there is no display.
    Window();

    /// The first of the user's languages that the game has.
    static Language SystemLanguage();
    /// The user's folder for the game's files; empty if there is none.
    static std::string DataFolder();

    /// The size of the game's picture: the window's, less the bars on one that is not shaped 3:4 to 9:21.
    glm::ivec2 PictureSize() const;
    /// Runs 60 frames a second until the window is closed, SIGINT or SIGTERM arrives, or the application ends it.
    /// A slow machine draws fewer pictures, and a minimised window waits.
    void Run(const Application& application);

private:
    void Handle(const SDL_Event& event, const Application& application);
    void HandleFinger(const SDL_TouchFingerEvent& finger);
    glm::ivec2 DrawableSize() const;
    Vec2 ToScreen(int x, int y) const;
    bool IsOnPicture(Vec2 point) const;

    GlContext _context;
    Renderer _renderer;
    bool _closed = false;
    bool _minimised = false;
    bool _pressed = false;
    std::optional<int64_t> _firstFinger;
    std::optional<int64_t> _secondFinger;
};
