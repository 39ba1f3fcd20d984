/*
 * Parses hexadecimal colours strictly, giving nothing for a wrong length or a stray character.
 */
#include "engine/core/color.hpp"

#include <charconv>
#include <cstdint>

namespace qm {

std::optional<Color> Color::FromHex(std::string_view text) {
    const bool hasAlpha = text.size() == 9;
    if ((text.size() != 7 && !hasAlpha) || text.front() != '#') return std::nullopt;

    std::uint32_t bits = 0;
    const char* end = text.data() + text.size();
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // Opaque is filled in so that red is the top byte either way: FF8000 becomes FF8000FF.
    if (!hasAlpha) bits = bits << 8 | 0xFF;

    const auto byte = [bits](int shift) { return static_cast<int>(bits >> shift & 0xFF); };
    return FromBytes(byte(24), byte(16), byte(8), byte(0));
}

}  // namespace qm
