/*
 * Draws each Particles component with one call and no vertex data: the vertex shader takes a
 * particle's number and corner from gl_VertexID, and its place, size and timing from a hash of
 * that number and of the life it is in. Draw first sets what depends on the view, then for each
 * component the values that differ. The pixels come out premultiplied, so the caller must have set
 * up blending with GL_ONE and GL_ONE_MINUS_SRC_ALPHA.
 */
#include "engine/render/particle_pass.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"

namespace qm {
namespace {

// Particles live in a tile the size of the view that repeats across the world: they stay where they are
// while the camera pans, and are as dense at every zoom.
constexpr std::string_view kVertex = R"(
const int streak = 0, ring = 1;
const vec2 corners[6] = vec2[](vec2(-1, -1), vec2(-1, 1), vec2(1, 1), vec2(-1, -1), vec2(1, 1), vec2(1, -1));
uniform mat4 viewProjection;
uniform vec3 focus, right, up;
uniform float span, streakReach, time, seconds, size;
uniform int kind;
out vec2 corner;
flat out vec2 ageAndOpacity;

vec3 random(int number, int life) {
    uvec3 bits = uvec3(number, life, number ^ 77) * 1664525u + 1013904223u;
    bits += bits.yzx * bits.zxy;
    bits ^= bits >> 16;
    bits += bits.yzx * bits.zxy;
    return vec3(bits >> 8) / 16777216.0;
}

void main() {
    int number = gl_VertexID / 6;
    corner = corners[gl_VertexID % 6];
    vec3 own = random(number, 0);
    float lives = time / seconds * (0.8 + 0.4 * own.x) + own.y;
    float age = fract(lives);
    vec3 chance = random(number, int(lives) + 1);

    float tile = exp2(ceil(log2(span)));
    vec3 position = focus;
    position.xz += (fract(chance.xy - focus.xz / tile) - 0.5) * tile;
    float isWanted = step(own.z, tile * tile / (4.0 * span * span));
    float scale = size * sqrt(span / 30.0) * (0.6 + 0.8 * chance.z) * isWanted;
    float fall = 0.3 * tile * (1.0 - age);

    if (kind == ring) {
        position += vec3(corner.x * scale, 0.01, corner.y * scale);
        ageAndOpacity = vec2(age, 1.0 - age);
    } else if (kind == streak) {
        vec3 slant = vec3(0.16, 1.0, 0.05);
        position += slant * (fall + corner.y * scale) + right * corner.x * streakReach;
        ageAndOpacity = vec2(age, min(age * 5.0, 1.0) * (0.45 + 0.55 * chance.z));
    } else {
        float drift = age * 14.0 + chance.z * 40.0;
        position += vec3(0.3 * fall + 0.35 * sin(drift), fall, 0.35 * cos(drift * 0.7));
        position += (right * corner.x + up * corner.y) * scale;
        ageAndOpacity = vec2(age, min(min(age, 1.0 - age) * 12.0, 1.0));
    }
    gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// A ring widens with the square root of its age, fast at first: a quarter of the way through its
// life its radius is 0.88 * 0.5 = 0.44 of the quad's half size. A streak is strongest at its lower
// end and fades towards its top and sides.
constexpr std::string_view kFragment = R"(
const int streak = 0, ring = 1;
uniform int kind;
uniform vec4 color;
in vec2 corner;
flat in vec2 ageAndOpacity;
out vec4 pixel;

void main() {
    float radius = length(corner);
    float cover = 1.0 - smoothstep(0.45, 1.0, radius);
    if (kind == ring) cover = 1.0 - smoothstep(0.02, 0.12, abs(radius - 0.88 * sqrt(ageAndOpacity.x)));
    if (kind == streak) cover = (1.0 - abs(corner.x)) * (0.5 - 0.5 * corner.y);
    pixel = vec4(color.rgb, 1.0) * color.a * cover * ageAndOpacity.y;
}
)";

}  // namespace

ParticlePass::ParticlePass() : program_{kVertex, kFragment} {}

void ParticlePass::Draw(const View& view, gl::DrawCount& count) {
    if (!view.water) return;  // They fall onto it.

    // In pixels; any thinner and a streak breaks into dots.
    const float streakHalfWidth = 1.1f * std::max(view.size.y / 720.f, 1.f);
    const Vec3 focus = view.FloorAt({0, 0});
    const float halfWidth = glm::distance(view.FloorAt({1, 0}), focus);
    program_.Use();
    program_.Set("viewProjection", view.viewProjection);
    program_.Set("focus", focus);
    program_.Set("right", view.Axis(0));
    program_.Set("up", view.Axis(1));
    // The shader rounds this up to a power of two for the tile, and evens out the density by
    // shrinking some particles to nothing: a span of 30 gives a tile of 32 and shows about 1024 /
    // 3600 = 28 percent of them, one just above 16 nearly all.
    program_.Set("span", glm::distance(view.FloorAt({-1, -1}), view.FloorAt({1, 1})));
    // From pixels to world units: with 16 units between the middle and the right edge of a view
    // 1280 pixels wide, a pixel is 0.025 units.
    program_.Set("streakReach", streakHalfWidth * 2 * halfWidth / view.size.x);
    program_.Set("time", view.time);
    glBindVertexArray(noVertices_.Id());

    for (const Particles& particles : view.world.Live<Particles>()) {
        // Must agree with the constants in both shaders: 0 is a streak, 1 a ring, and other values
        // drift down.
        program_.Set("kind", static_cast<int>(particles.kind));
        program_.Set("color", particles.color * view.sky.foam);
        program_.Set("size", particles.size);
        // Each particle runs at 0.8 to 1.2 times the common pace, so 2 seconds here gives lives of
        // about 1.7 to 2.5.
        program_.Set("seconds", particles.seconds);
        glDrawArrays(GL_TRIANGLES, 0, particles.count * 6);
        count.Add(particles.count * 2);
    }
}

}  // namespace qm
