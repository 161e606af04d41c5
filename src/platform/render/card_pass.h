#pragma once

#include <map>

#include "platform/render/gl.h"
#include "platform/render/scene_view.h"
#include "platform/text/typesetter.h"

/// Draws the sprites and labels that stand in the world.
class CardPass {
public:
    CardPass();

    /// Expects blending to be on and depth writes off. Returns the number of draw calls.
    int Draw(const SceneView& view);

private:
    struct Picture {
        GlTexture texture;
        /// Of a sprite, in world units; of a text, in heights of its type.
        Vec2 size{};
    };

    const Picture& PictureOf(const DrawList::Card& card);
    Picture Paint(const DrawList::Card& card);

    GlProgram _program;
    GlVertexArray _layout;
    GlBuffer _vertexBuffer;
    Typesetter _typesetter;
    std::map<std::string, Picture> _pictures;
};
