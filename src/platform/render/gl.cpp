/*
 * Creates textures, builds shader programs and describes vertex attributes. A texture made from a
 * bitmap first gets its storage and filtering from the sized constructor, then its pixels and
 * mipmaps. All of it needs a current GL context.
 */
#include "platform/render/gl.h"

#include <algorithm>
#include <array>
#include <bit>
#include <stdexcept>

#include "platform/text/bitmap.h"

namespace {

void Attach(GLuint program, GLenum stage, const std::string& source) {
    // GLSL wants the version directive first, so sources must come without one. ES fragment
    // shaders also have no default precision for floats.
    const std::array<const char*, 2> lines = {"#version 300 es\nprecision highp float;\n", source.c_str()};
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, lines.size(), lines.data(), nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    std::array<char, 2048> message{};
    glGetShaderInfoLog(shader, message.size(), nullptr, message.data());
    glAttachShader(program, shader);
    // This only marks the shader; GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    if (!compiled) throw std::runtime_error(std::string("A shader does not compile: ") + message.data());
}

// Counts the levels down to a single pixel: a longer side of 300 gives 9, from 300 through 150 and
// 75 to 1. An empty image gives 0, which the texture's constructor raises to 1.
int MipLevels(const Bitmap& image) {
    return static_cast<int>(std::bit_width(static_cast<unsigned>(std::max(image.width, image.height))));
}

}  // namespace

GlTexture::GlTexture(int width, int height, GLenum format, int levels) {
    Bind();
    // GL refuses storage with no levels or a side of 0, so an empty image still gets one pixel.
    glTexStorage2D(GL_TEXTURE_2D, std::max(levels, 1), format, std::max(width, 1), std::max(height, 1));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

GlTexture::GlTexture(const Bitmap& image) : GlTexture(image.width, image.height, GL_RGBA8, MipLevels(image)) {
    if (image.Empty()) return;
    // The delegated constructor has left this texture bound. Level 0 must be filled before the
    // smaller levels are made from it.
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void GlTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

GlProgram::GlProgram(const std::string& vertexSource, const std::string& fragmentSource) : _id(glCreateProgram()) {
    Attach(_id, GL_VERTEX_SHADER, vertexSource);
    Attach(_id, GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(_id);
    GLint linked = GL_FALSE;
    glGetProgramiv(_id, GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 2048> message{};
    glGetProgramInfoLog(_id, message.size(), nullptr, message.data());
    throw std::runtime_error(std::string("Shaders do not link: ") + message.data());
}

GlProgram::~GlProgram() {
    glDeleteProgram(_id);
}

// The vertex array and its buffer must both be bound, since the pointer call records the buffer in
// the array. Divisor 0 advances per vertex, 1 per instance.
void GlAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          reinterpret_cast<const void*>(offset));
    glVertexAttribDivisor(location, divisor);
}
