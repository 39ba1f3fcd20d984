#pragma once

#include <optional>

#include "engine/render/environment.hpp"
#include "engine/render/gl.hpp"

namespace qm {

/// Puts the drawn scene on the screen with its bright parts aglow.
class BloomPass {
public:
    BloomPass();

    void Draw(const gl::Texture& scene, const Bloom& bloom, gl::DrawCount& count);

private:
    gl::Program extract_;
    gl::Program blur_;
    gl::Program combine_;
    gl::VertexArray noVertices_;
    std::optional<gl::Target> glow_;
    std::optional<gl::Target> halfBlurred_;
};

}  // namespace qm
