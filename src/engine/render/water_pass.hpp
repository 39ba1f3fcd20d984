#pragma once

#include "engine/render/quad_list.hpp"
#include "engine/render/view.hpp"

namespace qm {

/// Draws the sea. How far each spot is from land comes from a small map of the shores, which is drawn
/// again only when one of them has come, gone or moved.
class WaterPass {
public:
    WaterPass();

    /// Binds a framebuffer of its own, so it comes before the scene's drawing.
    void MapShores(const View& view, gl::DrawCount& count);
    void Draw(const View& view, gl::DrawCount& count);

private:
    gl::Program shoreProgram_;
    gl::Program seaProgram_;
    gl::Target shoreMap_;
    QuadList quads_;
    gl::VertexArray noVertices_;
    std::vector<Vec2> shores_;
    std::vector<Vec2> mappedShores_;
    bool isMapped_ = false;
};

}  // namespace qm
