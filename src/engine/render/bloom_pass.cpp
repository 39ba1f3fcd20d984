/*
 * Adds a glow to a finished scene and draws the result to the default framebuffer. The bright
 * parts are first extracted into a small texture, which is then blurred back and forth between two
 * targets and laid over the scene. Each step is one rectangle over its whole target, drawn by
 * Fill, and reads what the step before has written.
 */
#include "engine/render/bloom_pass.hpp"

namespace qm {
namespace {

/// The glow is made this many rows high, so that it is as wide on every screen.
constexpr int kGlowRows = 144;

// Makes the corners (0,0), (1,0), (0,1) and (1,1) from the vertex number, so no vertex data is
// needed.
constexpr std::string_view kWholeScreen = R"(
out vec2 place;

void main() {
    place = vec2(gl_VertexID & 1, gl_VertexID >> 1);
    gl_Position = vec4(place * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Cubed, so that lamps glow and a grey day does not turn to fog. The higher the threshold, the more is made
// of what passes it.
constexpr std::string_view kExtract = R"(
uniform sampler2D source;
uniform vec2 stride;
uniform float threshold, intensity;
in vec2 place;
out vec4 pixel;

vec3 bright(vec2 offset) {
    vec3 color = max(texture(source, place + offset * stride).rgb - threshold, 0.0);
    float brightness = dot(color, vec3(0.45, 0.4, 0.15));
    return color * brightness * brightness * (1.2 + 16.0 * threshold);
}

void main() {
    vec3 sum = bright(vec2(-1, -1)) + bright(vec2(-1, 1)) + bright(vec2(1, -1)) + bright(vec2(1, 1));
    pixel = vec4(sum * 0.25 * intensity, 1.0);
}
)";

// The weights add up to 1, so blurring spreads the light without adding any.
constexpr std::string_view kBlur = R"(
uniform sampler2D source;
uniform vec2 stride;
in vec2 place;
out vec4 pixel;

void main() {
    pixel = 0.3 * texture(source, place) +
            0.35 * (texture(source, place - 1.33 * stride) + texture(source, place + 1.33 * stride));
}
)";

// The brighter the scene, the less glow it takes: 0.8 with a glow of 0.5 gives 0.9, and values up
// to 1 never pass 1.
constexpr std::string_view kCombine = R"(
uniform sampler2D source, glow;
in vec2 place;
out vec4 pixel;

void main() {
    vec3 scene = texelFetch(source, ivec2(gl_FragCoord.xy), 0).rgb;
    pixel = vec4(scene + texture(glow, place).rgb * (1.0 - scene), 1.0);
}
)";

void Fill(const gl::Texture& source, gl::DrawCount& count) {
    source.Bind();
    glDrawArrays(GL_TRIANGLE_STRIP, 0, 4);
    count.Add(2);
}

}  // namespace

BloomPass::BloomPass()
    : extract_{kWholeScreen, kExtract}, blur_{kWholeScreen, kBlur}, combine_{kWholeScreen, kCombine} {}

void BloomPass::Draw(const gl::Texture& scene, const Bloom& bloom, gl::DrawCount& count) {
    // A scene of 1920 by 1080 gives 256 by 144. The clamp keeps extreme shapes from an empty or
    // very wide target.
    const glm::ivec2 size = glm::clamp(scene.Size() * kGlowRows / scene.Size().y, 1, 8 * kGlowRows);
    if (!glow_ || glow_->texture.Size() != size) {
        glow_.emplace(size);
        halfBlurred_.emplace(size);
    }
    const Vec2 texel = 1.f / Vec2{size};
    glBindVertexArray(noVertices_.Id());

    glow_->Bind();
    extract_.Use();
    extract_.Set("stride", texel / 4.f);
    extract_.Set("threshold", bloom.threshold);
    extract_.Set("intensity", bloom.intensity);
    Fill(scene, count);

    blur_.Use();
    for (int iteration = 0; iteration < bloom.blurIterations; ++iteration) {
        // Each round reaches one texel further: a blurSize of 1 gives strides of 2, 3, 4 and so
        // on.
        const Vec2 stride = texel * (2 * bloom.blurSize + iteration);
        // A pass cannot read the texture it draws into, hence the second target. Each round ends
        // in glow_, so the result is there even after no rounds.
        halfBlurred_->Bind();
        blur_.Set("stride", Vec2{stride.x, 0});
        Fill(glow_->texture, count);
        glow_->Bind();
        blur_.Set("stride", Vec2{0, stride.y});
        Fill(halfBlurred_->texture, count);
    }

    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // The shader fetches scene texels by window position, so the viewport must match the scene's
    // size.
    glViewport(0, 0, scene.Size().x, scene.Size().y);
    combine_.Use();
    // The source sampler is left at unit 0, where uniforms start, so the glow needs another unit.
    combine_.Set("glow", 1);
    glow_->texture.Bind(1);
    Fill(scene, count);
}

}  // namespace qm
