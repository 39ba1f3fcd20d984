#pragma once

#include "engine/core/math.hpp"

namespace qm {

class Painter;

/// The side of a component that a canvas draws and hits. Boxes and points are in canvas units, as laid
/// out: the painter and the canvas see to the offsets, scales and turns of nodes.
class Widget {
public:
    virtual ~Widget() = default;

    virtual void Draw(Painter& /*painter*/, const Box& /*box*/) const {}
    [[nodiscard]] virtual bool TakesTap(Vec2 point, const Box& box) const = 0;
    /// Whether what it draws at the point hides what lies beneath, as long as it is not faded.
    [[nodiscard]] virtual bool HidesAt(Vec2 /*point*/, const Box& /*box*/) const { return false; }

    /// Whether it is a backing for others, and so gives way first when its group fades.
    [[nodiscard]] virtual bool IsBacking() const { return false; }

    /// What it asks for on a node whose size is `fit`.
    [[nodiscard]] virtual float NaturalWidth() const { return 0; }
    [[nodiscard]] virtual float NaturalHeight(float /*width*/) const { return 0; }
};

}  // namespace qm
