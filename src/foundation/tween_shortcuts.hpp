#pragma once

#include <cstdint>
#include <string>

#include "engine/core/color.hpp"
#include "engine/scene/tween.hpp"

namespace qm {

class Graphic;
class Slider;
class Text;
struct CanvasGroup;
struct Mesh;

/// Tween shortcuts. Each starts from what its target shows now, except for the count-ups, and ends with
/// its target. Times are seconds of game time.
namespace Tw {

/// In the world; on a canvas, in its units from where the layout puts the node.
void Move(const Node& node, Vec3 destination, float time, Action onComplete = {});
void MoveLoop(const Node& node, Vec3 destination, float time);
/// The shortest way.
void Rotate(const Node& node, Vec3 angles, float time, Action onComplete = {});
void Scale(const Node& node, float size, float time, Action onComplete = {});
/// Swings the scale by `sizeRate`, less each time, and leaves it at `defSize`.
void PunchScale(const Node& node, Vec3 sizeRate, Vec3 defSize, float time, int punchCnt);

void ToAlpha(Graphic& graphic, float alpha, float time, Action onComplete = {});
Tween FlashColor(Mesh& mesh, Color endColor, float time);
Tween FlashColorLoop(Mesh& mesh, Color endColor, float time, int loops = Motion::kEndless,
                     LoopType loopType = LoopType::Yoyo);
Tween FlashGraphicColor(Graphic& graphic, Color endColor, float time, int loops = Motion::kEndless);
void CgAlfa(CanvasGroup& group, float alpha, float time);
void CgAlfa(const Node& node, float alpha, float time);

/// Shows `before` and the number, with its thousands grouped.
void CntUpText(Text& text, std::int64_t beforeVal, std::int64_t afterVal, float time,
               std::string before = {});
void CntUpSliderVal(Slider& slider, float beforeVal, float afterVal, float time);
/// Moves a number that nobody reads.
void Num(float value, float endValue, float time);

/// Stops the target's tweens where they stand, without their completion actions.
void Kill(const Node& target);
void Kill(const Component& target);

}  // namespace Tw
}  // namespace qm
