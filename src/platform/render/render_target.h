#pragma once

#include <glm/vec2.hpp>

#include "platform/render/gl.h"
#include "platform/text/bitmap.h"

/// A texture to draw into. Its bottom row lies at v = 0.
class RenderTarget {
public:
    explicit RenderTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    const GlTexture& Texture() const { return _texture; }
    GLuint Framebuffer() const { return _framebuffer.Id(); }

    /// Directs drawing here, over the whole texture.
    void Bind() const;
    /// Copies the picture, stretched, to a rectangle of another framebuffer.
    void CopyTo(GLuint framebuffer, glm::ivec2 corner, glm::ivec2 size) const;
    Bitmap Read() const;

private:
    glm::ivec2 _size;
    GlTexture _texture;
    GlFramebuffer _framebuffer;
};

/// Multisampled colour and depth, in which a scene is drawn before it is resolved into a `RenderTarget`.
class MultisampleTarget {
public:
    explicit MultisampleTarget(glm::ivec2 size);

    glm::ivec2 Size() const { return _size; }
    void Bind() const;
    void ResolveInto(const RenderTarget& target) const;

private:
    glm::ivec2 _size;
    GlRenderbuffer _color;
    GlRenderbuffer _depth;
    GlFramebuffer _framebuffer;
};
