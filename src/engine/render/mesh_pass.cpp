#include "engine/render/mesh_pass.hpp"

#include <algorithm>
#include <array>
#include <string>

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"

namespace qm {
namespace {

// Kept meshes come already placed in the world, with their normals turned.
constexpr std::string_view kInWorld = "#define IN_WORLD\n";

constexpr std::string_view kInputs = R"(
layout(location = 0) in vec4 positionAndShade;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 glow;
layout(location = 7) in vec4 tint;
uniform mat4 viewProjection;
flat out vec4 faceColor;

#ifdef IN_WORLD
vec3 place(vec3 point) { return point; }
vec3 turn(vec3 direction) { return direction; }
#else
layout(location = 4) in mat3x4 rows;
vec3 place(vec3 point) { return vec4(point, 1.0) * rows; }
vec3 turn(vec3 direction) { return vec4(direction + 1e-6, 0.0) * rows; }
#endif
)";

// All lighting is per face, so that the pixels, which a software renderer pays dearly for, are trivial.
// Columns are folded up to the floor: the water would hide the rest, after it had been rasterised.
constexpr std::string_view kSolidVertex = R"(
uniform vec4 skyLit, skyShade, sunlight, haze;
uniform vec3 toSun;
uniform float skyGlow, floorHeight;
out float shade;
const vec3 toBrightSky = normalize(vec3(-0.3, 0.85, -0.62));

void main() {
    vec3 position = place(positionAndShade.xyz);
    position.y = max(position.y, floorHeight - 0.02);
    gl_Position = viewProjection * vec4(position, 1.0);

    vec3 facing = normalize(turn(normal));
    vec3 light = mix(skyShade.rgb, skyLit.rgb, smoothstep(-0.55, 1.0, dot(facing, toBrightSky))) +
                 sunlight.rgb * max(dot(facing, toSun), 0.0);
    vec3 lit = color.rgb * light;
    lit = mix(lit, haze.rgb, haze.a * smoothstep(-0.2, 1.2, gl_Position.y / gl_Position.w));
    lit = mix(lit, max(lit, glow * (0.92 + 0.1 * dot(facing, toBrightSky))), skyGlow);

    // A tint is a dye: white takes it well, while other colours still show through it.
    float depth = 1.0 - min(tint.r, min(tint.g, tint.b));
    float whiteness = min(color.r, min(color.g, color.b));
    vec3 dyed = mix(lit * tint.rgb, tint.rgb * (0.4 + 0.6 * dot(lit, vec3(0.3, 0.5, 0.2))), depth);
    lit = mix(lit, dyed, mix(0.42, 0.8, smoothstep(0.7, 0.9, whiteness)));
    faceColor = vec4(lit, skyGlow * max(glow.r, max(glow.g, glow.b)));

    float wet = mix(0.76, 1.0, clamp((position.y - floorHeight) * 5.0, 0.0, 1.0));
    shade = positionAndShade.w * wet;
}
)";

constexpr std::string_view kVeilVertex = R"(
uniform float veil;

void main() {
    gl_Position = viewProjection * vec4(place(positionAndShade.xyz), 1.0);
    faceColor = vec4(color.rgb * tint.rgb, 1.0) * min(color.a * tint.a * veil, 1.0);
}
)";

// A face's alpha says how much it glows, and so how little it is shaded.
constexpr std::string_view kSolidFragment = R"(
flat in vec4 faceColor;
in float shade;
out vec4 pixel;

void main() { pixel = vec4(faceColor.rgb * max(shade, faceColor.a), 1.0); }
)";

constexpr std::string_view kVeilFragment = R"(
flat in vec4 faceColor;
out vec4 pixel;

void main() { pixel = faceColor; }
)";

constexpr float kHazeOnModels = 0.16f;

/// A software renderer sets triangles up on this thread and fills them on others, but not before a flush.
/// Flushing along the way lets the two overlap.
constexpr int kTrianglesPerFlush = 30'000;

/// A mesh is kept once it has been still for this many frames, so that one that moves now and then is
/// not put together again each time.
constexpr int kRestingFrames = 3;
/// How far a view's edge may turn, as a length of its unit direction, before the kept faces are chosen
/// again. Panning moves it by rounding alone.
constexpr float kHeadingTolerance = 1e-4f;
/// A face is left out only when every edge of the view sees it from behind by at least this much, so that
/// turning by the tolerance above still leaves it hidden.
constexpr float kBehindMargin = 1e-3f;
/// The shader's fold of columns up to the floor; see kSolidVertex.
constexpr float kBelowFloor = 0.02f;
/// The floor of a view without one.
constexpr float kNoFloor = -1e5f;

