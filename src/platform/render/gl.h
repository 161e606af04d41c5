#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <utility>

struct Bitmap;

/// Owns one GL object. The context must outlive it.
template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class GlObject {
public:
    GlObject() { Generate(1, &_id); }
    GlObject(GlObject&& other) noexcept : _id(std::exchange(other._id, 0)) {}
    GlObject& operator=(GlObject&& other) noexcept {
        std::swap(_id, other._id);
        return *this;
    }
    ~GlObject() { Delete(1, &_id); }

    GLuint Id() const { return _id; }

private:
    GLuint _id = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;

/// A 2D texture with linear filtering and clamped edges.
class GlTexture : public GlObject<glGenTextures, glDeleteTextures> {
public:
    /// Uninitialised storage.
    GlTexture(int width, int height, GLenum format = GL_RGBA8, int levels = 1);
    /// With mipmaps; the picture's top row lies at v = 0.
    explicit GlTexture(const Bitmap& image);

    void Bind(int unit = 0) const;
};

/// A linked pair of shaders. The sources get their version and precision lines here; faults throw.
class GlProgram {
public:
    GlProgram(const std::string& vertexSource, const std::string& fragmentSource);
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;
    ~GlProgram();

    void Use() const { glUseProgram(_id); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(_id, name); }

private:
    GLuint _id;
};

/// Describes one attribute of the bound array buffer. Bytes are read as 0 to 1.
void GlAttribute(GLuint location, int count, GLenum type, std::size_t stride, std::size_t offset, GLuint divisor = 0);
