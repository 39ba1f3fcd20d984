#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/color.hpp"

namespace qm {

/// Characters, each with the colour that a tag gave it, if any.
struct RichText {
    std::u32string characters;
    std::vector<std::optional<Color>> colors;

    [[nodiscard]] static RichText Plain(std::string_view text);
    /// Follows `<color=lime>`, `<color=#rrggbb>` and `</color>`. Anything else stays as it is written.
    [[nodiscard]] static RichText Parse(std::string_view text);
};

}  // namespace qm
