#pragma once

#include <optional>
#include <vector>

#include "engine/render/gl.hpp"
#include "engine/widgets/painter.hpp"

namespace qm {

/// Gathers flat, textured triangles with premultiplied alpha, and draws them in one call for as long as
/// the texture stays the same.
class TriangleBatch {
public:
    TriangleBatch();

    void Begin(Vec2 screenSize);
    /// The texture must live until the next Flush.
    void Add(const gl::Texture& texture, std::span<const PaintVertex> corners);
    /// Sets up all the state it needs, so others may draw in between.
    void Flush(const std::optional<Box>& clip = std::nullopt);

    /// Since Begin.
    [[nodiscard]] gl::DrawCount Count() const { return count_; }

private:
    gl::Program program_;
    gl::VertexArray layout_;
    gl::Buffer buffer_;
    std::vector<PaintVertex> vertices_;
    const gl::Texture* texture_ = nullptr;
    Vec2 screenSize_{1};
    gl::DrawCount count_;
};

}  // namespace qm
