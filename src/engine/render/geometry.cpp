/*
 * Builds a model's triangles from its tree of parts. AddParts walks the tree and hands each
 * group's style down; AddFace roughens, places and splits the faces; AddTriangle drops what cannot
 * be seen and picks the paint. ClaimCorner then finds a vertex to carry the triangle's normal and
 * colours, and sharing goes through a map from rounded positions to vertices. BuildGeometry reads
 * the options for the whole model and takes the result out of the builder.
 */
#include "engine/render/geometry.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <optional>

#include "engine/render/shapes.hpp"

namespace qm {
namespace {

/// No camera looks from low enough to see a face that points further down than this.
constexpr float kHiddenUnderside = -0.93f;
// Just below the 0.707 of a 45 degree slope, which therefore still takes the top paint.
constexpr float kUpwardFace = 0.7f;
constexpr float kFootShade = 0.74f;
constexpr float kUsualFootHeight = 0.5f;

using Spot = std::array<int, 3>;

// Points that round to the same step of 1/2000 unit count as one: 0.1 and 0.1001 both give 200.
Spot SpotOf(Vec3 point) {
    const glm::ivec3 steps{glm::round(point * 2000.f)};
    return {steps.x, steps.y, steps.z};
}

/// From -1 to 1, and always the same for the same place and seed.
float Noise(Vec3 point, int seed) {
    auto bits = static_cast<std::uint32_t>(seed);
    for (const int coordinate : SpotOf(point)) {
        bits = (bits ^ static_cast<std::uint32_t>(coordinate)) * 0x9E3779B1u + 0x7F4A7C15u;
        bits ^= bits >> 15;
    }
    // The remainder runs from 0 to 2000, so 0 gives -1, 1000 gives 0 and 2000 gives 1.
    return static_cast<float>(bits % 2001) / 1000 - 1;
}

glm::u8vec4 ToBytes(Color color) {
    // Clamped first, as a shade above 1 could otherwise push a channel past 255.
    return glm::u8vec4{glm::round(glm::clamp(Vec4{color.r, color.g, color.b, color.a}, 0.f, 1.f) * 255.f)};
}

/// What a part takes over from the group around it.
struct Style {
    Mat4 placement{1};
    Paint paint;
    std::optional<Paint> topPaint;
    float rough = 0;
    float vary = 0;
    int seed = 0;
};

class Builder {
public:
    Builder(const Palette& palette, bool keepsUnderside, float footHeight)
        : palette_{palette}, keepsUnderside_{keepsUnderside}, footHeight_{footHeight} {}

    void AddParts(const DataTree& parts, const Style& outer) {
        for (const DataTree& part : parts.List()) {
            const Style style = ReadStyle(part, outer);
            // A part with a group draws no shape itself; its style only passes to the parts
            // within.
            if (const DataTree* group = part.Find("group")) {
                AddParts(*group, style);
                continue;
            }
            for (const Face& face : MakeShape(part)) AddFace(face, style);
            // Indices have 16 bits, so a model may hold 65535 vertices at most.
            if (geometry.vertices.size() > std::numeric_limits<std::uint16_t>::max())
                part.Fail("too many shapes");
        }
    }

    Geometry geometry;

private:
    [[nodiscard]] Style ReadStyle(const DataTree& part, Style style) const {
        // The outer placement stands on the left, so a part is placed within its group first and
        // then moves along with it.
        style.placement *= Compose(part.Get("at", Vec3{0}), FromEuler(part.Get("turn", Vec3{0})),
                                   part.Get("scale", Vec3{1}));
        if (const DataTree* color = part.Find("color")) style.paint = palette_.ReadPaint(*color);
        // An inherited top paint stays in force even where an inner part sets its own color.
        if (const DataTree* color = part.Find("top")) style.topPaint = palette_.ReadPaint(*color);
        style.rough = part.Get("rough", style.rough);
        style.vary = part.Get("vary", style.vary);
        style.seed = part.Get("seed", style.seed);
        return style;
    }

    void AddFace(Face face, const Style& style) {
        for (Vec3& point : face) {
            // Three seeds for each style seed, one per axis: 0 uses 0 to 2 and 1 uses 3 to 5, so
            // they do not overlap.
            const int seed = style.seed * 3;
            const Vec3 nudge{Noise(point, seed), Noise(point, seed + 1), Noise(point, seed + 2)};
            // The noise depends on the point before placement alone, so faces that share a corner
            // move it alike and no gap opens.
            point = TransformPoint(style.placement, point + style.rough * nudge);
        }
        const bool isMirrored = glm::determinant(style.placement) < 0;
        // A mirroring scale such as -1, 1, 1 turns the winding round, which would point the
        // normals inwards.
        if (isMirrored) std::ranges::reverse(face);

        // One shade for the whole face, so its triangles do not show. With vary at 0.1 it lies
        // between 0.9 and 1.1.
        const float shade = 1 + style.vary * Noise(face.front() + face[face.size() / 2], style.seed);
        for (const Triangle& triangle : Triangulate(face)) AddTriangle(triangle, style, shade);
    }

