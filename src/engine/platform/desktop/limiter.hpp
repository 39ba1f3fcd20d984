#pragma once

#include <algorithm>
#include <cmath>
#include <span>

namespace qm {

/// Turns a stereo mix down just as far as keeps it from clipping, and slowly up again. A mix that is quiet
/// enough passes unchanged.
class Limiter {
public:
    static constexpr float kCeiling = 0.98f;

    /// Samples alternate between left and right.
    void Process(std::span<float> samples) {
        for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
            peak_ =
                std::max({peak_ * kDecayPerFrame, std::abs(samples[i]), std::abs(samples[i + 1]), kCeiling});
            const float gain = kCeiling / peak_;
            samples[i] *= gain;
            samples[i + 1] *= gain;
        }
    }

private:
    /// Regains 6 dB in about a sixth of a second.
    static constexpr float kDecayPerFrame = 0.9999f;

    float peak_ = kCeiling;
};

}  // namespace qm
