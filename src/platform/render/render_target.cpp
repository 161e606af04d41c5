/*
 * Wraps the framebuffers that pictures are drawn into. A scene drawn into a `MultisampleTarget` is
 * resolved into a `RenderTarget`, whose texture can then be sampled, copied to another framebuffer
 * or read back. The methods change GL's framebuffer bindings and do not restore them, so callers
 * bind again before they draw on.
 */
#include "platform/render/render_target.h"

#include <algorithm>

namespace {

constexpr int kSamples = 4;

// Acts on whichever framebuffer is bound, so `Bind` has to come first.
void Attach(const GlRenderbuffer& buffer, GLenum attachment, GLenum format, glm::ivec2 size) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer.Id());
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer.Id());
}

void BindWhole(const GlFramebuffer& framebuffer, glm::ivec2 size) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    glViewport(0, 0, size.x, size.y);
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size) : _size(size), _texture(size.x, size.y) {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture.Id(), 0);
}

void RenderTarget::Bind() const {
    BindWhole(_framebuffer, _size);
}

void RenderTarget::CopyTo(GLuint framebuffer, glm::ivec2 corner, glm::ivec2 size) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, framebuffer);
    // At equal size pixels are copied exactly; only a stretched picture is smoothed.
    glBlitFramebuffer(0, 0, _size.x, _size.y, corner.x, corner.y, corner.x + size.x, corner.y + size.y,
                      GL_COLOR_BUFFER_BIT, size == _size ? GL_NEAREST : GL_LINEAR);
}

Bitmap RenderTarget::Read() const {
    Bitmap picture(_size.x, _size.y);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // GL delivers the bottom row first, so rows trade places about the middle. Of 5 rows, two
    // pairs are swapped and the third stays.
    for (int row = 0; row < _size.y / 2; ++row) {
        std::swap_ranges(&picture.At(0, row), &picture.At(0, row) + _size.x, &picture.At(0, _size.y - 1 - row));
    }
    return picture;
}

MultisampleTarget::MultisampleTarget(glm::ivec2 size) : _size(size) {
    Bind();
    Attach(_color, GL_COLOR_ATTACHMENT0, GL_RGBA8, size);
    Attach(_depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, size);
}

void MultisampleTarget::Bind() const {
    BindWhole(_framebuffer, _size);
}

void MultisampleTarget::ResolveInto(const RenderTarget& target) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, _framebuffer.Id());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, target.Framebuffer());
    // GL resolves samples only between rectangles of equal size, so the target must be as large as
    // this one.
    glBlitFramebuffer(0, 0, _size.x, _size.y, 0, 0, _size.x, _size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}
