#pragma once

#include <optional>
#include <string>

#include "engine/widgets/graphic.hpp"
#include "engine/widgets/paragraph.hpp"

namespace qm {

/// UTF-8 text that wraps and shrinks to its box.
class Text : public Graphic {
public:
    Text(const DataTree& settings, Assets& assets);

    std::string text;
    TextStyle style;
    float outline;
    Color outlineColor;

    /// These three are for a text that is shown on a canvas.
    [[nodiscard]] bool Overflows() const { return FitOnCanvas().overflows; }
    [[nodiscard]] float ShownSize() const { return FitOnCanvas().size; }
    [[nodiscard]] std::vector<std::string> Lines() const;
    [[nodiscard]] bool HasMissingGlyph() const;

    void Draw(Painter& painter, const Box& box) const override;
    [[nodiscard]] float NaturalWidth() const override;
    [[nodiscard]] float NaturalHeight(float width) const override;

private:
    const Paragraph& Measured() const;
    const TextFit& Fitted(Vec2 room) const;
    const TextFit& FitOnCanvas() const;

    const Fonts* fonts_;
    mutable std::optional<Paragraph> paragraph_;
    mutable std::vector<TextFit> fits_;
};

}  // namespace qm
