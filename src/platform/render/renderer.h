#pragma once

#include <memory>
#include <string>

#include "platform/text/bitmap.h"

/// Draws the running engine's scenes, with the interface on top, at the size of `Screen`. It only reads them.
/// It may outlive an engine and serve the next.
class Renderer {
public:
    /// Uses the window's GL context, or makes one that needs no display. Throws if there is none to be had.
    Renderer();
    ~Renderer();

    void Draw();
    /// Of the last `Draw`.
    int DrawCalls() const;
    /// The last picture, top row first. Waits for the drawing to finish.
    Bitmap ReadPixels() const;
    /// Logs an error and returns false when the file cannot be written.
    bool SavePng(const std::string& path) const;
    /// Copies the last picture to the middle of the window, with bars round it.
    void Present(int windowWidth, int windowHeight) const;

private:
    class Painter;

    std::unique_ptr<class GlContext> _ownContext;
    std::unique_ptr<Painter> _painter;
};
