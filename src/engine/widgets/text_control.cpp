/*
 * Gives framed controls their shared look and a single line of text fitted to the frame. Derived
 * controls call SetLine to get a line that carries its own paragraph, room and fit.
 */
#include "engine/widgets/text_control.hpp"

#include "engine/scene/assets.hpp"
#include "engine/widgets/painter.hpp"
#include "engine/widgets/rect.hpp"

namespace qm {
namespace {

constexpr float kRadius = 10;
constexpr float kRim = 2;
constexpr float kIdleRimAlpha = 0.25f;
constexpr Insets kPadding{{14, 4}, {14, 4}};

}  // namespace

TextControl::TextControl(const DataTree& settings, Assets& assets)
    : Control{settings}, colors{settings, assets}, fonts_{&assets.Shared<Fonts>()}, style_{settings} {
    // These come after the settings are read, so a scene cannot turn them back on.
    style_.wraps = false;
    style_.isRich = false;
}

TextControl::Line TextControl::SetLine(std::string text, const Box& frame) const {
    Line line{{*fonts_, std::move(text), style_}, kPadding.Inside(frame)};
    // The fit needs the finished paragraph and room, so it is filled in last. A new text or frame
    // needs a new line.
    line.fit = line.paragraph.Fit(line.room.Size());
    return line;
}

void TextControl::DrawFrame(Painter& painter, const Box& frame, bool isActive) const {
    painter.Fill(frame, {kRadius}, colors.track);
    painter.Fill(frame, {.radius = kRadius, .stroke = kRim},
                 isActive ? colors.accent : colors.ink.WithAlpha(kIdleRimAlpha));
}

}  // namespace qm
