#include "engine/render/mesh_pass.hpp"

#include <algorithm>
#include <array>
#include <string>

#include <glm/gtc/matrix_access.hpp>

#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"

namespace qm {
namespace {

constexpr std::string_view kInputs = R"(
layout(location = 0) in vec4 positionAndShade;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;
layout(location = 3) in vec3 glow;
layout(location = 4) in mat3x4 rows;
layout(location = 7) in vec4 tint;
uniform mat4 viewProjection;
flat out vec4 faceColor;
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
    vec3 position = vec4(positionAndShade.xyz, 1.0) * rows;
    position.y = max(position.y, floorHeight - 0.02);
    gl_Position = viewProjection * vec4(position, 1.0);

    vec3 facing = normalize(vec4(normal + 1e-6, 0.0) * rows);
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
    gl_Position = viewProjection * vec4(vec4(positionAndShade.xyz, 1.0) * rows, 1.0);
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
      veil_{std::string{kInputs}.append(kVeilVertex), kVeilFragment} {}

void MeshPass::Gather(const View& view) {
    for (Batch* batch : inView_) batch->instances.clear();
    inView_.clear();

    const Frustum frustum{view.viewProjection};
    for (const Mesh& mesh : view.world.Live<Mesh>()) {
        const Mat4& placement = mesh.Owner().WorldMatrix();
        if (!frustum.Touches(mesh.geometry->bounds, placement)) continue;
        Batch& batch = batches_.try_emplace(mesh.geometry.get(), mesh.geometry).first->second;
        if (batch.instances.empty()) inView_.push_back(&batch);
        batch.instances.push_back({glm::mat3x4{glm::transpose(placement)}, mesh.tint});
    }
}

void MeshPass::DrawSolids(const View& view, gl::DrawCount& count) {
    solid_.Use();
    solid_.Set("viewProjection", view.viewProjection);
    solid_.Set("skyLit", view.sky.lit);
    solid_.Set("skyShade", view.sky.shade);
    solid_.Set("skyGlow", view.sky.glow);
    solid_.Set("haze", view.sky.haze.WithAlpha(view.water ? kHazeOnModels : 0));
    solid_.Set("sunlight", view.sunlight);
    solid_.Set("toSun", view.toSun);
    solid_.Set("floorHeight", std::max(view.floor, -1e6f));

    int sent = count.triangles;
    for (const Batch* batch : inView_) {
        if (batch->geometry->veil != 0) continue;
        Draw(*batch, count);
        if (count.triangles - sent < kTrianglesPerFlush) continue;
        glFlush();
        sent = count.triangles;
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