Color HazeOnModels(const View& view) {
    return view.sky.haze.WithAlpha(view.water ? kHazeOnModels : 0);
}

float FloorHeight(const View& view) {
    return std::max(view.floor, -1e6f);
}

/// The four sides of a view, to leave out what lies beyond one of them.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection) {
        for (int side = 0; side < 4; ++side) {
            const float sign = side % 2 == 0 ? 1 : -1;
            planes_[side] = glm::row(viewProjection, 3) + sign * glm::row(viewProjection, side / 2);
        }
    }

    [[nodiscard]] bool Touches(const Bounds& bounds, const Mat4& placement) const {
        const Vec4 centre{bounds.Centre(), 1};
        const Vec3 reach = bounds.Size() / 2.f;
        return std::ranges::all_of(planes_, [&](const Vec4& plane) {
            const Vec4 local = plane * placement;
            return glm::dot(local, centre) + glm::dot(glm::abs(Vec3{local}), reach) >= 0;
        });
    }

private:
    std::array<Vec4, 4> planes_{};
};

std::array<Vec3, 8> Corners(const Bounds& box) {
    std::array<Vec3, 8> corners{};
    for (int i = 0; i < 8; ++i) {
        corners[i] = {i & 1 ? box.max.x : box.min.x, i & 2 ? box.max.y : box.min.y,
                      i & 4 ? box.max.z : box.min.z};
    }
    return corners;
}

/// How far a corner may stand outside a solid and still count as inside: rounding, and no more, so that even
/// a sliver that could show at a seam is drawn.
constexpr float kInsideSolid = 2e-4f;
/// A face that spans more cells than this across is never inside one solid.
constexpr int kMostCellsAcross = 3;

/// Solid boxes of still models, found by the unit cells of the ground that they cover. A face inside one
/// that only touches its own is hidden: the solids close each other off, and the outermost faces are drawn.
class Solids {
public:
    /// Only a box that stands upright, turned about the vertical alone, is kept, as the floor folds only
    /// heights.
    void Add(std::size_t owner, const Bounds& box, const glm::mat3x4& rows) {
        constexpr float kLevel = 1e-6f;
        if (std::abs(rows[1].x) > kLevel || std::abs(rows[1].z) > kLevel || std::abs(rows[0].y) > kLevel ||
            std::abs(rows[2].y) > kLevel) {
            return;
        }
        const Mat4 placement = glm::transpose(Mat4{rows[0], rows[1], rows[2], Vec4{0, 0, 0, 1}});
        Solid& solid = solids_.emplace_back(
            Solid{owner, box, placement, glm::mat3x4{glm::transpose(glm::inverse(placement))}, {}, {}});
        for (const Vec3& corner : Corners(box)) solid.reach.Include(TransformPoint(placement, corner));
        solidOf_[owner] = solids_.size() - 1;
        ForCells(solid.reach, [&](std::int64_t cell) { cells_[cell].push_back(solids_.size() - 1); });
    }

    /// Solids that reach into each other hide nothing of each other.
    void FindOverlaps() {
        for (std::size_t one = 0; one < solids_.size(); ++one) {
            ForCandidates(solids_[one].reach, [&](std::size_t other) {
                if (other <= one || !Overlap(solids_[one], solids_[other])) return false;
                solids_[one].overlapping.push_back(other);
                solids_[other].overlapping.push_back(one);
                return false;
            });
        }
    }

    [[nodiscard]] bool Hide(std::size_t owner, const std::array<Vec3, 3>& corners) const {
        if (solids_.empty()) return false;
        Bounds reach;
        for (const Vec3& corner : corners) reach.Include(corner);
        if (reach.Size().x > kMostCellsAcross - 1 || reach.Size().z > kMostCellsAcross - 1) return false;
        const auto own = solidOf_.find(owner);
        const std::vector<std::size_t>* overlapping =
            own == solidOf_.end() ? nullptr : &solids_[own->second].overlapping;
        return ForCandidates(reach, [&](std::size_t index) {
            const Solid& solid = solids_[index];
            if (solid.owner == owner ||
                (overlapping && std::ranges::find(*overlapping, index) != overlapping->end()))
                return false;
            return std::ranges::all_of(corners, [&](const Vec3& corner) { return Holds(solid, corner); });
        });
    }

private:
    struct Solid {
        std::size_t owner;
        Bounds box;
        Mat4 toWorld;
        glm::mat3x4 toLocal;
        Bounds reach;  ///< In the world.
        std::vector<std::size_t> overlapping;
    };

