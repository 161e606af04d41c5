/*
 * Turns SDL events into game input and runs the frame loop. Each round of the loop handles waiting
 * events, matches the screen to the window, runs the logic frames that have fallen due, draws once
 * and sleeps until the next is due. Pointer positions go through one conversion into picture
 * pixels, counted from the bottom left. The first finger arrives as the mouse, so just the second
 * is followed separately.
 */
#include "platform/window/window.h"

#include <SDL.h>

#include <chrono>
#include <thread>
#include <utility>

#include "engine/device/input.h"
#include "engine/device/picture_rate.h"
#include "engine/time/time.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kFrame = std::chrono::nanoseconds(std::chrono::seconds(1)) / Time::kFramesPerSecond;
/// Beyond this the game slows down rather than skip more pictures.
constexpr int kMostFramesPerPicture = 6;
constexpr glm::ivec2 kSmallestWindow(180, 320);

}  // namespace

Window::Window() : _context("Quendrix") {
    SDL_SetWindowMinimumSize(_context.Handle(), kSmallestWindow.x, kSmallestWindow.y);
    SDL_GL_SetSwapInterval(1);
}

Language Window::SystemLanguage() {
    const std::unique_ptr<SDL_Locale, decltype(&SDL_free)> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list is in order of preference and ends with an entry without a language; English stops
    // the search, so Chinese listed behind it is not chosen.
    for (const SDL_Locale* locale = locales.get(); locale && locale->language; ++locale) {
        const std::string_view language = locale->language;
        if (language == "zh") return Language::ChineseSimplified;
        if (language == "ja") return Language::Japanese;
        if (language == "en") break;
    }
    return Language::English;
}

std::string Window::DataFolder() {
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "quendrix"), SDL_free);
    return folder ? folder.get() : "";
}

glm::ivec2 Window::DrawableSize() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_context.Handle(), &size.x, &size.y);
    return size;
}

glm::ivec2 Window::PictureSize() const {
    const glm::ivec2 size = DrawableSize();
    // 1920 x 1080 gives 810 x 1080, with bars at the sides; 400 x 1200 gives 400 x 933.
    return glm::max(glm::min(size, {size.y * 3 / 4, size.x * 21 / 9}), 1);
}

Vec2 Window::ToScreen(int x, int y) const {
    glm::ivec2 window;
    SDL_GetWindowSize(_context.Handle(), &window.x, &window.y);
    const Vec2 fromBottomLeft = Vec2(x, window.y - 1 - y) + 0.5f;
    // Window units can be coarser than pixels. In a window of 800 x 600 drawn at 1600 x 1200,
    // (400, 299) becomes (400.5, 300.5), then (801, 601), and less the left bar of 350, (451,
    // 601).
    return fromBottomLeft * Vec2(DrawableSize()) / Vec2(window) - Vec2((DrawableSize() - PictureSize()) / 2);
}

bool Window::IsOnPicture(Vec2 point) const {
    return point == glm::clamp(point, Vec2(0), Vec2(PictureSize()));
}

void Window::Handle(const SDL_Event& event, const Application& application) {
    // SDL reports the first finger as the left mouse button.
    const bool leftButton = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_QUIT: _closed = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (const Vec2 point = ToScreen(event.button.x, event.button.y); leftButton && IsOnPicture(point)) {
                _pressed = true;
                Input::QueuePress(point);
            }
            break;
        case SDL_MOUSEBUTTONUP:
            // A release counts only after a press on the picture, but wherever it happens, so a
            // drag off the picture still ends.
            if (leftButton && std::exchange(_pressed, false))
                Input::QueueRelease(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: Input::QueueMove(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event.tfinger); break;
        case SDL_WINDOWEVENT: {
            const int change = event.window.event;
            const bool hidden = change == SDL_WINDOWEVENT_MINIMIZED;
            const bool shown = change == SDL_WINDOWEVENT_RESTORED || change == SDL_WINDOWEVENT_MAXIMIZED;
            // Looks just for the change that flips the state, so `setPaused` is called once per
            // change.
            if (_minimised ? shown : hidden) {
                _minimised = hidden;
                application.setPaused(hidden);
            }
            break;
        }
        default: break;
    }
}

void Window::HandleFinger(const SDL_TouchFingerEvent& finger) {
    // Takes the first free place; while the second is taken, further fingers are ignored.
    if (finger.type == SDL_FINGERDOWN && !_secondFinger)
        (_firstFinger ? _secondFinger : _firstFinger) = finger.fingerId;
    const bool lifts = finger.type == SDL_FINGERUP;
    if (lifts && _firstFinger == finger.fingerId) _firstFinger.reset();
    if (_secondFinger != finger.fingerId) return;

    if (lifts) {
        _secondFinger.reset();
        return Input::SetSecondFinger(std::nullopt);
    }
    glm::ivec2 window;
    SDL_GetWindowSize(_context.Handle(), &window.x, &window.y);
    const glm::ivec2 point = Vec2(finger.x, finger.y) * Vec2(window);
    Input::SetSecondFinger(ToScreen(point.x, point.y));
}

void Window::Run(const Application& application) {
    Clock::time_point due = Clock::now();
    // Makes the first reported interval about one frame.
    Clock::time_point lastPicture = due - kFrame;
    while (!_closed) {
        SDL_Event event;
        while (!_closed && (_minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Handle(event, application);
        if (_closed) break;
        if (const glm::ivec2 size = PictureSize(); Vec2(size) != Screen::Size()) Screen::Resize(size.x, size.y);

        // Half a frame of slack keeps a 60 Hz display at one frame a picture despite jitter.
        const Clock::time_point now = Clock::now();
        // 40 ms late at 60 frames a second gives (40 + 8.3) / 16.7, so 2 frames; early or on time
        // still gives 1.
        const int frames = std::max(static_cast<int>((now - due + kFrame / 2) / kFrame), 1);
        for (int frame = 0; frame < std::min(frames, kMostFramesPerPicture); ++frame) {
            if (!application.runFrame()) return;
        }
        PictureRate::Report(std::chrono::duration<float>(now - std::exchange(lastPicture, now)).count());
        // Whole steps keep the pace from drifting; beyond the limit the backlog is dropped, as
        // after a long wait while minimised.
        due = frames > kMostFramesPerPicture ? Clock::now() : due + frames * kFrame;

        _renderer.Draw();
        _renderer.Present(DrawableSize().x, DrawableSize().y);
        SDL_GL_SwapWindow(_context.Handle());
        std::this_thread::sleep_until(due);
    }
}
