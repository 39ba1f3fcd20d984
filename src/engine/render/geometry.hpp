#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/scene/palette.hpp"

namespace qm {

/// Triangles ready for drawing. A triangle takes its normal and colours from its last corner alone, so
/// faces that differ still share corners.
struct Geometry {
    struct Facing {
        glm::i8vec4 normal{0};
        glm::u8vec4 color{0};
        glm::u8vec4 glow{0};

        bool operator==(const Facing&) const = default;
    };

    struct Vertex {
        Vec3 position;
        float shade;  ///< Darker towards the model's foot.
        Facing facing;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    Bounds bounds;
    /// Zero for solid, lit geometry. Otherwise it is unlit and see-through, its opacity multiplied by this.
    float veil = 0;
    /// A box that it fills and closes from above and on every side, so that what lies inside it is hidden.
    std::optional<Bounds> solid;

    [[nodiscard]] std::size_t TriangleCount() const { return indices.size() / 3; }
};

/// From the settings of a Mesh; docs/models.md lists them.
[[nodiscard]] Geometry BuildGeometry(const DataTree& settings, const Palette& palette);

}  // namespace qm