    static bool Holds(const Solid& solid, Vec3 point) {
        const Vec3 local = Vec4{point, 1} * solid.toLocal;
        return glm::all(glm::greaterThanEqual(local, solid.box.min - kInsideSolid)) &&
               glm::all(glm::lessThanEqual(local, solid.box.max + kInsideSolid));
    }

    static bool Overlap(const Solid& one, const Solid& other) {
        Bounds seen;
        for (const Vec3& corner : Corners(one.box))
            seen.Include(Vec4{TransformPoint(one.toWorld, corner), 1} * other.toLocal);
        return glm::all(glm::lessThan(seen.min, other.box.max - kInsideSolid)) &&
               glm::all(glm::greaterThan(seen.max, other.box.min + kInsideSolid));
    }

    template <class Visit>
    static void ForCells(const Bounds& reach, const Visit& visit) {
        for (auto x = static_cast<std::int64_t>(std::floor(reach.min.x - kInsideSolid));
             x <= static_cast<std::int64_t>(std::floor(reach.max.x + kInsideSolid)); ++x) {
            for (auto z = static_cast<std::int64_t>(std::floor(reach.min.z - kInsideSolid));
                 z <= static_cast<std::int64_t>(std::floor(reach.max.z + kInsideSolid)); ++z) {
                visit(x * (std::int64_t{1} << 32) + z);
            }
        }
    }

    /// Until a visit says so.
    template <class Visit>
    bool ForCandidates(const Bounds& reach, const Visit& visit) const {
        bool isDone = false;
        ForCells(reach, [&](std::int64_t cell) {
            if (isDone) return;
            const auto found = cells_.find(cell);
            if (found == cells_.end()) return;
            isDone = std::ranges::any_of(found->second, visit);
        });
        return isDone;
    }

    std::vector<Solid> solids_;
    std::unordered_map<std::int64_t, std::vector<std::size_t>> cells_;
    std::unordered_map<std::size_t, std::size_t> solidOf_;
};

bool IsClose(const std::array<Vec3, 4>& one, const std::array<Vec3, 4>& other) {
    for (std::size_t edge = 0; edge < one.size(); ++edge) {
        if (glm::length(one[edge] - other[edge]) > kHeadingTolerance) return false;
    }
    return true;
}

}  // namespace

MeshPass::Batch::Batch(std::shared_ptr<const Geometry> source) : geometry{std::move(source)} {
    using Vertex = Geometry::Vertex;
    glBindVertexArray(layout.Id());
    vertexBuffer.Fill(GL_ARRAY_BUFFER, geometry->vertices, GL_STATIC_DRAW);
    indexBuffer.Fill(GL_ELEMENT_ARRAY_BUFFER, geometry->indices, GL_STATIC_DRAW);
    gl::SetAttributes(vertexBuffer, sizeof(Vertex),
                      {{4, GL_FLOAT, offsetof(Vertex, position)},
                       {4, GL_BYTE, offsetof(Vertex, facing.normal)},
                       {4, GL_UNSIGNED_BYTE, offsetof(Vertex, facing.color)},
                       {4, GL_UNSIGNED_BYTE, offsetof(Vertex, facing.glow)}});
    gl::SetAttributes(instanceBuffer, sizeof(Instance),
                      {{4, GL_FLOAT, 0},
                       {4, GL_FLOAT, sizeof(Vec4)},
                       {4, GL_FLOAT, 2 * sizeof(Vec4)},
                       {4, GL_FLOAT, offsetof(Instance, tint)}},
                      4, 1);
}

