#pragma once

#include "engine/widgets/control.hpp"
#include "engine/widgets/paragraph.hpp"

namespace qm {

/// A control that draws a framed line of text.
class TextControl : public Control {
public:
    TextControl(const DataTree& settings, Assets& assets);

    ControlColors colors;

protected:
    /// One line, shrunk to a frame.
    struct Line {
        Paragraph paragraph;
        Box room;
        TextFit fit;

        [[nodiscard]] float XOf(std::size_t index) const { return paragraph.XOf(index, fit, room); }
        void Draw(Painter& painter, Color color) const { paragraph.Draw(painter, fit, room, color); }
    };

    [[nodiscard]] Line SetLine(std::string text, const Box& frame) const;
    void DrawFrame(Painter& painter, const Box& frame, bool isActive) const;

private:
    const Fonts* fonts_;
    TextStyle style_;
};

}  // namespace qm