    void AddTriangle(const Triangle& corners, const Style& style, float shade) {
        const Vec3 area = glm::cross(corners[1] - corners[0], corners[2] - corners[0]);
        // A triangle without area has no direction, and normalising it would divide by zero.
        if (glm::length(area) < 1e-7f) return;
        const Vec3 normal = glm::normalize(area);
        if (normal.y < kHiddenUnderside && !keepsUnderside_) return;

        const Paint& paint = normal.y > kUpwardFace ? style.topPaint.value_or(style.paint) : style.paint;
        const Geometry::Facing facing{glm::i8vec4{glm::round(normal * 127.f), 0},
                                      ToBytes(paint.color.Shaded(shade)), ToBytes(paint.glow.Shaded(shade))};
        const auto [last, lastIndex] = ClaimCorner(corners, facing);
        // Starting after the claimed corner only rotates the triangle, so the winding stays: with
        // last at 1 the order is 2, 0, 1. The first two may use any vertex at their spot, since
        // their facing is not read.
        for (const int step : {1, 2})
            geometry.indices.push_back(VerticesAt(corners[(last + step) % 3]).front());
        geometry.indices.push_back(lastIndex);
    }

    /// A corner whose vertex can carry this facing: one that does already, else a blank one, else a new one.
    std::pair<int, std::uint16_t> ClaimCorner(const Triangle& corners, const Geometry::Facing& facing) {
        // Blank vertices come second, so that matching ones are reused first. A real facing never
        // looks blank: a unit normal times 127 has a component of at least 73 in size.
        for (const Geometry::Facing& wanted : {facing, Geometry::Facing{}}) {
            for (int corner = 0; corner < 3; ++corner) {
                for (const std::uint16_t index : VerticesAt(corners[corner])) {
                    if (geometry.vertices[index].facing != wanted) continue;
                    geometry.vertices[index].facing = facing;
                    return {corner, index};
                }
            }
        }
        const std::uint16_t index = VerticesAt(corners[0]).emplace_back(AddVertex(corners[0]));
        geometry.vertices[index].facing = facing;
        return {0, index};
    }

    std::vector<std::uint16_t>& VerticesAt(Vec3 point) {
        auto& indices = verticesBySpot_[SpotOf(point)];
        // The new vertex stays blank until a triangle claims it.
        if (indices.empty()) indices.push_back(AddVertex(point));
        return indices;
    }

    std::uint16_t AddVertex(Vec3 point) {
        // With a foot of 0.5, a point at height 0.25 gets 0.87, halfway from 0.74 to 1. A foot of
        // 0 means no darkening and avoids the division.
        const float height = footHeight_ > 0 ? std::clamp(point.y / footHeight_, 0.f, 1.f) : 1;
        geometry.vertices.push_back({point, glm::mix(kFootShade, 1.f, height), {}});
        geometry.bounds.Include(point);
        return static_cast<std::uint16_t>(geometry.vertices.size() - 1);
    }

    const Palette& palette_;
    bool keepsUnderside_;
    float footHeight_;
    std::map<Spot, std::vector<std::uint16_t>> verticesBySpot_;
};

}  // namespace

Geometry BuildGeometry(const DataTree& settings, const Palette& palette) {
    const DataTree none;
    // The settings may also be a bare list of parts, which then has no options.
    const DataTree& options = settings.IsMap() ? settings : none;
    const bool moves = options.Get("moves", false);

    Builder builder{palette, moves, options.Get("foot", moves ? 0 : kUsualFootHeight)};
    builder.AddParts(settings.IsMap() ? settings["parts"] : settings, {});
    builder.geometry.veil = options.Get("veil", 0.f);
    if (const DataTree* solid = options.Find("solid")) {
        if (!solid->IsList() || solid->List().size() != 2) solid->Fail("a solid is two opposite corners");
        Bounds box;
        // Include grows the box, so the two corners may come in either order.
        for (const DataTree& corner : solid->List()) box.Include(corner.As<Vec3>());
        builder.geometry.solid = box;
    }
    // A member is not moved out by itself on return; without this the vertices would be copied.
    return std::move(builder.geometry);
}

}  // namespace qm