MeshPass::MeshPass()
    : solid_{std::string{kInputs}.append(kSolidVertex), kSolidFragment},
      solidInWorld_{std::string{kInWorld}.append(kInputs).append(kSolidVertex), kSolidFragment},
      veil_{std::string{kInputs}.append(kVeilVertex), kVeilFragment} {
    using Vertex = Kept::Vertex;
    glBindVertexArray(kept_.layout.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, kept_.indexBuffer.Id());
    gl::SetAttributes(kept_.vertexBuffer, sizeof(Vertex),
                      {{4, GL_FLOAT, offsetof(Vertex, positionAndShade)},
                       {3, GL_FLOAT, offsetof(Vertex, normal)},
                       {4, GL_UNSIGNED_BYTE, offsetof(Vertex, color)},
                       {4, GL_UNSIGNED_BYTE, offsetof(Vertex, glow)}});
    gl::SetAttributes(kept_.vertexBuffer, sizeof(Vertex), {{4, GL_FLOAT, offsetof(Vertex, tint)}}, 7);
    glBindVertexArray(0);
}

MeshPass::Batch& MeshPass::BatchOf(const Mesh& mesh) {
    return batches_.try_emplace(mesh.geometry.get(), mesh.geometry).first->second;
}

void MeshPass::Gather(const View& view, bool keepsResting) {
    for (Batch* batch : inView_) batch->instances.clear();
    inView_.clear();
    drawsKept_ = keepsResting;
    if (!keepsResting) {
        const Frustum frustum{view.viewProjection};
        for (const Mesh& mesh : view.world.Live<Mesh>()) {
            const Mat4& placement = mesh.Owner().WorldMatrix();
            if (!frustum.Touches(mesh.geometry->bounds, placement)) continue;
            Batch& batch = BatchOf(mesh);
            if (batch.instances.empty()) inView_.push_back(&batch);
            batch.instances.push_back({glm::mat3x4{glm::transpose(placement)}, mesh.tint});
        }
        return;
    }

    // Edges of the view, from its near corners to its far ones.
    const Mat4 toWorld = glm::inverse(view.viewProjection);
    Heading heading{};
    for (int corner = 0; corner < 4; ++corner) {
        const Vec2 point{corner % 2 == 0 ? -1 : 1, corner < 2 ? -1 : 1};
        const Vec4 near = toWorld * Vec4{point, -1, 1};
        const Vec4 far = toWorld * Vec4{point, 1, 1};
        heading[corner] = glm::normalize(Vec3{far} / far.w - Vec3{near} / near.w);
    }
    const bool isSteady = IsClose(heading, lastHeading_);
    lastHeading_ = heading;

    // Both lists are kept from frame to frame, so that their memory is taken once.
    std::vector<Record>& records = thisFrame_;
    records.clear();
    std::vector<Placed>& resting = resting_;
    resting.clear();
    const Frustum frustum{view.viewProjection};
    for (const Mesh& mesh : view.world.Live<Mesh>()) {
        const Mat4& placement = mesh.Owner().WorldMatrix();
        const Instance instance{glm::mat3x4{glm::transpose(placement)}, mesh.tint};
        Record& record = records.emplace_back(Record{mesh.geometry.get(), instance, 0});
        const std::size_t index = records.size() - 1;
        if (index < lastFrame_.size() && lastFrame_[index].geometry == record.geometry &&
            lastFrame_[index].instance == instance) {
            record.restingFrames = lastFrame_[index].restingFrames + 1;
        }
        if (isSteady && record.restingFrames >= kRestingFrames && mesh.geometry->veil == 0) {
            resting.push_back({&mesh, instance});
            continue;
        }
        if (!frustum.Touches(mesh.geometry->bounds, placement)) continue;
        Batch& batch = BatchOf(mesh);
        if (batch.instances.empty()) inView_.push_back(&batch);
        batch.instances.push_back(instance);
    }
    std::swap(lastFrame_, thisFrame_);

    const float floor = FloorHeight(view);
    const bool holdsResting =
        kept_.isValid && kept_.floor == floor && IsClose(heading, kept_.heading) &&
        std::ranges::equal(resting, kept_.records, [](const Placed& placed, const Record& record) {
            return placed.mesh->geometry.get() == record.geometry && placed.instance == record.instance;
        });
    if (!holdsResting) Keep(resting, heading, floor);
}

