#pragma once

#include <filesystem>

namespace qm::gallery {

/// Every object at level 1, at its last level and as a black shape; every icon and tutorial picture.
void DrawContactSheets(const std::filesystem::path& folder);

/// A well-built island at each hour, in each weather and from both views.
void DrawShowcase(const std::filesystem::path& folder);

}  // namespace qm::gallery
