#pragma once

#include <string>
#include <vector>

#include "engine/widgets/text_control.hpp"

namespace qm {

/// One of several options. A click unfolds them below its box, and another picks one.
class Dropdown : public TextControl {
public:
    Dropdown(const DataTree& settings, Assets& assets);

    Signal<int> changed;

    [[nodiscard]] int Index() const { return index_; }

    void Draw(Painter& painter, const Box& box) const override;
    [[nodiscard]] bool TakesTap(Vec2 point, const Box& box) const override;
    void OnFocusLost() override { isOpen_ = false; }

private:
    void Click(Vec2 screenPoint) override;
    /// The unfolded option under a point, or -1.
    [[nodiscard]] int OptionAt(Vec2 point, const Box& box) const;

    std::vector<std::string> options_;
    int index_ = 0;
    bool isOpen_ = false;
};

}  // namespace qm
