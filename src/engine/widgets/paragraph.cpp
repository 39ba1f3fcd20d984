/*
 * Measures a text once, as running widths in ems and a table of possible breaks, so that the width
 * of a range at some size is one subtraction and one multiplication. Fit goes down through the
 * sizes: Break fills lines greedily at each, and EvenedOut passes the first result that fits to
 * Rebreak, which spreads the words over the lines. Draw and XOf then place that result in a box.
 * Characters, colours and breaks share one index, and the pens have one entry more.
 */
#include "engine/widgets/paragraph.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <utility>

#include <linebreak.h>

#include "engine/widgets/break_cost.hpp"
#include "engine/widgets/painter.hpp"
#include "engine/widgets/rect.hpp"

namespace qm {
namespace {

constexpr float kLineHeight = 1.2f;  ///< Of a line on its own, in ems.
constexpr float kAscent = 0.97f;     ///< Puts capitals and kanji in the middle of that height.
constexpr float kShrinkStep = 1;
/// A box made to measure must not fail its text by a rounding error.
constexpr float kTolerance = 0.01f;

bool IsBlank(char32_t character) {
    return character == U' ' || character == U'\u3000' || IsControlCharacter(character);
}

std::string FindBreaks(const std::u32string& text) {
    const std::vector<utf32_t> codes(text.begin(), text.end());
    std::string breaks(text.size(), LINEBREAK_NOBREAK);
    init_linebreak();
    if (!codes.empty()) set_linebreaks_utf32(codes.data(), codes.size(), nullptr, breaks.data());
    return breaks;
}

}  // namespace

TextStyle::TextStyle(const DataTree& settings) {
    size = settings.Get("size", size);
    // Read after `size`, which its default comes from: a size of 30 alone gives 15. It cannot
    // exceed `size`, so the check at the end covers both, and Break may divide by either.
    minSize = std::min(size, settings.Get("minSize", size / 2));
    lineSpacing = settings.Get("lineSpacing", lineSpacing);
    weight = settings.Get("bold", false) ? FontWeight::Bold : FontWeight::Medium;
    alignment = ReadAnchor(settings, "align");
    wraps = settings.Get("wrap", wraps);
    isRich = settings.Get("rich", isRich);
    if (minSize <= 0) settings.Fail("a text's size must be above 0");
}

// The parameter has been moved from when the text is parsed, so `source_` is read instead, and
// must stay declared before `text_`.
Paragraph::Paragraph(const Fonts& fonts, std::string source, const TextStyle& style)
    : source_{std::move(source)},
      style_{style},
      text_{style.isRich ? RichText::Parse(source_) : RichText::Plain(source_)},
      pens_{0},
      breaks_{FindBreaks(text_.characters)} {
    const std::vector<float> advances = fonts.Advances(text_.characters, style.weight);
    // Advances of 0.5 and 0.6 give the pens 0, 0.5 and 1.1.
    std::partial_sum(advances.begin(), advances.end(), std::back_inserter(pens_));
}

// Blanks at the end would push a centred or right-aligned line to the left. The caller keeps the
// untrimmed end, where the next line begins.
TextLine Paragraph::Trimmed(std::size_t begin, std::size_t end) const {
    while (end > begin && IsBlank(text_.characters[end - 1])) --end;
    return {begin, end, Width(begin, end)};
}

// The result is above `begin` whenever `begin` is inside the text, or the loop in Break would not
// end. Without `breaksWords`, a word too long for the line runs on past the width, and Break
// reports the overflow.
std::size_t Paragraph::LineEnd(std::size_t begin, float width, bool breaksWords) const {
    std::size_t lastChance = begin;
    for (std::size_t i = begin; i < breaks_.size(); ++i) {
        // Blanks may hang over the edge. With characters of 0.5 em and a width of 2, "aa bb" first
        // fails at its last letter and breaks at 3, after the space.
        if (style_.wraps && !IsBlank(text_.characters[i]) && Width(begin, i + 1) > width) {
            if (lastChance > begin) return lastChance;
            if (breaksWords && i > begin) return i;
        }
        if (breaks_[i] == LINEBREAK_MUSTBREAK) return i + 1;
        if (breaks_[i] == LINEBREAK_ALLOWBREAK) lastChance = i + 1;
    }
    return breaks_.size();
}

TextFit Paragraph::Break(Vec2 room, float size, bool breaksWords) const {
    TextFit fit{.room = room, .size = size};
    for (std::size_t begin = 0; begin < breaks_.size();) {
        const std::size_t end = LineEnd(begin, (room.x + kTolerance) / size, breaksWords);
        const TextLine& line = fit.lines.emplace_back(Trimmed(begin, end));
        fit.extent.x = std::max(fit.extent.x, line.width * size);
        // Three lines of size 20 with a spacing of 1.35 take 24 + 27 + 27 = 78 units.
        fit.extent.y += size * (begin == 0 ? kLineHeight : style_.lineSpacing);
        begin = end;
    }
    fit.overflows = !fit.lines.empty() && glm::any(glm::greaterThan(fit.extent, room + 2 * kTolerance));
    return fit;
}

// Builds the cheapest way to break each beginning of the text from those of shorter ones. Squaring
// the slack favours even lines: 0.3 and 0.3 cost 0.18, while 0.1 and 0.5 cost 0.26. `lines` must
// not be empty, nor span a break made by hand, since only optional breaks are tried.
std::vector<TextLine> Paragraph::Rebreak(std::span<const TextLine> lines, std::size_t mostLines,
                                         float width) const {
    struct Way {
        float cost = std::numeric_limits<float>::infinity();
        std::size_t lastBreak = 0;
    };
    const std::size_t first = lines.front().begin;
    const std::size_t last = lines.back().end;
    // The cheapest way to fill so many lines with so many characters.
    std::vector ways(mostLines + 1, std::vector<Way>(last - first + 1));
    ways[0][0].cost = 0;
    for (std::size_t end = first + 1; end <= last; ++end) {
        if (end < last && breaks_[end - 1] != LINEBREAK_ALLOWBREAK) continue;
        const float breakCost = end < last ? BreakCost(text_.characters, end) : 0;
        for (std::size_t begin = first; begin < end; ++begin) {
            const float slack = (width - Trimmed(begin, end).width) / width;
            if (slack < 0) continue;
            for (std::size_t count = 1; count <= mostLines; ++count) {
                const float cost = ways[count - 1][begin - first].cost + slack * slack + breakCost;
                if (Way& way = ways[count][end - first]; cost <= way.cost) way = {cost, begin};
            }
        }
    }
    const auto best = std::ranges::min_element(ways, {}, [](const auto& row) { return row.back().cost; });
    // No way fits, as when a piece without a break is wider than the line.
    if (std::isinf(best->back().cost)) return {lines.begin(), lines.end()};

    std::vector<TextLine> better(best - ways.begin());
    for (std::size_t count = better.size(), end = last; count > 0; --count) {
        // Followed back from the last line. The next `end` is where this line begins, not the
        // trimmed end of the line before, because the ways are stored by untrimmed break.
        better[count - 1] = Trimmed(ways[count][end - first].lastBreak, end);
        end = better[count - 1].begin;
    }
    return better;
}

TextFit Paragraph::EvenedOut(TextFit fit) const {
    const auto isBrokenByHand = [this](const TextLine& line, const TextLine& next) {
        return line.end == line.begin || breaks_[next.begin - 1] == LINEBREAK_MUSTBREAK;
    };
    const float lineStep = fit.size * style_.lineSpacing;
    const std::vector<TextLine> filled = std::exchange(fit.lines, {});
    for (auto first = filled.begin(); first != filled.end();) {
        // Finds the last line before a break made by hand, and the step after it takes that line
        // into the group. Each group is evened out alone, so no word crosses such a break.
        auto end = std::adjacent_find(first, filled.end(), isBrokenByHand);
        if (end != filled.end()) ++end;
        std::vector<TextLine> lines{first, end};
        if (const std::size_t count = lines.size(); count > 1) {
            // One more line, where there is room for it, may save a word from being cut.
            const bool hasSpareLine = fit.extent.y + lineStep <= fit.room.y + 2 * kTolerance;
            lines = Rebreak(lines, count + (hasSpareLine ? 1 : 0), (fit.room.x + kTolerance) / fit.size);
            // Later groups then see that the spare room has been used.
            if (lines.size() > count) fit.extent.y += lineStep;
        }
        fit.lines.insert(fit.lines.end(), lines.begin(), lines.end());
        first = end;
    }
    return fit;
}

// With sizes of 24 and 12, tries 24 down to 13 without cutting words. The smallest size is the
// last resort: its lines are not evened out, and may still overflow.
TextFit Paragraph::Fit(Vec2 room) const {
    float size = style_.size;
    while (size > style_.minSize) {
        if (TextFit fit = Break(room, size, false); !fit.overflows) return EvenedOut(std::move(fit));
        size -= kShrinkStep;
    }
    return Break(room, style_.minSize, true);
}

float Paragraph::LeftOf(const TextLine& line, float size, const Box& box) const {
    return box.min.x + (box.Size().x - line.width * size) * style_.alignment.x;
}

// The first line begins at character 0, so the pens need no offset. An empty text has no lines,
// and gives the place where a line of no width would start.
float Paragraph::XOf(std::size_t index, const TextFit& fit, const Box& box) const {
    return LeftOf(fit.lines.empty() ? TextLine{} : fit.lines.front(), fit.size, box) +
           pens_[index] * fit.size;
}

void Paragraph::Draw(Painter& painter, const TextFit& fit, const Box& box, Color color, float outline) const {
    // Up is positive here. One line of size 20 centred in a box 100 high takes 24, which leaves 38
    // above it, and its baseline is 38 + 19.4 = 57.4 below the top.
    float baseline = box.max.y - (box.Size().y - fit.extent.y) * style_.alignment.y - kAscent * fit.size;
    for (const TextLine& line : fit.lines) {
        const float left = LeftOf(line, fit.size, box);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            if (IsBlank(text_.characters[i])) continue;
            const std::optional<Color>& tagged = text_.colors[i];
            // Tagged colours fade with the rest of the text, but an outline ignores tags and keeps
            // one colour.
            painter.DrawGlyph({left + Width(line.begin, i) * fit.size, baseline},
                              {text_.characters[i], style_.weight, fit.size, outline},
                              tagged && outline == 0 ? tagged->WithAlpha(tagged->a * color.a) : color);
        }
        baseline -= style_.lineSpacing * fit.size;
    }
}

}  // namespace qm
