#pragma once

#include <vector>

#include "engine/base/color.h"
#include "engine/ui/ui_canvas.h"
#include "platform/render/gl.h"

/// Gathers the interface's quads, and draws them together for as long as texture and clipping stay the same.
class InterfaceBatch {
public:
    InterfaceBatch();

    void Begin(int width, int height);
    /// `uv` runs from the texture coordinates of the bottom left corner to those of the top right one.
    void Add(const UIPlacement& placement, const UIRect& local, unsigned texture, const UIRect& uv, Color tint);
    void Flush();
    /// Returns the number of draw calls since `Begin`.
    int End();

private:
    struct Vertex {
        Vec2 position;
        Vec2 uv;
        Vec4 color;
        float grey;
    };

    GlProgram _program;
    GlBuffer _buffer;
    GlVertexArray _layout;
    std::vector<Vertex> _vertices;
    unsigned _texture = 0;
    UIRect _clip;
    Vec2 _screen{};
    int _drawCalls = 0;
};
