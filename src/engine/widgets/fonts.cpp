/*
 * Measures text with HarfBuzz and draws single glyphs with FreeType, both from the same font
 * files. Advances shapes a whole text and gives widths in ems, while Rasterise turns one glyph, or
 * a rim around it, into pixels. Both pick the face through Faces::For, so a character is measured
 * and drawn in the same font.
 */
#include "engine/widgets/fonts.hpp"

#include <algorithm>
#include <array>
#include <cmath>

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/core/c_handle.hpp"
#include "engine/core/data_tree.hpp"

namespace qm {
namespace {

constexpr float kSubpixels = 64;  ///< FreeType counts in these.
constexpr float kOpaque = 255;
/// Blending without gamma thins light type on a dark ground; this gives the weight back.
constexpr float kCoverageGamma = 0.85f;

/// Each character must stay one glyph.
constexpr std::array<hb_feature_t, 3> kFeatures{{
    {HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'a', 'l', 't'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    {HB_TAG('c', 'c', 'm', 'p'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
}};

/// One font file: FreeType draws it and HarfBuzz measures it.
struct Typeface {
    Typeface(FT_Library library, const char* path) {
        FT_Face opened = nullptr;
        if (FT_New_Face(library, path, 0, &opened) != 0) {
            throw AssetError{std::string{path} + ": the font cannot be read"};
        }
        outlines.reset(opened);
        // The HarfBuzz font holds its own references to the face and the file, so these two
        // handles may go at the end of the constructor.
        const CHandle<hb_blob_t, hb_blob_destroy> file{hb_blob_create_from_file(path)};
        const CHandle<hb_face_t, hb_face_destroy> face{hb_face_create(file.get(), 0)};
        metrics.reset(hb_font_create(face.get()));
    }

    [[nodiscard]] FT_UInt IndexOf(char32_t character) const {
        return FT_Get_Char_Index(outlines.get(), character);
    }
    // The HarfBuzz font is given no scale, so its positions are in font units: 500 at 1000 units
    // per em are 0.5.
    [[nodiscard]] float Ems(hb_position_t fontUnits) const {
        return static_cast<float>(fontUnits) / outlines->units_per_EM;
    }

    CHandle<FT_FaceRec, FT_Done_Face> outlines;
    CHandle<hb_font_t, hb_font_destroy> metrics;
};

FT_Library StartFreeType() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw AssetError{"FreeType could not be started"};
    return library;
}

float CoverageAt(const FT_Bitmap& glyph, int x, int y) {
    // Nothing is inked outside the bitmap, which lets RimAt look beyond its edges.
    if (x < 0 || y < 0 || x >= static_cast<int>(glyph.width) || y >= static_cast<int>(glyph.rows)) return 0;
    // Rows lie pitch bytes apart, which can be more than the width. The exponent lifts middling
    // coverage: 128 of 255 becomes about 0.56.
    return std::pow(glyph.buffer[y * glyph.pitch + x] / kOpaque, kCoverageGamma);
}

/// The glyph is cut out of its rim, which would otherwise show through a faded text.
float RimAt(const FT_Bitmap& glyph, int x, int y, float width) {
    const int reach = static_cast<int>(std::ceil(width));
    float rim = 0;
    for (int down = -reach; down <= reach; ++down) {
        for (int right = -reach; right <= reach; ++right) {
            // Full up to the width, then fading over one pixel: with a width of 1.5, ink at a
            // distance of 2 counts half.
            const float nearness = std::min(1.f, width + 1 - glm::length(Vec2{right, down}));
            // Coverage is at most 1, so ink that is no nearer than the rim found so far cannot
            // raise it and need not be read.
            if (nearness > rim) rim = std::max(rim, nearness * CoverageAt(glyph, x + right, y + down));
        }
    }
    const float inside = CoverageAt(glyph, x, y);
    return rim * (1 - inside * inside);
}

}  // namespace

struct Fonts::Faces {
    // Declared first and so destroyed last, as the faces must be released before their library.
    CHandle<FT_LibraryRec_, FT_Done_FreeType> library{StartFreeType()};
    Typeface medium{library.get(), QUILLMERE_FONT_MEDIUM};
    Typeface bold{library.get(), QUILLMERE_FONT_BOLD};
    Typeface fallback{library.get(), QUILLMERE_FONT_FALLBACK};

    [[nodiscard]] const Typeface& Main(FontWeight weight) const {
        return weight == FontWeight::Bold ? bold : medium;
    }
    [[nodiscard]] const Typeface& For(char32_t character, FontWeight weight) const {
        // A sign that both families lack stays with the main one, whose glyph 0 stands for it.
        return Main(weight).IndexOf(character) == 0 && fallback.IndexOf(character) != 0 ? fallback
                                                                                        : Main(weight);
    }
};

Fonts::Fonts() : faces_{std::make_unique<Faces>()} {}
// Defined here, where Faces is complete, as unique_ptr needs that to delete it.
Fonts::~Fonts() = default;

bool Fonts::Has(char32_t character) const {
    return faces_->For(character, FontWeight::Medium).IndexOf(character) != 0;
}

std::vector<float> Fonts::Advances(std::u32string_view text, FontWeight weight) const {
    const Typeface& main = faces_->Main(weight);
    const CHandle<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
    // Keeps the characters' clusters apart, so that each width can be traced to its character.
    hb_buffer_set_cluster_level(buffer.get(), HB_BUFFER_CLUSTER_LEVEL_CHARACTERS);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    // The cluster is the character's index in the text, and is read back below.
    for (unsigned i = 0; i < text.size(); ++i) hb_buffer_add(buffer.get(), text[i], i);
    hb_shape(main.metrics.get(), buffer.get(), kFeatures.data(), kFeatures.size());

    unsigned count = 0;
    const hb_glyph_info_t* glyphs = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    // Control characters keep the 0. The widths are added up, in case several glyphs belong to one
    // character.
    std::vector<float> advances(text.size());
    for (unsigned i = 0; i < count; ++i) {
        const char32_t character = text[glyphs[i].cluster];
        if (IsControlCharacter(character)) continue;
        const Typeface& face = faces_->For(character, weight);
        // The main font shaped the whole text, so a sign from the fallback has to get its width
        // from that font, without kerning.
        advances[glyphs[i].cluster] += face.Ems(
            &face == &main ? positions[i].x_advance
                           : hb_font_get_glyph_h_advance(face.metrics.get(), face.IndexOf(character)));
    }
    return advances;
}

// Although const, it changes the size, transform and glyph slot of a shared face. Each call
// therefore sets them again, and two must not run at once.
GlyphImage Fonts::Rasterise(const Glyph& glyph, float shift) const {
    FT_Face face = faces_->For(glyph.character, glyph.weight).outlines.get();
    // A shift of 0.25 is 16 subpixels.
    FT_Vector pen{std::lround(shift * kSubpixels), 0};
    FT_Set_Transform(face, nullptr, &pen);
    // Light hinting sharpens the horizontal strokes and leaves the widths as they were measured.
    if (FT_Set_Char_Size(face, 0, std::lround(glyph.size * kSubpixels), 0, 0) != 0 ||
        FT_Load_Char(face, glyph.character, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->bitmap.width == 0) {
        // An empty image stands for a failure as well as for a glyph without ink, such as a space.
        return {};
    }

    const FT_Bitmap& drawn = face->glyph->bitmap;
    const int rim = static_cast<int>(std::ceil(glyph.outline));
    // Room for the rim on all sides: an outline of 1.5 makes 10 by 12 pixels into 14 by 16.
    Bitmap bitmap{static_cast<int>(drawn.width) + 2 * rim, static_cast<int>(drawn.rows) + 2 * rim};
    for (int y = 0; y < bitmap.height; ++y) {
        for (int x = 0; x < bitmap.width; ++x) {
            const float coverage =
                rim > 0 ? RimAt(drawn, x - rim, y - rim, glyph.outline) : CoverageAt(drawn, x, y);
            std::fill_n(bitmap.Pixel(x, y), Bitmap::kChannels, std::lround(coverage * kOpaque));
        }
    }
    // The rim moved the corner left and up by as much as it added there.
    return {std::move(bitmap), {face->glyph->bitmap_left - rim, face->glyph->bitmap_top + rim}};
}

}  // namespace qm
