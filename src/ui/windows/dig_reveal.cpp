/*
 * Each reveal is a pose function that works out the whole look of its nodes from one elapsed time,
 * so the first, middle and last frames come from the same code. Starting a reveal hands its pose
 * to a tween on the node, and skipping poses the panel once at its end time. The tween runs
 * linearly because the poses do their own easing, phase by phase.
 */
#include "ui/windows/dig_reveal.hpp"

#include <algorithm>
#include <cmath>

#include "engine/scene/world.hpp"
#include "foundation/colors.hpp"
#include "foundation/tween_shortcuts.hpp"
#include "foundation/ui_lookup.hpp"

namespace qm::DigReveal {
namespace {

/// A stretch of a reveal, in seconds.
struct Phase {
    float start;
    float length;

    [[nodiscard]] constexpr float End() const { return start + length; }
    /// From 0 before it to 1 after it.
    [[nodiscard]] float At(float time) const { return std::clamp((time - start) / length, 0.f, 1.f); }
};

// clang-format off
constexpr Phase kRise    {0.0f, 0.25f};
constexpr Phase kTremble {0.1f, 0.45f};
constexpr Phase kColour  {0.5f, 0.2f};
constexpr Phase kBurst   {0.5f, 0.45f};
// This phase ends last, at 1.1 s, so its end is also the length of the single reveal. A phase that
// ends later would be cut off.
constexpr Phase kBadge   {0.8f, 0.3f};
// clang-format on

constexpr float kHiddenScale = 0.7f;
constexpr float kTrembleDegrees = 7;
constexpr float kTrembles = 3;
constexpr float kSecondsBetweenCells = 0.06f;

/// From 0 to 1, by way of a little more.
float Spring(float progress) {
    constexpr float kOvershoot = 2;
    const float rest = progress - 1;
    // Progress 0 gives 0, 0.5 gives 1.125 and 1 gives exactly 1.
    return 1 + rest * rest * ((kOvershoot + 1) * rest + kOvershoot);
}

void PoseSingle(const Node& panel, float time) {
    const Node info = panel.Find("Bg/Info");
    const Node picture = info.Find("Frm/Img");
    const float burst = Spring(kBurst.At(time));
    const float tremble = std::sin(kTremble.At(time) * kTrembles * glm::two_pi<float>());

    info.Find("Frm").SetLocalScale(Vec3{Spring(kRise.At(time))});
    picture.SetLocalScale(Vec3{std::lerp(kHiddenScale, 1.f, burst)});
    // Three full swings of up to 7 degrees. From 0.55 s on the angle is a plain 0, free of the
    // rounding that the sine leaves.
    picture.SetLocalRotation(FromEuler({0, 0, time < kTremble.End() ? tremble * kTrembleDegrees : 0}));
    Ugui::SetClr<Image>(picture, Mix(Clr::Brack, Clr::White, kColour.At(time)));
    for (const auto* part : {"Bg/Sheet", "Bg/Info/Name", "Bg/Info/Desc", "Bg/Ab", "Bg/CloseBtn"}) {
        // These parts fade in with the colour, so the name stays hidden while the picture is dark.
        Ugui::Gc<CanvasGroup>(panel, part)->alpha = kColour.At(time);
    }
    panel.Find("Effect").SetLocalScale(Vec3{burst});
    info.Find("NewIc").SetLocalScale(Vec3{Spring(kBadge.At(time))});
}

void PoseGrid(const Node& cells, float time) {
    for (const Node& cell : cells.Children()) {
        cell.SetLocalScale(Vec3{Spring(kRise.At(time))});
        // Each cell sees the clock 0.06 s later than the one before. At 0.2 s the third is at 0.08
        // s, about a third of its rise; a negative time clamps to scale 0.
        time -= kSecondsBetweenCells;
    }
}

void Play(const Node& node, float seconds, void (*pose)(const Node&, float time)) {
    Tw::Kill(node);
    // Without this the node could show its finished pose until the tween's first step.
    pose(node, 0);
    node.GetWorld().Tweens().Start(node, {.seconds = seconds,
                                          .apply = [=](float progress) { pose(node, progress * seconds); },
                                          .ease = Ease::Linear});
}

}  // namespace

void PlaySingle(const Node& panel) {
    Play(panel, kBadge.End(), PoseSingle);
}

void SkipSingle(const Node& panel) {
    Tw::Kill(panel);
    PoseSingle(panel, kBadge.End());
}

void PlayGrid(const Node& cells) {
    Play(cells, kRise.End() + kSecondsBetweenCells * static_cast<float>(cells.Children().size()), PoseGrid);
}

}  // namespace qm::DigReveal
