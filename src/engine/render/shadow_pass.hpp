#pragma once

#include "engine/render/quad_list.hpp"
#include "engine/render/view.hpp"

namespace qm {

/// Draws every contact shadow in one call.
class ShadowPass {
public:
    ShadowPass();

    void Draw(const View& view, gl::DrawCount& count);

private:
    gl::Program program_;
    QuadList quads_;
};

}  // namespace qm
