#pragma once

#include <filesystem>

namespace qm::gallery {

/// Every object at level 1, at its last level and as a black shape; every icon and tutorial picture.
void DrawContactSheets(const std::filesystem::path& folder);

/// A well-built island at each hour, in each weather and from both views.
void DrawShowcase(const std::filesystem::path& folder);

/// Every window in each of its states, and every dialog, in both languages.
void DrawWindows(const std::filesystem::path& folder);

/// Every goods and item in each window that describes it, in both languages.
void DrawCatalogue(const std::filesystem::path& folder);

}  // namespace qm::gallery
