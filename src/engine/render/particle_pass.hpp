#pragma once

#include "engine/render/gl.hpp"
#include "engine/render/view.hpp"

namespace qm {

/// Draws the weather. A particle is a function of its number and the time, so nothing is kept or updated.
class ParticlePass {
public:
    ParticlePass();

    void Draw(const View& view, gl::DrawCount& count);

private:
    gl::Program program_;
    gl::VertexArray noVertices_;
};

}  // namespace qm
