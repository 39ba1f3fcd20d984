#pragma once

#include <initializer_list>
#include <span>
#include <string_view>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/core/bitmap.hpp"
#include "engine/core/color.hpp"
#include "engine/core/math.hpp"

/// Owners of OpenGL ES objects. All of them need a current context for as long as they live.
namespace qm::gl {

template <void (*Generate)(GLsizei, GLuint*), void (*Delete)(GLsizei, const GLuint*)>
class Object {
public:
    Object() { Generate(1, &id_); }
    Object(Object&& other) noexcept : id_{std::exchange(other.id_, 0)} {}
    Object& operator=(Object&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    ~Object() { Delete(1, &id_); }

    [[nodiscard]] GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

using VertexArray = Object<glGenVertexArrays, glDeleteVertexArrays>;
using Framebuffer = Object<glGenFramebuffers, glDeleteFramebuffers>;
using Renderbuffer = Object<glGenRenderbuffers, glDeleteRenderbuffers>;
using Query = Object<glGenQueries, glDeleteQueries>;

class Buffer : public Object<glGenBuffers, glDeleteBuffers> {
public:
    /// Binds it and replaces its content by a contiguous range.
    template <class Range>
    void Fill(GLenum target, const Range& values, GLenum usage = GL_STREAM_DRAW) const {
        const auto bytes = std::as_bytes(std::span{values});
        glBindBuffer(target, Id());
        glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
    }
};

/// One input of a vertex shader. Bytes are read as fractions.
struct Attribute {
    GLint count;
    GLenum type;
    std::size_t offset;
};

/// Feeds the bound vertex array from a buffer, at consecutive locations; a divisor of 1 steps per instance.
void SetAttributes(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                   GLuint firstLocation = 0, GLuint divisor = 0);

/// Smoothly filtered and clamped at its edges.
class Texture : public Object<glGenTextures, glDeleteTextures> {
public:
    explicit Texture(glm::ivec2 size, GLenum format = GL_RGBA8, GLint filter = GL_LINEAR);

    [[nodiscard]] glm::ivec2 Size() const { return size_; }
    void Bind(int unit = 0) const;
    /// The bitmap's top row goes to row `corner.y`.
    void Write(glm::ivec2 corner, const Bitmap& bitmap) const;

private:
    glm::ivec2 size_;
};

/// A texture to draw into.
struct Target {
    explicit Target(glm::ivec2 size, GLenum format = GL_RGBA8, GLint filter = GL_LINEAR);

    /// Also sets the viewport.
    void Bind() const;

    Texture texture;
    Framebuffer framebuffer;
};

/// A pair of shaders, written without their version and precision lines.
class Program {
public:
    /// `version` as the shaders' first line says it.
    Program(std::string_view vertexSource, std::string_view fragmentSource,
            std::string_view version = "300 es");
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;
    ~Program() { glDeleteProgram(id_); }

    void Use() const { glUseProgram(id_); }

    /// Uniforms of the program in use. A colour is a vec4.
    void Set(const char* name, int value) const;
    void Set(const char* name, float value) const;
    void Set(const char* name, Vec2 value) const;
    void Set(const char* name, Vec3 value) const;
    void Set(const char* name, Color value) const;
    void Set(const char* name, const Mat4& value) const;

private:
    GLuint id_;
};

/// Whether the context offers at least this version of OpenGL ES.
[[nodiscard]] bool HasVersion(int major, int minor);

/// Whether whole images, multisampled ones included, can be copied on the graphics card.
[[nodiscard]] bool CanCopyImages();

/// The pixels of the framebuffer bound for reading.
[[nodiscard]] Bitmap ReadPixels(glm::ivec2 size);

/// What one frame sent to the graphics card.
struct DrawCount {
    int calls = 0;
    int triangles = 0;

    void Add(std::size_t trianglesOfCall) {
        ++calls;
        triangles += static_cast<int>(trianglesOfCall);
    }
};

}  // namespace qm::gl
