#pragma once

#include "engine/core/color.hpp"
#include "engine/core/data_tree.hpp"
#include "engine/scene/input.hpp"
#include "engine/widgets/widget.hpp"

namespace qm {

class Assets;

/// The colours of a control that draws itself.
struct ControlColors {
    static constexpr Color kAccent = Color::FromBytes(242, 193, 78);
    static constexpr Color kTrack = Color::FromBytes(18, 26, 34);

    ControlColors(const DataTree& settings, const Assets& assets);

    Color accent;  ///< What is filled, switched on or selected.
    Color track;   ///< The ground.
    Color ink;     ///< Knobs and text.
};

/// A widget that the player works. It takes every tap in its box, and swallows them while it is
/// unusable. It is its node's event trigger as well, so presses can be listened to.
class Control : public EventTrigger, public Widget {
public:
    explicit Control(const DataTree& settings) : interactable{settings.Get("interactable", true)} {}

    bool interactable;

    /// Multiplies its node and all below it.
    [[nodiscard]] virtual Color Tint(bool isHovered) const;
    /// Whether its node and all below it are drawn without hue, so that unusable never looks pressed.
    [[nodiscard]] virtual bool IsGreyed() const { return !interactable; }
    [[nodiscard]] bool TakesTap(Vec2 point, const Box& box) const override { return box.Contains(point); }

    void OnPointerDown(Vec2 screenPoint) final;
    void OnPointerDrag(Vec2 screenPoint) final;
    void OnPointerUp(Vec2 screenPoint) final;
    void OnClick(Vec2 screenPoint) final;

protected:
    /// While it is usable: on the press and every move that follows it, and on the click.
    virtual void Hold(Vec2 /*screenPoint*/) {}
    virtual void Click(Vec2 /*screenPoint*/) {}

private:
    bool isPressed_ = false;
};

}  // namespace qm
