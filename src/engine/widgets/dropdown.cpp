/*
 * Draws a drop-down and picks from its options. Drawing, tap tests and clicks all take the
 * unfolded rows from RowOf, so a row is hit where it is seen.
 */
#include "engine/widgets/dropdown.hpp"

#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"

namespace qm {
namespace {

Box RowOf(int option, const Box& box) {
    // Rows are as tall as the box and y runs up: below a box from 100 to 140, option 0 spans 60 to
    // 100.
    const Vec2 drop{0, box.Size().y * static_cast<float>(option + 1)};
    return {box.min - drop, box.max - drop};
}

}  // namespace

Dropdown::Dropdown(const DataTree& settings, Assets& assets) : TextControl{settings, assets} {
    for (const DataTree& option : settings["options"].List()) options_.push_back(option.As<std::string>());
    if (options_.empty()) settings.Fail("a drop-down needs an option");
}

int Dropdown::OptionAt(Vec2 point, const Box& box) const {
    for (int i = 0; isOpen_ && i < std::ssize(options_); ++i) {
        if (RowOf(i, box).Contains(point)) return i;
    }
    return -1;
}

bool Dropdown::TakesTap(Vec2 point, const Box& box) const {
    return box.Contains(point) || OptionAt(point, box) >= 0;
}

void Dropdown::Click(Vec2 screenPoint) {
    const Placement placement = Canvas::Locate(Owner());
    // Must come before isOpen_ is flipped, since a folded list has no option at any point.
    const int picked = OptionAt(placement.FromScreen(screenPoint), placement.box);
    GetWorld().GetInput().Focus(*this);
    isOpen_ = !isOpen_;
    // The box itself and the current option only fold or unfold the list, without a signal.
    if (picked < 0 || picked == index_) return;
    index_ = picked;
    changed(picked);
}

void Dropdown::Draw(Painter& painter, const Box& box) const {
    const auto drawRow = [&](int option, const Box& row, bool isActive) {
        DrawFrame(painter, row, isActive);
        SetLine(options_[option], row).Draw(painter, colors.ink);
    };
    drawRow(index_, box, false);
    for (int i = 0; isOpen_ && i < std::ssize(options_); ++i) drawRow(i, RowOf(i, box), i == index_);
}

}  // namespace qm
