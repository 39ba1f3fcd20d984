/*
 * Draws the sea as flat corners on the view's floor, coloured by a shader that reads a map of
 * distances to the shores. MapShores must have run before the sea is drawn. While the view rests,
 * AskWhereItShows lays out tiles, AskAboutNextRow tests a row of them per call against the depth
 * buffer, and Draw collects the answers and narrows the sea to the tiles that show. Until then,
 * and after ForgetWhereItShows, Draw covers the whole view.
 */
#include "engine/render/water_pass.hpp"

#include <string>

#include "engine/scene/world.hpp"

namespace qm {
namespace {

// The map spans 48 units, so each unit gets 8 pixels.
constexpr int kMapPixels = 384;
/// The sea reaches a little beyond the view's edges.
constexpr float kEdge = 1.02f;
/// Tiles of the screen, across and down, of which only those where the sea shows are drawn at rest.
constexpr glm::ivec2 kTiles{20, 12};
constexpr float kMapReach = 24;      // From the origin to the map's edge.
constexpr float kShoreReach = 2.6f;  // From a shore's centre to the end of its shallows.

// Nearness falls from 1 at the inner square, 0.35 from the centre, to 0 at 2.6. The sea shader
// turns it back: 1.5 straight out from the centre is 1.15 from that square, nearness is about
// 0.49, and `offshore` comes to 1.15 - 0.15 = 1, the distance from a square of half-width 0.5.
constexpr std::string_view kShoreVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 corner;
uniform float mapReach, shoreReach;
out vec2 offset;

void main() {
    gl_Position = vec4(position.xz / mapReach, 0.0, 1.0);
    offset = corner.xy * shoreReach;
}
)";

// Measured from a square a little inside the shore's own, so that filtering keeps the waterline true.
constexpr std::string_view kShoreFragment = R"(
uniform float shoreReach;
in vec2 offset;
out vec4 nearness;

void main() { nearness = vec4(1.0 - length(max(abs(offset) - 0.35, 0.0)) / (shoreReach - 0.35)); }
)";

// The pattern follows the world's x and z, not the corners drawn, so it is the same whether the
// sea comes whole or in tiles.
constexpr std::string_view kSeaVertex = R"(
layout(location = 0) in vec3 corner;
uniform mat4 viewProjection;
out vec2 place;

void main() {
    gl_Position = viewProjection * vec4(corner, 1.0);
    place = corner.xz;
}
)";

// The surface is a warped lattice of triangles, each of which catches the light in its own time.
constexpr std::string_view kSeaFragment = R"(
uniform sampler2D shoreMap;
uniform vec4 water, haze, shallows, foam, sunlight;
uniform vec2 viewSize;
uniform float time, mapReach, shoreReach;
in vec2 place;
out vec4 pixel;

// Near enough to a sine of period 1, and far cheaper.
float wave(float turns) {
    float ramp = abs(fract(turns) * 2.0 - 1.0);
    return ramp * ramp * (6.0 - 4.0 * ramp) - 1.0;
}

void main() {
    float turns = time / 6.2831853;
    vec2 sway = vec2(wave(place.y * 0.13 + turns * 0.4), wave(place.x * 0.11 - turns * 0.3));
    vec2 lattice = mat2(0.62, 0.2, -0.5, 0.78) * (place + 0.22 * sway);
    vec2 cell = floor(lattice);
    cell += step(1.0, dot(lattice - cell, vec2(1.0))) * 0.37;
    vec2 scatter = fract(cell * vec2(0.3183, 0.3679)) * 17.0;
    float own = fract(scatter.x * scatter.y * (scatter.x + scatter.y) * 0.13);
    float facet = 0.6 * wave(own + turns * 0.7) + 0.4 * wave(dot(cell, vec2(0.05, 0.09)) + turns * 0.5);

    vec2 screen = gl_FragCoord.xy / viewSize;
    float far = smoothstep(0.05, 1.35, screen.y + 0.22 * (0.5 - screen.x));
    vec3 color = mix(water.rgb, haze.rgb, far);

    float nearness = texture(shoreMap, place / (2.0 * mapReach) + 0.5).r;
    float offshore = (1.0 - nearness) * (shoreReach - 0.35) - 0.15;
    color = mix(color, shallows.rgb, 0.85 * smoothstep(0.0, 1.0, nearness * (1.0 + 0.07 * facet)));
    color *= 1.0 + 0.035 * facet * (1.0 - 0.5 * far);
    color += sunlight.rgb * (0.07 + 0.16 * far + 0.025 * facet);

    float lap = wave(dot(place, vec2(0.43, 0.31)) + turns * 1.2) * 0.02 + (sway.x + sway.y) * 0.015;
    float ripple = fract(turns * 1.1 + 0.1 * sway.x);
    float edge = 1.0 - smoothstep(0.085, 0.115, offshore + lap);
    float ring = 1.0 - smoothstep(0.012, 0.045, abs(offshore + 1.5 * lap - 0.08 - 0.6 * ripple));
    color = mix(color, foam.rgb, max(0.8 * edge, 0.5 * ring * (1.0 - ripple)));
    pixel = vec4(color, 1.0);
}
)";

