/*
 * Wraps the OpenGL ES calls for shaders, textures, framebuffers and vertex attributes. OpenGL
 * works on whatever is bound, and these functions leave their bindings in place, so the order of
 * calls matters. Texture and Target bind themselves when made, while setting uniforms or
 * attributes relies on the caller's current program or vertex array. Shader errors surface
 * together when a Program is linked.
 */
#include "engine/render/gl.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace qm::gl {
namespace {

void AttachShader(GLuint program, GLenum stage, std::string_view source, std::string_view version) {
    // The version has to be the first line of a shader, so the source must not bring its own.
    const std::string text = "#version " + std::string{version} +
                             "\nprecision highp float;\nprecision highp int;\n" + std::string{source};
    const char* characters = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &characters, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It now goes with the program.
}

std::string Complaints(GLuint program) {
    std::array<char, 2048> log{};
    glGetProgramInfoLog(program, log.size(), nullptr, log.data());
    // The log starts zeroed, so an empty one reads as an empty string; longer ones are cut at 2047
    // characters.
    std::string all = log.data();

    std::array<GLuint, 2> shaders{};
    glGetAttachedShaders(program, shaders.size(), nullptr, shaders.data());
    for (const GLuint shader : shaders) {
        glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
        all += log.data();
    }
    return all;
}

}  // namespace

void SetAttributes(const Buffer& buffer, std::size_t stride, std::initializer_list<Attribute> attributes,
                   GLuint firstLocation, GLuint divisor) {
    // glVertexAttribPointer remembers the buffer bound at this moment, in the vertex array that is
    // bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffer.Id());
    GLuint location = firstLocation;
    for (const auto& [count, type, offset] : attributes) {
        glEnableVertexAttribArray(location);
        // Whole-number types are normalised, so an unsigned byte of 255 reaches the shader as 1.0.
        glVertexAttribPointer(location, count, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                              reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        // Attributes take consecutive locations. A divisor of 0 advances them per vertex, 1 per
        // instance.
        glVertexAttribDivisor(location++, divisor);
    }
}

// At least 1 by 1, since OpenGL refuses storage of size zero. The storage is fixed, so another
// size takes another Texture. It has a single level, so the filter must not ask for mipmaps.
Texture::Texture(glm::ivec2 size, GLenum format, GLint filter) : size_{glm::max(size, 1)} {
    Bind();
    glTexStorage2D(GL_TEXTURE_2D, 1, format, size_.x, size_.y);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    glBindTexture(GL_TEXTURE_2D, Id());
}

void Texture::Write(glm::ivec2 corner, const Bitmap& bitmap) const {
    Bind();
    // The bitmap has to fit within the texture at this corner; otherwise OpenGL reports an error
    // and writes nothing.
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.width, bitmap.height, GL_RGBA,
                    GL_UNSIGNED_BYTE, bitmap.bytes.data());
}

Target::Target(glm::ivec2 size, GLenum format, GLint filter) : texture{size, format, filter} {
    Bind();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Id(), 0);
}

void Target::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Id());
    // The viewport is not part of a framebuffer, so without this the size of the last target would
    // stay in force.
    glViewport(0, 0, texture.Size().x, texture.Size().y);
}

Program::Program(std::string_view vertexSource, std::string_view fragmentSource, std::string_view version)
    : id_{glCreateProgram()} {
    AttachShader(id_, GL_VERTEX_SHADER, vertexSource, version);
    AttachShader(id_, GL_FRAGMENT_SHADER, fragmentSource, version);
    glLinkProgram(id_);

    GLint isLinked = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &isLinked);
    if (isLinked) return;
    // Read before the program is deleted, because the shaders' logs are reached through it. The
    // deletion is done by hand since a constructor that throws gets no destructor call.
    const std::string complaints = Complaints(id_);
    glDeleteProgram(id_);
    throw std::runtime_error{"The graphics driver refused a shader: " + complaints};
}

void Program::Set(const char* name, int value) const {
    // Applies to the program in use, which must be this one. A name the linked program lacks gives
    // location -1, which OpenGL silently ignores.
    glUniform1i(glGetUniformLocation(id_, name), value);
}

void Program::Set(const char* name, float value) const {
    glUniform1f(glGetUniformLocation(id_, name), value);
}

void Program::Set(const char* name, Vec2 value) const {
    glUniform2f(glGetUniformLocation(id_, name), value.x, value.y);
}

void Program::Set(const char* name, Vec3 value) const {
    glUniform3f(glGetUniformLocation(id_, name), value.x, value.y, value.z);
}

void Program::Set(const char* name, Color value) const {
    glUniform4f(glGetUniformLocation(id_, name), value.r, value.g, value.b, value.a);
}

void Program::Set(const char* name, const Mat4& value) const {
    glUniformMatrix4fv(glGetUniformLocation(id_, name), 1, GL_FALSE, &value[0][0]);
}

bool HasVersion(int major, int minor) {
    GLint hasMajor = 0;
    GLint hasMinor = 0;
    glGetIntegerv(GL_MAJOR_VERSION, &hasMajor);
    glGetIntegerv(GL_MINOR_VERSION, &hasMinor);
    // The minor number counts only when the major ones are equal: 4.0 satisfies a request for 3.2.
    return hasMajor > major || (hasMajor == major && hasMinor >= minor);
}

bool CanCopyImages() {
    // Core from OpenGL ES 3.2; the context asks for 3.0 and is given the driver's newest.
    return HasVersion(3, 2);
}

Bitmap ReadPixels(glm::ivec2 size) {
    Bitmap bitmap{size.x, size.y};
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.bytes.data());
    // OpenGL gives the bottom row first, whereas a Bitmap starts at the top. With 5 rows, 0 swaps
    // with 4 and 1 with 3, and row 2 stays.
    for (int top = 0, bottom = size.y - 1; top < bottom; ++top, --bottom) {
        std::swap_ranges(bitmap.Pixel(0, top), bitmap.Pixel(0, top + 1), bitmap.Pixel(0, bottom));
    }
    return bitmap;
}

}  // namespace qm::gl
