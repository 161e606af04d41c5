#pragma once

#include <string>

struct SDL_Window;

/// An OpenGL ES 3.0 context with the window that it belongs to. Making one throws when the machine has none to give.
class GlContext {
public:
    /// A context that needs no display.
    GlContext();
    /// A resizable portrait window that fits the display.
    explicit GlContext(const std::string& title);
    GlContext(const GlContext&) = delete;
    GlContext& operator=(const GlContext&) = delete;
    ~GlContext();

    /// Whether some context is ready to be drawn with.
    static bool AnyCurrent();
    SDL_Window* Handle() const { return _window; }

private:
    void Open(const std::string& title, int width, int height, unsigned flags);
    [[noreturn]] void Fail(const std::string& problem);

    SDL_Window* _window = nullptr;
    void* _context = nullptr;
};