/// Where the shaders may say so, the sea's costly pixels are worked out only once the depth test has let them
/// through; the pixels are the same either way.
gl::Program MakeSeaProgram() {
    // The layout qualifier needs version 3.1 of the shading language, so the extra line and the
    // version string must go together.
    if (!gl::HasVersion(3, 1)) return {kSeaVertex, kSeaFragment};
    return {kSeaVertex, std::string{"layout(early_fragment_tests) in;\n"}.append(kSeaFragment), "310 es"};
}

}  // namespace

WaterPass::WaterPass()
    : shoreProgram_{kShoreVertex, kShoreFragment},
      seaProgram_{MakeSeaProgram()},
      shoreMap_{glm::ivec2{kMapPixels}} {
    glBindVertexArray(layout_.Id());
    gl::SetAttributes(corners_, sizeof(Vec3), {{3, GL_FLOAT, 0}});
    glBindVertexArray(0);
}

void WaterPass::MapShores(const View& view, gl::DrawCount& count) {
    shores_.clear();
    for (const Shore& shore : view.world.Live<Shore>()) {
        const Vec3 position = shore.Owner().Position();
        shores_.emplace_back(position.x, position.z);
    }
    // The exchange comes first so that the flag is set on any call. Without it, a world with no
    // shores would match the empty list at once and the map would never be cleared.
    if (std::exchange(isMapped_, true) && shores_ == mappedShores_) return;
    // The new list becomes the mapped one, and the old one's storage is reused next time.
    std::swap(shores_, mappedShores_);

    quads_.Clear();
    for (const Shore& shore : view.world.Live<Shore>()) {
        quads_.Add(Compose(shore.Owner().Position(), shore.Owner().Rotation(), Vec3{1}), Vec2{kShoreReach});
    }
    shoreMap_.Bind();
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glEnable(GL_BLEND);
    // Where shallows overlap, the nearest shore wins; the clear to 0 stands for open sea.
    glBlendEquation(GL_MAX);
    shoreProgram_.Use();
    shoreProgram_.Set("mapReach", kMapReach);
    shoreProgram_.Set("shoreReach", kShoreReach);
    quads_.Draw(count);
    // Other drawing that sets only the blend function, as TriangleBatch does, counts on the
    // equation being addition.
    glBlendEquation(GL_FUNC_ADD);
}

void WaterPass::AskWhereItShows(const View& view) {
    // A grid of points on the floor, reaching as far as the whole sea does.
    const auto edge = [](int step, int steps) {
        // Only the outermost lines are pushed out to 1.02; the inner ones keep an even spacing, so
        // step 5 of 20 is at -0.5.
        return step == 0 ? -kEdge : step == steps ? kEdge : -1 + 2.f * static_cast<float>(step) / steps;
    };
    std::vector<Vec3> grid;
    for (int row = 0; row <= kTiles.y; ++row) {
        for (int column = 0; column <= kTiles.x; ++column)
            grid.push_back(view.FloorAt({edge(column, kTiles.x), edge(row, kTiles.y)}));
    }
    // Neighbouring tiles take their shared corners from the same grid points, so no seams open
    // between them. The grid has 21 by 13 points for 20 by 12 tiles.
    const auto at = [&](int column, int row) { return grid[row * (kTiles.x + 1) + column]; };
    tiles_.clear();
    for (int row = 0; row < kTiles.y; ++row) {
        for (int column = 0; column < kTiles.x; ++column) {
            tiles_.push_back(
                {at(column, row), at(column, row + 1), at(column + 1, row), at(column + 1, row + 1)});
        }
    }

    questions_.resize(tiles_.size());
    isAsking_ = true;
    asked_ = 0;
    // The tiles are fixed in the world, so old answers are void for a new view. Until new ones
    // come, Draw covers everything.
    showing_.reset();
}

