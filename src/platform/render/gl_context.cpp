/*
 * Starts SDL's video, opens a window and gives it an OpenGL ES context. The two constructors
 * differ in how they choose a driver and a size, then share Open. A failed step goes through Fail,
 * which has to clean up itself because the destructor does not run when a constructor throws.
 */
#include "platform/render/gl_context.h"

#include <SDL.h>

#include <algorithm>
#include <stdexcept>
#include <string_view>

namespace {

constexpr int kFullHeight = 1334;
constexpr int kFullWidth = 750;
/// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;

}  // namespace

GlContext::GlContext() {
    // Tools must stay killable, so signals keep their usual meaning.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    // Only the override priority beats a driver named in the environment. The hint is reset after
    // the start so that it does not bind a later context.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) Fail("cannot draw without a display");
    Open("", 16, 16, SDL_WINDOW_HIDDEN);
}

GlContext::GlContext(const std::string& title) {
    // Wayland cannot work without this folder, and merely trying it prints a complaint.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,kmsdrm", SDL_HINT_DEFAULT);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("no display to open a window on");
    // Left to itself, SDL falls back on drivers whose windows nobody can see.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // An invisible driver is accepted if a hint or the environment asked for it.
    if ((driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        // Drops any older message, which Fail would otherwise give as the reason.
        SDL_ClearError();
        Fail("no display to open a window on");
    }
    // These values stand if the display cannot tell its bounds.
    SDL_Rect display{0, 0, kFullWidth, kFullHeight};
    SDL_GetDisplayUsableBounds(0, &display);
    // On a usable area of 1920 by 1045 the height is the limit: nine tenths give 940, and the
    // width becomes 528. Multiplying before dividing keeps the integer ratio exact enough.
    const int fittingHeight = std::min(display.h, display.w * kFullHeight / kFullWidth);
    const int height = std::min(kFullHeight, static_cast<int>(static_cast<float>(fittingHeight) * kShareOfDisplay));
    Open(title, height * kFullWidth / kFullHeight, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
}

GlContext::~GlContext() {
    SDL_GL_DeleteContext(_context);
    SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool GlContext::AnyCurrent() {
    return SDL_WasInit(SDL_INIT_VIDEO) && SDL_GL_GetCurrentContext();
}

void GlContext::Open(const std::string& title, int width, int height, unsigned flags) {
    // SDL reads these attributes when it creates the window and context, so they must be set
    // first.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    // No depth is asked for, so drawing that needs it cannot count on the window's own buffer.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                               flags | SDL_WINDOW_OPENGL);
    if (!_window) Fail("cannot open a window");
    _context = SDL_GL_CreateContext(_window);
    if (!_context) Fail("OpenGL ES 3.0 is not available");
}

void GlContext::Fail(const std::string& problem) {
    // Read first, because the clean-up calls may replace SDL's message.
    const std::string reason = SDL_GetError();
    if (_window) SDL_DestroyWindow(_window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(reason.empty() ? problem : problem + " (" + reason + ")");
}
