#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/geometry.hpp"
#include "engine/render/gl.hpp"
#include "engine/render/view.hpp"

namespace qm {

/// Draws the meshes in view: one instanced call for all that share a geometry.
class MeshPass {
public:
    MeshPass();

    void Gather(const View& view);
    void DrawSolids(const View& view, gl::DrawCount& count);
    void DrawVeils(const View& view, gl::DrawCount& count);

private:
    struct Instance {
        glm::mat3x4 rows;
        Color tint;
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

    static void Draw(const Batch& batch, gl::DrawCount& count);

    gl::Program solid_;
    gl::Program veil_;
    std::unordered_map<const Geometry*, Batch> batches_;
    std::vector<Batch*> inView_;
};

}  // namespace qm
