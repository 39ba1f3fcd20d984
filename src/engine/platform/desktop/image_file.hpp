#pragma once

#include <filesystem>

#include "engine/core/bitmap.hpp"

namespace qm {

/// Writes an opaque picture: a PNG for the extension ".png", else a JPEG. Throws when it cannot.
void WriteImage(Bitmap bitmap, const std::filesystem::path& file);

}  // namespace qm
