/*
 * Times a bare renderer, so that the game's own frame time has a floor to be compared with. One
 * bumpy tile is built as a triangle list, and a square grid of places spreads copies of it over
 * the ground; the triangle count decides how many. Buffers, program and multisampled target are
 * made before the timing, so a timed frame holds only state setting, one instanced draw, the
 * resolve and the present. The plain GL calls act on the current context, so the display must
 * already be open.
 */
#include "floor_bench.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include "engine/platform/desktop/gl_display.hpp"
#include "engine/render/gl.hpp"

namespace qm::bench {
namespace {

constexpr int kFrames = 150;
constexpr int kWarmUpFrames = 10;
constexpr int kSamples = 4;
/// As many as a small model has, all of them turned to the viewer.
constexpr int kTileQuads = 27;
// Must divide kTileQuads: 27 / 9 gives 3 rows, and a remainder would be dropped.
constexpr int kTileColumns = 9;
/// The island's ground, from its middle to its edge.
constexpr float kGroundReach = 14.5f;

// Despite its name, placeAndShade.w is the tile's size, and y is not read. The green follows the
// fraction of x: -14.25 has the fraction 0.75 and gives 0.6 + 0.15 = 0.75.
constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 placeAndShade;
uniform mat4 viewProjection;
flat out vec4 color;

void main() {
    gl_Position = viewProjection * vec4(position * placeAndShade.w + vec3(placeAndShade.x, 0.0, placeAndShade.z), 1.0);
    color = vec4(0.3, 0.6 + 0.2 * fract(placeAndShade.x), 0.3, 1.0);
}
)";

constexpr std::string_view kFragment = R"(
flat in vec4 color;
out vec4 pixel;

void main() { pixel = color; }
)";

/// A unit square of little bumps, lying flat and facing up.
std::vector<Vec3> Tile() {
    constexpr int rows = kTileQuads / kTileColumns;
    const auto corner = [](int column, int row) {
        const float x = static_cast<float>(column) / kTileColumns - 0.5f;
        const float z = static_cast<float>(row) / rows - 0.5f;
        return Vec3{x, 0.05f * static_cast<float>((column + row) % 2), z};
    };
    std::vector<Vec3> corners;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            // Both triangles go the same way round, as back faces are culled in drawFrame.
            for (const auto& [dx, dz] : {std::pair{0, 0}, {0, 1}, {1, 1}, {0, 0}, {1, 1}, {1, 0}})
                corners.push_back(corner(column + dx, row + dz));
        }
    }
    return corners;
}

}  // namespace

double MeasureFloorMilliseconds(GlDisplay& display, const Mat4& viewProjection, int triangles) {
    const glm::ivec2 size{display.Size()};
    const std::vector<Vec3> tile = Tile();
    // At least one, or the step below would divide by zero. A tile has 54 triangles, so 100,000
    // give 1,851 tiles on a grid of side 44, whose last rows are not filled.
    const int tiles = std::max(1, triangles / (2 * kTileQuads));
    const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(tiles))));
    const float step = 2 * kGroundReach / static_cast<float>(side);
    std::vector<Vec4> places;
    for (int i = 0; i < tiles; ++i) {
        places.emplace_back(-kGroundReach + step * (static_cast<float>(i % side) + 0.5f), 0,
                            -kGroundReach + step * (static_cast<float>(i / side) + 0.5f), step);
    }

    const gl::Program program{kVertex, kFragment};
    gl::VertexArray layout;
    gl::Buffer corners;
    gl::Buffer instances;
    glBindVertexArray(layout.Id());
    corners.Fill(GL_ARRAY_BUFFER, tile, GL_STATIC_DRAW);
    gl::SetAttributes(corners, sizeof(Vec3), {{3, GL_FLOAT, 0}});
    instances.Fill(GL_ARRAY_BUFFER, places, GL_STATIC_DRAW);
    gl::SetAttributes(instances, sizeof(Vec4), {{4, GL_FLOAT, 0}}, 1, 1);

    gl::Renderbuffer color;
    gl::Renderbuffer depth;
    gl::Framebuffer multisampled;
    glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Id());
    // Both need the same number of samples, or the framebuffer is incomplete.
    for (const auto& [buffer, attachment, format] : {std::tuple{&color, GL_COLOR_ATTACHMENT0, GL_RGBA8},
                                                     {&depth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24}}) {
        glBindRenderbuffer(GL_RENDERBUFFER, buffer->Id());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, kSamples, format, size.x, size.y);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer->Id());
    }

    const auto drawFrame = [&] {
        // Bound anew each frame, since the resolve leaves the window as the draw target.
        glBindFramebuffer(GL_FRAMEBUFFER, multisampled.Id());
        glViewport(0, 0, size.x, size.y);
        glDisable(GL_SCISSOR_TEST);
        glDisable(GL_BLEND);
        glClearColor(0.2f, 0.4f, 0.6f, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        glEnable(GL_DEPTH_TEST);
        glEnable(GL_CULL_FACE);
        glFrontFace(GL_CW);
        program.Use();
        program.Set("viewProjection", viewProjection);
        glBindVertexArray(layout.Id());
        glDrawArraysInstanced(GL_TRIANGLES, 0, static_cast<GLsizei>(tile.size()), tiles);
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_CULL_FACE);
        // Only the draw side changes: the blit still reads the multisampled target, and the equal
        // sizes let it resolve the samples.
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
        glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
        display.Present();
    };

    for (int i = 0; i < kWarmUpFrames; ++i) drawFrame();
    std::vector<double> times(kFrames);
    for (double& time : times) {
        const auto start = std::chrono::steady_clock::now();
        drawFrame();
        time = std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
    }
    std::ranges::sort(times);
    glBindVertexArray(0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Of 150 sorted times this is the 76th, the upper of the middle two.
    return times[times.size() / 2];
}

}  // namespace qm::bench
