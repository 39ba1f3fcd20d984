/*
 * Draws textured triangles, placed in pixels, over what is already on the target. Begin starts a
 * round, Add piles up corners and flushes the old pile when the texture changes, and Flush uploads
 * and draws. The caller must end with a Flush, or the last pile is dropped by the next Begin.
 */
#include "engine/render/triangle_batch.hpp"

namespace qm {
namespace {

// Pixels count from the bottom left: on a screen 800 wide, x = 200 becomes -0.5.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
uniform vec2 screenSize;
out vec2 uv;
out vec4 color;
void main() {
    uv = vertexUv;
    color = vertexColor;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

constexpr std::string_view kFragmentShader = R"(
uniform sampler2D image;
in vec2 uv;
in vec4 color;
out vec4 fragment;
void main() {
    fragment = texture(image, uv) * color;
})";

}  // namespace

TriangleBatch::TriangleBatch() : program_{kVertexShader, kFragmentShader} {
    glBindVertexArray(layout_.Id());
    gl::SetAttributes(buffer_, sizeof(PaintVertex),
                      {{2, GL_FLOAT, offsetof(PaintVertex, position)},
                       {2, GL_FLOAT, offsetof(PaintVertex, uv)},
                       {4, GL_UNSIGNED_BYTE, offsetof(PaintVertex, color)}});
}

void TriangleBatch::Begin(Vec2 screenSize) {
    screenSize_ = screenSize;
    vertices_.clear();
    count_ = {};
}

void TriangleBatch::Add(const gl::Texture& texture, std::span<const PaintVertex> corners) {
    // Textures are told apart by address. After a Flush the old pointer is only compared, not
    // followed, until it is replaced here.
    if (&texture != texture_) Flush();
    texture_ = &texture;
    vertices_.insert(vertices_.end(), corners.begin(), corners.end());
}

void TriangleBatch::Flush(const std::optional<Box>& clip) {
    if (vertices_.empty()) return;
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    if (clip) {
        // Clamping the end to the corner keeps the size from going negative, which glScissor
        // rejects. A clip from -50 to -10 becomes 0 to 0 and hides everything.
        const glm::ivec2 corner = glm::clamp(clip->min, Vec2{0}, screenSize_);
        const glm::ivec2 end = glm::clamp(clip->max, Vec2{corner}, screenSize_);
        glEnable(GL_SCISSOR_TEST);
        glScissor(corner.x, corner.y, end.x - corner.x, end.y - corner.y);
    }

    program_.Use();
    program_.Set("screenSize", screenSize_);
    texture_->Bind();
    glBindVertexArray(layout_.Id());
    buffer_.Fill(GL_ARRAY_BUFFER, vertices_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    count_.Add(vertices_.size() / 3);

    vertices_.clear();
    // A scissor left on would also cut later draws and clears.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
}

}  // namespace qm
