#pragma once

#include "engine/platform/platform.hpp"

namespace qm {

/// The frame loop over a platform.
class Engine {
public:
    explicit Engine(Platform& platform) : platform_{platform} {}

    [[nodiscard]] Platform& Host() const { return platform_; }

    [[nodiscard]] int FrameRate() const { return frameRate_; }
    void SetFrameRate(int framesPerSecond) { frameRate_ = framesPerSecond; }
    void Quit() { isQuitAsked_ = true; }

private:
    Platform& platform_;
    int frameRate_ = 30;
    bool isQuitAsked_ = false;
};

}  // namespace qm
