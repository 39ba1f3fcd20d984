#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/bitmap.hpp"
#include "engine/core/math.hpp"

namespace qm {

enum class FontWeight { Medium, Bold };

struct Glyph {
    char32_t character;
    FontWeight weight;
    float size;         ///< Of the em.
    float outline = 0;  ///< Above 0, not the glyph itself but a rim this wide around it.
};

/// White, premultiplied.
struct GlyphImage {
    Bitmap bitmap;
    glm::ivec2 topLeft{0};  ///< From the pen, y up.
};

/// The game's type: one family in two weights, and a second for the signs that the first lacks.
class Fonts {
public:
    /// Throws an AssetError when a font is not installed.
    Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;
    ~Fonts();

    [[nodiscard]] bool Has(char32_t character) const;
    /// How far each character moves the pen, kerned, in ems; the same at every size and resolution.
    [[nodiscard]] std::vector<float> Advances(std::u32string_view text, FontWeight weight) const;
    /// For a glyph measured in pixels, with the pen `shift` of a pixel to the right of a whole one.
    [[nodiscard]] GlyphImage Rasterise(const Glyph& glyph, float shift) const;

private:
    struct Faces;

    std::unique_ptr<Faces> faces_;
};

[[nodiscard]] constexpr bool IsControlCharacter(char32_t character) {
    return character < U' ' || (character >= U'\x7F' && character <= U'\x9F');
}

}  // namespace qm
