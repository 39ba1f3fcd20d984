/*
 * Finds out whether the interface hides everything beneath it by letting the canvases draw to a
 * painter that only takes notes. CoversScreen runs each live canvas once against the probe, which
 * remembers the latest brush and tests the shapes that follow with it. One shape must cover the
 * screen alone; two halves side by side do not count.
 */
#include "engine/render/cover_probe.hpp"

#include <algorithm>

#include "engine/scene/world.hpp"
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/painter.hpp"

namespace qm {
namespace {

/// Paints nothing, and looks for a shape through which nothing shows.
class CoverProbe final : public Painter {
public:
    explicit CoverProbe(Vec2 screenSize) : screen_{screenSize} {}

    [[nodiscard]] bool IsCovered() const { return isCovered_; }

private:
    void SetBrush(const Brush& brush) override { brush_ = brush; }

    void DrawShape(const Box& box, const Shape& shape, Color top, Color bottom) override {
        if (shape.radius > 0 || shape.stroke > 0 || shape.blur > 0 || shape.isHollow) return;
        // The more see-through end of the gradient decides, and the brush counts too: an opaque
        // shape under a tint of 0.5 fails.
        if (std::min({top.a, bottom.a}) * brush_.tint.a < 1) return;
        const glm::mat3& toScreen = brush_.toScreen;
        if (toScreen[0][1] != 0 || toScreen[1][0] != 0) return;  // Turned.
        const Vec2 one{toScreen * Vec3{box.min, 1}};
        const Vec2 other{toScreen * Vec3{box.max, 1}};
        // The renderer puts a shape's edges on whole pixels.
        const Box onScreen{glm::round(glm::min(one, other)), glm::round(glm::max(one, other))};
        // Once found, a cover stays found, so the canvases need no sorting here.
        isCovered_ = isCovered_ || (glm::all(glm::lessThanEqual(onScreen.min, Vec2{0})) &&
                                    glm::all(glm::greaterThanEqual(onScreen.max, screen_)));
    }

    // Even an opaque picture is ignored, so a negative answer does not prove that something shows
    // through.
    void DrawPicture(const Box& /*box*/, const Picture& /*picture*/, Color /*tint*/) override {}
    void DrawGlyph(Vec2 /*pen*/, const Glyph& /*glyph*/, Color /*color*/) override {}
    void DrawTriangles(const std::shared_ptr<const Bitmap>& /*texture*/,
                       std::span<const PaintVertex> /*corners*/, const Box& /*clip*/) override {}

    Vec2 screen_;
    Brush brush_;
    bool isCovered_ = false;
};

}  // namespace

bool CoversScreen(World& world) {
    CoverProbe probe{world.ScreenSize()};
    for (const Canvas& canvas : world.Live<Canvas>()) canvas.Draw(probe);
    return probe.IsCovered();
}

}  // namespace qm
