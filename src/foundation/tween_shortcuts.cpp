/*
 * Starts the game's tweens: each function builds a closure that maps progress to a value and hands
 * it, with a duration, to the target's world through Start. Start values are read when the
 * function is called, not when the first frame is applied. The closures hold nodes by value but
 * components by reference, and Kill ends tweens by their target.
 */
#include "foundation/tween_shortcuts.hpp"

#include <cmath>

#include "engine/scene/world.hpp"
#include "foundation/convert.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/ui_lookup.hpp"

namespace qm::Tw {
namespace {

/// The latest punch of a node. One that overlaps it swings about the same scale, or quick clicks would
/// build on each other.
struct LatestPunch : Component {
    // Tells whether the last punch is still swinging.
    Tween tween;
    // The scale at rest, taken before the first of a series of overlapping punches.
    Vec3 centre{1};
};

// The target given here is what a tween is filed under: Move files under the node, CgAlfa under
// the CanvasGroup.
Tween Start(const auto& target, Motion motion) {
    return target.GetWorld().Tweens().Start(target, std::move(motion));
}

auto MoveTo(const Node& node, Vec3 end) {
    return [node, start = node.Position(), end](float progress) {
        node.SetPosition(glm::mix(start, end, progress));
    };
}

auto FadeTo(float& value, float end) {
    // Writes straight into the field, so the component that holds `value` must outlive the tween.
    // Callers therefore pass that same component to Start as the target.
    return [&value, start = value, end](float progress) { value = std::lerp(start, end, progress); };
}

auto FadeTo(Color& color, Color end) {
    return [&color, start = color, end](float progress) { color = Mix(start, end, progress); };
}

/// From 0 out to 1 and back, then to the other side and so on, each swing smaller by an equal step.
float Swing(float progress, int count) {
    const float swings = progress * static_cast<float>(count);
    // With a `count` of 2, progress 0.25 gives 1 and 0.75 gives -0.5: the sine changes side at
    // each whole swing, and the factor drops from 1 to 1/2. At progress 1 the factor is 0, so the
    // motion ends at the centre.
    return std::sin(swings * glm::pi<float>()) * (1 - std::floor(swings) / static_cast<float>(count));
}

/// Exact at both ends, however large they are.
std::int64_t CountBetween(std::int64_t start, std::int64_t end, float progress) {
    // Rounds to the nearest whole number, halves away from zero: from 0 to 10, progress 0.25 gives
    // 3.
    return std::llround(std::lerp(static_cast<long double>(start), static_cast<long double>(end), progress));
}

}  // namespace

void Move(const Node& node, Vec3 destination, float time, Action onComplete) {
    Start(node, {time, MoveTo(node, destination), std::move(onComplete)});
}

void MoveLoop(const Node& node, Vec3 destination, float time) {
    Start(node, {.seconds = time, .apply = MoveTo(node, destination), .loops = Motion::kEndless});
}

void Rotate(const Node& node, Vec3 angles, float time, Action onComplete) {
    // Turns along the shorter arc between the two rotations, so a turn of 270 degrees appears as
    // 90 the other way.
    const auto apply = [node, start = node.Rotation(), end = FromEuler(angles)](float progress) {
        node.SetRotation(glm::slerp(start, end, progress));
    };
    Start(node, {time, apply, std::move(onComplete)});
}

void Scale(const Node& node, float size, float time, Action onComplete) {
    const auto apply = [node, start = node.LocalScale(), size](float progress) {
        node.SetLocalScale(glm::mix(start, Vec3{size}, progress));
    };
    Start(node, {time, apply, std::move(onComplete)});
}

void PunchScale(const Node& node, Vec3 sizeRate, Vec3 defSize, float time, int punchCnt) {
    Ugui::AddCmpnt<LatestPunch>(node);
    LatestPunch& punch = *node.Get<LatestPunch>();
    // During a punch the node's scale is somewhere in mid-swing. Taking 1.2 as the centre when the
    // node rests at 1 would make the next punch swing about 1.2.
    if (!punch.tween.IsPlaying()) punch.centre = node.LocalScale();

    // At least one swing, since Swing divides by the count.
    const auto apply = [node, centre = punch.centre, sizeRate,
                        count = std::max(punchCnt, 1)](float progress) {
        node.SetLocalScale(centre + sizeRate * Swing(progress, count));
    };
    // Linear, because Swing already shapes the motion and its timing. The end sets `defSize`
    // rather than the centre, so the caller decides the final scale. The handle is kept for the
    // next call's check.
    punch.tween = Start(node, {.seconds = time,
                               .apply = apply,
                               .onComplete = [node, defSize] { node.SetLocalScale(defSize); },
                               .ease = Ease::Linear});
}

void ToAlpha(Graphic& graphic, float alpha, float time, Action onComplete) {
    // Only the alpha is bound, so the other colour channels can change during the fade.
    Start(graphic, {time, FadeTo(graphic.color.a, alpha), std::move(onComplete)});
}

Tween FlashColor(Mesh& mesh, Color endColor, float time) {
    return FlashColorLoop(mesh, endColor, time);
}

Tween FlashColorLoop(Mesh& mesh, Color endColor, float time, int loops, LoopType loopType) {
    // Blends from the tint at the time of the call. A flash begun while another is under way
    // therefore takes the half-blended tint as its start.
    return Start(
        mesh, {.seconds = time, .apply = FadeTo(mesh.tint, endColor), .loops = loops, .loopType = loopType});
}

Tween FlashGraphicColor(Graphic& graphic, Color endColor, float time, int loops) {
    return Start(graphic, {.seconds = time, .apply = FadeTo(graphic.color, endColor), .loops = loops});
}

void CgAlfa(CanvasGroup& group, float alpha, float time) {
    Start(group, {time, FadeTo(group.alpha, alpha)});
}

void CgAlfa(const Node& node, float alpha, float time) {
    // The node itself must carry a CanvasGroup.
    CgAlfa(*node.Get<CanvasGroup>(), alpha, time);
}

void CntUpText(Text& text, std::int64_t beforeVal, std::int64_t afterVal, float time, std::string before) {
    const auto apply = [&text, beforeVal, afterVal, before = std::move(before)](float progress) {
        // The whole text is rebuilt at each step, so anything else written to it meanwhile is
        // lost.
        text.text = before + Cvt::Long2CommaStr(CountBetween(beforeVal, afterVal, progress));
    };
    Start(text, {time, apply});
}

void CntUpSliderVal(Slider& slider, float beforeVal, float afterVal, float time) {
    // Runs from `beforeVal`, whatever the slider shows at the time.
    const auto apply = [&slider, beforeVal, afterVal](float progress) {
        slider.SetValue(std::lerp(beforeVal, afterVal, progress));
    };
    Start(slider, {time, apply});
}

void Num(float value, float endValue, float time) {
    const auto apply = [value, start = value, endValue](float progress) mutable {
        value = std::lerp(start, endValue, progress);
    };
    Start(Ic::Ins(), {time, apply});
}

void Kill(const Node& target) {
    target.GetWorld().Tweens().Kill(target);
}

void Kill(const Component& target) {
    target.GetWorld().Tweens().Kill(target);
}

}  // namespace qm::Tw