void MeshPass::Keep(const std::vector<Placed>& resting, const Heading& heading, float floor) {
    kept_.records.clear();
    kept_.geometries.clear();
    kept_.heading = heading;
    kept_.floor = floor;
    kept_.reach = {};
    kept_.isValid = true;
    ++kept_.version;

    // Drawn geometry by geometry, in the order they first come, as the instanced calls would be.
    std::vector<std::vector<const Placed*>> groups;
    std::unordered_map<const Geometry*, std::size_t> groupOf;
    for (const Placed& placed : resting) {
        const Geometry* geometry = placed.mesh->geometry.get();
        kept_.records.push_back({geometry, placed.instance, 0});
        const auto [entry, isNew] = groupOf.try_emplace(geometry, groups.size());
        if (isNew) {
            groups.emplace_back();
            kept_.geometries.push_back(placed.mesh->geometry);
        }
        groups[entry->second].push_back(&placed);
    }

    // Room for all, of which the pages that stay unused never take memory, so that growing does not copy.
    std::size_t mostVertices = 0;
    std::size_t mostIndices = 0;
    for (const Placed& placed : resting) {
        mostVertices += placed.mesh->geometry->vertices.size();
        mostIndices += placed.mesh->geometry->indices.size();
    }
    std::vector<Source> sources;
    std::vector<std::uint32_t> indices;
    sources.reserve(mostVertices);
    indices.reserve(mostIndices);
    // Without a floor, the solids' open feet could be seen.
    Solids solids;
    if (floor > kNoFloor) {
        for (std::size_t owner = 0; owner < resting.size(); ++owner) {
            const Geometry& geometry = *resting[owner].mesh->geometry;
            if (geometry.solid) solids.Add(owner, *geometry.solid, resting[owner].instance.rows);
        }
        solids.FindOverlaps();
    }

    std::vector<std::int64_t> placedVertex;
    std::vector<Vec3> folded;
    for (const auto& group : groups) {
        for (const Placed* placed : group) {
            const auto owner = static_cast<std::size_t>(placed - resting.data());
            const Geometry& geometry = *placed->mesh->geometry;
            const glm::mat3x4& rows = placed->instance.rows;
            folded.resize(geometry.vertices.size());
            for (std::size_t i = 0; i < geometry.vertices.size(); ++i) {
                folded[i] = Vec4{geometry.vertices[i].position, 1} * rows;
                folded[i].y = std::max(folded[i].y, floor - kBelowFloor);
            }
            placedVertex.assign(geometry.vertices.size(), -1);
            for (std::size_t first = 0; first + 2 < geometry.indices.size(); first += 3) {
                const std::array<std::uint16_t, 3> corners{
                    geometry.indices[first], geometry.indices[first + 1], geometry.indices[first + 2]};
                const Vec3 area = glm::cross(folded[corners[1]] - folded[corners[0]],
                                             folded[corners[2]] - folded[corners[0]]);
                const float length = glm::length(area);
                if (length > 0 && std::ranges::all_of(heading, [&](const Vec3& edge) {
                        return glm::dot(area, edge) >= kBehindMargin * length;
                    })) {
                    continue;  // Every edge of the view sees it from behind: it would be culled.
                }
                if (solids.Hide(owner, {folded[corners[0]], folded[corners[1]], folded[corners[2]]}))
                    continue;
                for (const std::uint16_t corner : corners) {
                    kept_.reach.Include(folded[corner]);
                    if (placedVertex[corner] < 0) {
                        placedVertex[corner] = static_cast<std::int64_t>(sources.size());
                        sources.push_back({placed, corner});
                    }
                    indices.push_back(static_cast<std::uint32_t>(placedVertex[corner]));
                }
            }
        }
    }
    kept_.triangles = static_cast<int>(indices.size() / 3);
    glBindVertexArray(0);
    kept_.indexBuffer.Fill(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
    WriteKeptVertices(sources);
}

void MeshPass::WriteKeptVertices(std::span<const Source> sources) {
    // Straight into the driver's memory, so that the island is not held twice while it is handed over.
    const auto bytes = static_cast<GLsizeiptr>(sources.size() * sizeof(Kept::Vertex));
    glBindBuffer(GL_ARRAY_BUFFER, kept_.vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, bytes, nullptr, GL_STATIC_DRAW);
    if (sources.empty()) return;
    auto* const vertices = static_cast<Kept::Vertex*>(
        glMapBufferRange(GL_ARRAY_BUFFER, 0, bytes, GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_BUFFER_BIT));
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const auto& [placed, corner] = sources[i];
        const Geometry::Vertex& source = placed->mesh->geometry->vertices[corner];
        const glm::mat3x4& rows = placed->instance.rows;
        const Vec3 normal = glm::max(Vec3{source.facing.normal} / 127.f, -1.f);
        vertices[i] = {Vec4{Vec4{source.position, 1} * rows, source.shade}, Vec4{normal + 1e-6f, 0} * rows,
                       source.facing.color, source.facing.glow, placed->instance.tint};
    }
    glUnmapBuffer(GL_ARRAY_BUFFER);
}

