#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/data_tree.hpp"
#include "engine/widgets/fonts.hpp"
#include "engine/widgets/rich_text.hpp"

namespace qm {

class Painter;

struct TextStyle {
    TextStyle() = default;
    explicit TextStyle(const DataTree& settings);

    float size = 24;
    float minSize = 12;
    float lineSpacing = 1.35f;  ///< From baseline to baseline, in ems.
    FontWeight weight = FontWeight::Medium;
    Vec2 alignment{0.5f};  ///< From the left and from the top.
    bool wraps = true;
    bool isRich = false;

    bool operator==(const TextStyle&) const = default;
};

/// Characters from `begin` up to `end`.
struct TextLine {
    std::size_t begin;
    std::size_t end;
    float width;  ///< In ems.
};

/// A paragraph broken into lines, at the largest size at which it fits its room.
struct TextFit {
    Vec2 room{0};
    std::vector<TextLine> lines;
    float size = 0;
    Vec2 extent{0};
    bool overflows = false;
};

/// A text that has been measured once, and can then be fitted to any box and drawn.
class Paragraph {
public:
    Paragraph(const Fonts& fonts, std::string source, const TextStyle& style);

    [[nodiscard]] bool IsOf(std::string_view source, const TextStyle& style) const {
        return source == source_ && style == style_;
    }
    [[nodiscard]] const std::u32string& Characters() const { return text_.characters; }

    /// Wraps, then shrinks, and only at the smallest size breaks inside a word. Wrapped lines come out
    /// about equally long, and end with a sentence or a phrase where they can.
    [[nodiscard]] TextFit Fit(Vec2 room) const;
    /// Where a character of the first line starts, or that line ends.
    [[nodiscard]] float XOf(std::size_t index, const TextFit& fit, const Box& box) const;

    /// With an outline, draws the rims in place of the glyphs.
    void Draw(Painter& painter, const TextFit& fit, const Box& box, Color color, float outline = 0) const;

private:
    [[nodiscard]] float Width(std::size_t begin, std::size_t end) const { return pens_[end] - pens_[begin]; }
    [[nodiscard]] TextLine Trimmed(std::size_t begin, std::size_t end) const;
    [[nodiscard]] std::size_t LineEnd(std::size_t begin, float width, bool breaksWords) const;
    [[nodiscard]] TextFit Break(Vec2 room, float size, bool breaksWords) const;
    /// Breaks the same text into at most so many lines, at the best places.
    [[nodiscard]] std::vector<TextLine> Rebreak(std::span<const TextLine> lines, std::size_t mostLines,
                                                float width) const;
    [[nodiscard]] TextFit EvenedOut(TextFit fit) const;
    [[nodiscard]] float LeftOf(const TextLine& line, float size, const Box& box) const;

    std::string source_;
    TextStyle style_;
    RichText text_;
    std::vector<float> pens_;  ///< Before each character and after the last, in ems.
    std::string breaks_;       ///< Whether a line may or must end after each character.
};

}  // namespace qm
