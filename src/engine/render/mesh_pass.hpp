#pragma once

#include <array>
#include <memory>
#include <optional>
#include <span>
#include <unordered_map>

#include "engine/render/geometry.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/view.hpp"

namespace qm {

struct Mesh;

/// Draws the meshes in view: one instanced call for all that share a geometry. Solid meshes that have
/// stayed as they were for a few frames are put together in world space instead, without the faces that
/// the view's heading cannot see, and kept so until one of them changes or the view turns.
class MeshPass {
public:
    MeshPass();

    /// All that the kept meshes' pixels depend on: while it stays the same, so do they.
    struct KeptLook {
        int version = -1;
        Mat4 viewProjection{0};
        glm::ivec2 size{0};
        std::array<Color, 4> colors{};
        float glow = 0;
        Vec3 toSun{0};
        float floor = 0;

        bool operator==(const KeptLook&) const = default;
    };

    /// A view of a world that is drawn once keeps nothing, and leaves what is kept for the other alone.
    void Gather(const View& view, bool keepsResting = true);
    /// None when nothing is kept.
    [[nodiscard]] std::optional<KeptLook> LookOfKept(const View& view) const;
    /// In pixels from the screen's lower left corner, how far up and across the kept meshes may reach.
    [[nodiscard]] glm::ivec2 KeptExtent(const View& view) const;
    /// The solid meshes, those kept first and then the others.
    void DrawKept(const View& view, gl::DrawCount& count);
    void DrawMoving(const View& view, gl::DrawCount& count);
    void DrawVeils(const View& view, gl::DrawCount& count);

private:
    struct Instance {
        glm::mat3x4 rows;
        Color tint;

        bool operator==(const Instance&) const = default;
    };

    struct Placed {
        const Mesh* mesh;
        Instance instance;
    };

    /// What one mesh was like in the last frame.
    struct Record {
        const Geometry* geometry;
        Instance instance;
        int restingFrames;
    };

    struct Batch {
        explicit Batch(std::shared_ptr<const Geometry> source);

        std::shared_ptr<const Geometry> geometry;
        gl::VertexArray layout;
        gl::Buffer vertexBuffer;
        gl::Buffer indexBuffer;
        gl::Buffer instanceBuffer;
        std::vector<Instance> instances;
    };

    /// The directions of a view's four edges: a face that all of them see from behind cannot be seen
    /// wherever the view moves without turning.
    using Heading = std::array<Vec3, 4>;

    /// Resting meshes in world space.
    struct Kept {
        struct Vertex {
            Vec4 positionAndShade;
            Vec3 normal;
            glm::u8vec4 color;
            glm::u8vec4 glow;
            Color tint;
        };

        gl::VertexArray layout;
        gl::Buffer vertexBuffer;
        gl::Buffer indexBuffer;
        std::vector<Record> records;  ///< What it holds, in the order of the world's meshes.
        std::vector<std::shared_ptr<const Geometry>> geometries;
        Heading heading{};
        float floor = 0;
        Bounds reach;  ///< Of its faces as drawn, folded up to the floor.
        int triangles = 0;
        int version = 0;  ///< Counts the times it was put together.
        bool isValid = false;
    };

    /// Where a kept vertex comes from.
    struct Source {
        const Placed* placed;
        std::uint16_t corner;
    };

    static void Draw(const Batch& batch, gl::DrawCount& count);
    Batch& BatchOf(const Mesh& mesh);
    void Keep(const std::vector<Placed>& resting, const Heading& heading, float floor);
    void WriteKeptVertices(std::span<const Source> sources);
    void UseSolid(const gl::Program& program, const View& view) const;

    gl::Program solid_;
    gl::Program solidInWorld_;
    gl::Program veil_;
    std::unordered_map<const Geometry*, Batch> batches_;
    std::vector<Batch*> inView_;
    std::vector<Record> lastFrame_;
    std::vector<Record> thisFrame_;
    std::vector<Placed> resting_;
    Heading lastHeading_{};
    Kept kept_;
    bool drawsKept_ = false;
};

}  // namespace qm
