/*
 * Collects rectangles as world-space triangles on the CPU, then uploads and draws them all in one
 * call. Draw leaves the list as it is, so Clear must come before the next round, and the caller's
 * program must be in use.
 */
#include "engine/render/quad_list.hpp"

namespace qm {

QuadList::QuadList() {
    glBindVertexArray(layout_.Id());
    gl::SetAttributes(buffer_, sizeof(Vertex),
                      {{3, GL_FLOAT, offsetof(Vertex, position)}, {3, GL_FLOAT, offsetof(Vertex, corner)}});
}

void QuadList::Add(const Mat4& placement, Vec2 reach, float value) {
    // Two triangles without indices. With a reach of 1 by 0.5, the corner (-1, 1) lies at (-1, 0,
    // 0.5) before placement.
    for (const Vec2 corner : {Vec2{-1, -1}, {-1, 1}, {1, 1}, {-1, -1}, {1, 1}, {1, -1}}) {
        const Vec2 offset = corner * reach;
        vertices_.push_back({TransformPoint(placement, {offset.x, 0, offset.y}), {corner, value}});
    }
}

void QuadList::Draw(gl::DrawCount& count) const {
    if (vertices_.empty()) return;
    glBindVertexArray(layout_.Id());
    buffer_.Fill(GL_ARRAY_BUFFER, vertices_);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices_.size()));
    count.Add(vertices_.size() / 3);
}

}  // namespace qm
