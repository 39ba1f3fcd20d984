#pragma once

#include <functional>

#include "engine/platform/desktop/screen_metrics.hpp"
#include "engine/platform/desktop/touch_tracker.hpp"
#include "engine/platform/input_device.hpp"

union SDL_Event;

namespace qm {

/// SDL's events as the game's. The left button is a finger, a right or middle drag a two-finger pan, the
/// wheel a pinch and Escape the back key. Minimising pauses, and the window's focus is told as it comes and
/// goes. Closing the window quits, and so do SIGINT and SIGTERM, which SDL reports the same way.
class SdlInput : public InputDevice {
public:
    explicit SdlInput(std::function<ScreenMetrics()> measure) : measure_{std::move(measure)} {}

    [[nodiscard]] EventBatch Poll() override;
    void SetMultiTouch(bool enabled) override { touches_.isMultiTouch = enabled; }

private:
    void Translate(const SDL_Event& event);
    void TranslateWindow(const SDL_Event& event);
    void TranslateButton(const SDL_Event& event);
    void TranslateMotion(const SDL_Event& event);
    void TranslateFinger(const SDL_Event& event);
    void TranslateKey(const SDL_Event& event);
    void Report(auto input) { batch_.inputs.emplace_back(std::move(input)); }

    std::function<ScreenMetrics()> measure_;
    TouchTracker touches_;
    EventBatch batch_;
    Vec2 mouse_{0};
    bool isEscapeDown_ = false;
};

}  // namespace qm
