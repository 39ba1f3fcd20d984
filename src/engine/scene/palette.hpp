#pragma once

#include <map>
#include <string>

#include "engine/core/color.hpp"
#include "engine/core/data_tree.hpp"

namespace qm {

/// A colour, and the light it gives off in the dark.
struct Paint {
    Color color;
    Color glow{0, 0, 0};
};

/// The named colours that assets are painted with.
class Palette {
public:
    Palette() = default;
    /// From a map of `name: "#RRGGBB"` or `name: {color: "#RRGGBB", glow: "#RRGGBB"}`.
    explicit Palette(const DataTree& colors);

    /// Reads a name or "#RRGGBB[AA]", then optionally "*0.8" to shade it and "/0.5" for its opacity.
    [[nodiscard]] Paint ReadPaint(const DataTree& value) const;
    /// The colour under a key of a map.
    [[nodiscard]] Color Get(const DataTree& map, std::string_view key, Color fallback = {}) const;

private:
    std::map<std::string, Paint, std::less<>> paints_;
};

}  // namespace qm