std::optional<MeshPass::KeptLook> MeshPass::LookOfKept(const View& view) const {
    if (!drawsKept_ || !kept_.isValid) return std::nullopt;
    return KeptLook{.version = kept_.version,
                    .viewProjection = view.viewProjection,
                    .size = view.size,
                    .colors = {view.sky.lit, view.sky.shade, HazeOnModels(view), view.sunlight},
                    .glow = view.sky.glow,
                    .toSun = view.toSun,
                    .floor = FloorHeight(view)};
}

glm::ivec2 MeshPass::KeptExtent(const View& view) const {
    // Wider than the rounding between this and the driver's arithmetic.
    constexpr float kMargin = 2;
    if (!kept_.isValid || kept_.triangles == 0) return {1, 1};
    Vec2 reach{-1};
    for (const Vec3& corner : Corners(kept_.reach)) {
        const Vec4 seen = view.viewProjection * Vec4{corner, 1};
        if (seen.w <= 0) return view.size;  // Behind the eye, where no reach can be told.
        reach = glm::max(reach, Vec2{seen} / seen.w);
    }
    const Vec2 pixels = glm::ceil((reach + 1.f) / 2.f * Vec2{view.size} + kMargin);
    return glm::clamp(glm::ivec2{pixels}, glm::ivec2{1}, view.size);
}

void MeshPass::UseSolid(const gl::Program& program, const View& view) const {
    program.Use();
    program.Set("viewProjection", view.viewProjection);
    program.Set("skyLit", view.sky.lit);
    program.Set("skyShade", view.sky.shade);
    program.Set("skyGlow", view.sky.glow);
    program.Set("haze", HazeOnModels(view));
    program.Set("sunlight", view.sunlight);
    program.Set("toSun", view.toSun);
    program.Set("floorHeight", FloorHeight(view));
}

void MeshPass::DrawKept(const View& view, gl::DrawCount& count) {
    if (!drawsKept_ || !kept_.isValid) return;
    UseSolid(solidInWorld_, view);
    glBindVertexArray(kept_.layout.Id());
    for (int first = 0; first < kept_.triangles; first += kTrianglesPerFlush) {
        const int triangles = std::min(kTrianglesPerFlush, kept_.triangles - first);
        const auto offset = static_cast<std::uintptr_t>(first) * 3 * sizeof(std::uint32_t);
        glDrawElements(GL_TRIANGLES, triangles * 3, GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));  // NOLINT(performance-no-int-to-ptr)
        count.Add(triangles);
        glFlush();
    }
}

void MeshPass::DrawMoving(const View& view, gl::DrawCount& count) {
    UseSolid(solid_, view);
    int sent = 0;
    for (const Batch* batch : inView_) {
        if (batch->geometry->veil != 0) continue;
        Draw(*batch, count);
        sent += static_cast<int>(batch->geometry->TriangleCount() * batch->instances.size());
        if (sent < kTrianglesPerFlush) continue;
        glFlush();
        sent = 0;
    }
}

void MeshPass::DrawVeils(const View& view, gl::DrawCount& count) {
    veil_.Use();
    veil_.Set("viewProjection", view.viewProjection);
    for (const Batch* batch : inView_) {
        if (batch->geometry->veil == 0) continue;
        veil_.Set("veil", batch->geometry->veil);
        Draw(*batch, count);
    }
}

void MeshPass::Draw(const Batch& batch, gl::DrawCount& count) {
    glBindVertexArray(batch.layout.Id());
    batch.instanceBuffer.Fill(GL_ARRAY_BUFFER, batch.instances);
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(batch.geometry->indices.size()),
                            GL_UNSIGNED_SHORT, nullptr, static_cast<GLsizei>(batch.instances.size()));
    count.Add(batch.geometry->TriangleCount() * batch.instances.size());
}

}  // namespace qm
