#pragma once

#include <vector>

#include "engine/render/gl.hpp"

namespace qm {

/// Level rectangles in the world, listed anew for each drawing. Their shader takes the position at
/// location 0, and at location 1 the corner (-1 or 1 in x and y) with the rectangle's own value in z.
class QuadList {
public:
    QuadList();

    void Clear() { vertices_.clear(); }
    /// `reach` is half its size along the placement's x and z.
    void Add(const Mat4& placement, Vec2 reach, float value = 0);
    void Draw(gl::DrawCount& count) const;

private:
    struct Vertex {
        Vec3 position;
        Vec3 corner;
    };

    std::vector<Vertex> vertices_;
    gl::VertexArray layout_;
    gl::Buffer buffer_;
};

}  // namespace qm
