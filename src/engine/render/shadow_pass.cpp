/*
 * Draws all live shadows as soft dark patches in a single call, by listing their rectangles anew
 * in each Draw. A shadow's strength travels as the z of its corners and scales the premultiplied
 * colour.
 */
#include "engine/render/shadow_pass.hpp"

#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"

namespace qm {
namespace {

// Lifted clear of the ground and of what is painted on it.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 corner;
uniform mat4 viewProjection;
out vec3 place;

void main() {
    gl_Position = viewProjection * vec4(position + vec3(0.0, 0.015, 0.0), 1.0);
    place = corner;
}
)";

// Cover falls from 1 in the middle to 0 at the middle of each edge. The product term fills out the
// diagonals: at (0.7, 0.7) it lifts 0.02 to about 0.16.
constexpr std::string_view kFragment = R"(
in vec3 place;
out vec4 pixel;

void main() {
    vec2 square = place.xy * place.xy;
    float cover = max(1.0 - square.x - square.y + 0.6 * square.x * square.y, 0.0);
    pixel = vec4(0.03, 0.07, 0.13, 1.0) * place.z * smoothstep(0.0, 0.8, cover);
}
)";

}  // namespace

ShadowPass::ShadowPass() : program_{kVertex, kFragment} {}

void ShadowPass::Draw(const View& view, gl::DrawCount& count) {
    quads_.Clear();
    for (const Shadow& shadow : view.world.Live<Shadow>()) {
        // Halved because Add measures from the centre.
        quads_.Add(shadow.Owner().WorldMatrix(), shadow.size / 2.f, shadow.strength);
    }
    program_.Use();
    program_.Set("viewProjection", view.viewProjection);
    quads_.Draw(count);
}

}  // namespace qm
