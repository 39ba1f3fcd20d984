#include "scene/components/moving_parts.hpp"

#include <cmath>
#include <numbers>

namespace qm {

Swing::Swing(const DataTree& settings)
    : turn_{settings.Get("turn", Vec3{0})},
      move_{settings.Get("move", Vec3{0})},
      period_{settings["seconds"].As<float>()} {}

void Swing::Start() {
    restPosition_ = Owner().LocalPosition();
    restRotation_ = Owner().LocalRotation();

    // Models side by side are out of step, while the parts of one model, such as two wings, keep time.
    const Vec3 place = Owner().Parent().Position();
    phase_ = place.x * 0.37f + place.z * 0.61f;
}

void Swing::Update(float seconds) {
    phase_ = std::fmod(phase_ + seconds / period_, 1.f);
    const float amount = std::sin(2 * std::numbers::pi_v<float> * phase_);
    Owner().SetLocalPosition(restPosition_ + move_ * amount);
    Owner().SetLocalRotation(restRotation_ * FromEuler(turn_ * amount));
}

}  // namespace qm
