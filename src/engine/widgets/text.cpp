/*
 * Lays a text out only when something asks for it, and keeps the result for later questions.
 * Measured holds the paragraph for the current text and style, and Fitted holds how that paragraph
 * fits each room it was asked about. Drawing, natural sizes and canvas queries all go through
 * these two, so changing the public text or style needs no notice: the next call sees the
 * difference.
 */
#include "engine/widgets/text.hpp"

#include <algorithm>

#include "engine/core/strings.hpp"
#include "engine/scene/assets.hpp"
#include "engine/widgets/canvas.hpp"

namespace qm {
namespace {

constexpr Color kOutlineColor{0.04f, 0.07f, 0.1f, 0.85f};
constexpr float kBoundless = 1e6f;
/// A frame asks for three at most: the natural width, the natural height and the box.
constexpr std::size_t kKeptFits = 4;

}  // namespace

Text::Text(const DataTree& settings, Assets& assets)
    : Graphic{settings, assets},
      text{settings.Get<std::string>("text", "")},
      style{settings},
      outline{settings.Get("outline", 0.f)},
      outlineColor{assets.Colors().Get(settings, "outlineColor", kOutlineColor)},
      fonts_{&assets.Shared<Fonts>()} {}

const Paragraph& Text::Measured() const {
    if (!paragraph_ || !paragraph_->IsOf(text, style)) {
        // The kept fits were made from the old paragraph, so they go before it is replaced.
        fits_.clear();
        return paragraph_.emplace(*fonts_, text, style);
    }
    return *paragraph_;
}

// The reference points into fits_, so it holds only until a call with another room or after a
// change of text.
const TextFit& Text::Fitted(Vec2 room) const {
    // This comes before the search because it may clear fits_.
    const Paragraph& paragraph = Measured();
    if (const auto known = std::ranges::find(fits_, room, &TextFit::room); known != fits_.end())
        return *known;
    if (fits_.size() == kKeptFits) fits_.clear();
    return fits_.emplace_back(paragraph.Fit(room));
}

const TextFit& Text::FitOnCanvas() const {
    return Fitted(padding.Inside(Canvas::Locate(Owner()).box).Size());
}

std::vector<std::string> Text::Lines() const {
    std::vector<std::string> lines;
    for (const TextLine& line : FitOnCanvas().lines) {
        lines.push_back(EncodeUtf8(Measured().Characters().substr(line.begin, line.end - line.begin)));
    }
    return lines;
}

bool Text::HasMissingGlyph() const {
    return std::ranges::any_of(Measured().Characters(), [this](char32_t character) {
        return !IsControlCharacter(character) && !fonts_->Has(character);
    });
}

void Text::Draw(Painter& painter, const Box& box) const {
    if (color.a <= 0) return;
    const Box room = padding.Inside(box);
    const TextFit& fit = Fitted(room.Size());
    // The outline goes first so that the fill covers its inner part. Its alpha follows the fill's:
    // 0.85 on a half faded text gives 0.425.
    if (outline > 0)
        Measured().Draw(painter, fit, room, outlineColor.WithAlpha(outlineColor.a * color.a), outline);
    Measured().Draw(painter, fit, room, color);
}

float Text::NaturalWidth() const {
    return Fitted(Vec2{kBoundless}).extent.x + padding.Total().x;
}

float Text::NaturalHeight(float width) const {
    // Wrapping sees the width without padding, and the padding's height is added back afterwards.
    return Fitted({width - padding.Total().x, kBoundless}).extent.y + padding.Total().y;
}

}  // namespace qm
