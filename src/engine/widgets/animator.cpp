/*
 * Derives a looping pose from the world's clock, keeping no state but the time of enabling.
 */
#include "engine/widgets/animator.hpp"

#include <cmath>

#include "engine/scene/world.hpp"

namespace qm {

Animator::Animator(const DataTree& settings)
    : pulse_{settings.Get("pulse", 0.f)},
      bob_{settings.Get("bob", Vec2{0})},
      spin_{settings.Get("spin", 0.f)},
      seconds_{settings.Get("seconds", 1.f)} {
    if (seconds_ <= 0) settings.Fail("a loop must take some time");
}

void Animator::OnEnable() {
    startTime_ = GetWorld().Time();
}

Pose Animator::Now() const {
    const auto phase = static_cast<float>(std::fmod((GetWorld().Time() - startTime_) / seconds_, 1));
    // Swing goes from 0 to 1 at phase 0.5 and back; the spin instead jumps back to 0, which whole
    // turns hide.
    const float swing = (1 - std::cos(phase * glm::two_pi<float>())) / 2;
    return {bob_ * swing, 1 + pulse_ * swing, spin_ * phase};
}

}  // namespace qm