void WaterPass::AskAboutNextRow(const View& view) {
    if (!isAsking_ || asked_ == tiles_.size()) return;
    UseSea(view);
    // With colour and depth writes off, the tiles are only tested and leave the target as it was.
    // The depth test itself must already be on.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glDepthMask(GL_FALSE);
    gl::DrawCount uncounted;
    // Each call asks a full row of 20, so `asked_` reaches exactly 240 after 12 calls.
    for (const std::size_t end = asked_ + kTiles.x; asked_ < end; ++asked_) {
        // A conservative answer may claim that a hidden tile shows, but not the reverse, so at
        // worst a tile is drawn needlessly.
        glBeginQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE, questions_[asked_].Id());
        DrawCorners(GL_TRIANGLE_STRIP, tiles_[asked_], uncounted);
        glEndQuery(GL_ANY_SAMPLES_PASSED_CONSERVATIVE);
    }
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
}

// The tiles and query objects stay, to be used again by the next AskWhereItShows.
void WaterPass::ForgetWhereItShows() {
    isAsking_ = false;
    showing_.reset();
}

void WaterPass::TakeAnswers() {
    GLuint isReady = GL_FALSE;
    // Queries of one kind finish in order, so once the last is ready, reading the others does not
    // stall. If it is not, the next Draw tries again.
    glGetQueryObjectuiv(questions_.back().Id(), GL_QUERY_RESULT_AVAILABLE, &isReady);
    if (!isReady) return;
    // Each tile as the strip of its corners would make its two triangles.
    showing_.emplace();
    for (std::size_t tile = 0; tile < tiles_.size(); ++tile) {
        GLuint shows = GL_TRUE;
        glGetQueryObjectuiv(questions_[tile].Id(), GL_QUERY_RESULT, &shows);
        const Quad& quad = tiles_[tile];
        if (shows) showing_->insert(showing_->end(), {quad[0], quad[1], quad[2], quad[2], quad[1], quad[3]});
    }
}

void WaterPass::Draw(const View& view, gl::DrawCount& count) {
    // Answers are read only once all rows have been asked about, and only until they have been
    // taken.
    if (isAsking_ && asked_ == tiles_.size() && !showing_) TakeAnswers();
    UseSea(view);
    if (showing_) {
        DrawCorners(GL_TRIANGLES, *showing_, count);
        return;
    }
    const Quad whole{view.FloorAt({-kEdge, -kEdge}), view.FloorAt({-kEdge, kEdge}),
                     view.FloorAt({kEdge, -kEdge}), view.FloorAt({kEdge, kEdge})};
    DrawCorners(GL_TRIANGLE_STRIP, whole, count);
}

// Shared by the questions and the drawing, so that both place the sea with the same program and
// matrix and meet the same depths.
void WaterPass::UseSea(const View& view) const {
    seaProgram_.Use();
    seaProgram_.Set("viewProjection", view.viewProjection);
    seaProgram_.Set("water", view.sky.water);
    seaProgram_.Set("haze", view.sky.haze);
    seaProgram_.Set("shallows", view.sky.shallows);
    seaProgram_.Set("foam", view.sky.foam);
    seaProgram_.Set("sunlight", view.sunlight);
    seaProgram_.Set("viewSize", Vec2{view.size});
    seaProgram_.Set("time", view.time);
    seaProgram_.Set("mapReach", kMapReach);
    seaProgram_.Set("shoreReach", kShoreReach);
    shoreMap_.texture.Bind();
}

void WaterPass::DrawCorners(GLenum mode, std::span<const Vec3> corners, gl::DrawCount& count) {
    if (corners.empty()) return;
    glBindVertexArray(layout_.Id());
    corners_.Fill(GL_ARRAY_BUFFER, corners);
    glDrawArrays(mode, 0, static_cast<GLsizei>(corners.size()));
    // Four corners of a strip make 2 triangles, as do six in a list. The early return keeps an
    // empty strip from wrapping below zero here.
    count.Add(mode == GL_TRIANGLES ? corners.size() / 3 : corners.size() - 2);
}

}  // namespace qm
