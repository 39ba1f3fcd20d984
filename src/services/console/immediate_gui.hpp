#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.hpp"
#include "engine/widgets/painter.hpp"
#include "engine/widgets/widget.hpp"

struct ImGuiContext;

namespace qm {

/// A component that makes Dear ImGui calls, whenever the scene's ImmediateGui runs a pass.
class GuiComponent : public Component {
public:
    virtual void OnGui() = 0;
};

/// Runs Dear ImGui on a canvas: feeds it the pointer, draws its triangles and takes the taps that land on
/// its windows. GUI points are pixels from the top left corner of the screen.
class ImmediateGui : public Behaviour, public Widget {
public:
    void Draw(Painter& painter, const Box& box) const override;
    [[nodiscard]] bool TakesTap(Vec2 point, const Box& box) const override;

protected:
    void Awake() override;
    void Update(float seconds) override { Pass(seconds); }

private:
    struct Batch {
        std::vector<PaintVertex> corners;
        Box clip;
    };

    void LoadFont();
    void Pass(float seconds);
    void KeepDrawLists();
    /// Between the GUI's points and the screen's, either way.
    [[nodiscard]] Vec2 Flip(Vec2 point) const;

    std::shared_ptr<ImGuiContext> context_;
    std::shared_ptr<const Bitmap> font_;
    std::vector<Batch> batches_;
    bool isPressed_ = false;
};

}  // namespace qm
