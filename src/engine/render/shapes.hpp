#pragma once

#include <array>
#include <vector>

#include "engine/core/data_tree.hpp"

namespace qm {

/// A flat polygon, its corners clockwise as seen from outside.
using Face = std::vector<Vec3>;
using Triangle = std::array<Vec3, 3>;

/// The faces of the one shape that a part of a mesh names; docs/models.md lists them.
[[nodiscard]] std::vector<Face> MakeShape(const DataTree& part);

/// Concave faces too.
[[nodiscard]] std::vector<Triangle> Triangulate(Face face);

}  // namespace qm
