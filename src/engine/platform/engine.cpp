#include "engine/platform/engine.hpp"

#include <algorithm>
#include <utility>

#include "engine/platform/audio_source.hpp"
#include "engine/render/environment.hpp"
#include "engine/widgets/widgets.hpp"

namespace qm {
namespace {

constexpr TimeSpan kSecond = std::chrono::seconds{1};
/// A stall is not play time.
constexpr TimeSpan kLongestFrame = kSecond / 3;
/// No frame is this late unless the machine was asleep.
constexpr TimeSpan kShortestSleep = std::chrono::minutes{1};
/// Enough for an island that is looked at beside another window; what moves moves by time, not frames.
constexpr int kUnfocusedFrameRate = 10;
/// The most that a power cut can take.
constexpr TimeSpan kCheckpointPeriod = std::chrono::minutes{1};

}  // namespace

std::filesystem::path DefaultAssetFolder() {
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

Engine::Engine(Platform& platform, std::filesystem::path assetFolder)
    : platform_{platform}, assets_{std::move(assetFolder)} {
    RegisterWidgets(assets_);
    RegisterRenderComponents(assets_);
    RegisterAudio(assets_, platform.Audio());
    world_.GetInput().textEntry = &platform.System();
    world_.SetScreenSize(platform.Display().Size());
}

Engine::~Engine() {
    world_.Clear();
    platform_.Display().ForgetAssets();
}

void Engine::LoopUntil(const std::function<bool()>& isDone) {
    ClockDevice& clock = platform_.Clock();
    TimeSpan due = clock.Uptime();
    for (Frame(); !hasQuit_ && !isDone(); Frame()) {
        // Counted from when the frame was due, so oversleeping does not slow the rate; a late frame is not
        // made up for.
        const TimeSpan now = clock.Uptime();
        due = std::max(due + FramePeriod(), now);
        clock.Sleep(due - now);
    }
}

void Engine::Frame() {
    if (hasQuit_) return;
    try {
        Step();
    } catch (...) {
        platform_.Store().Abandon();
        throw;
    }
}

int Engine::FrameRate() const {
    return isFocused_ ? frameRate_ : std::min(frameRate_, kUnfocusedFrameRate);
}

void Engine::SetFrameRate(int framesPerSecond) {
    frameRate_ = std::max(framesPerSecond, 1);
}

TimeSpan Engine::FramePeriod() const {
    // Rounded up, so that a second's worth of frames is never short of a second.
    const int rate = FrameRate();
    return (kSecond + TimeSpan{rate - 1}) / rate;
}

void Engine::Step() {
    const TimeSpan now = platform_.Clock().Uptime();
    const TimeSpan gap = now - std::exchange(lastFrame_, now);
    if (gap >= kShortestSleep && !isPaused_) world_.NotifySlept(gap);

    platform_.Http().Poll();
    const EventBatch events = platform_.Events().Poll();
    for (const Notice notice : events.notices) Hear(notice);
    if (!isPaused_ && !isQuitAsked_) Play(std::min(gap, kLongestFrame), events.inputs);

    if (isQuitAsked_) {
        world_.NotifyQuit();
        hasQuit_ = true;
    }
    platform_.Store().Flush();
    if (hasQuit_ || now - lastCheckpoint_ >= kCheckpointPeriod) Checkpoint();
}

void Engine::Hear(Notice notice) {
    switch (notice) {
        case Notice::Pause: SetPaused(true); break;
        case Notice::Resume: SetPaused(false); break;
        case Notice::Quit: Quit(); break;
        case Notice::FocusLost: isFocused_ = false; break;
        case Notice::FocusGained: isFocused_ = true; break;
    }
}

void Engine::SetPaused(bool isPaused) {
    if (std::exchange(isPaused_, isPaused) == isPaused) return;
    // The release of a press that is under way would never arrive.
    Input& input = world_.GetInput();
    input.Dispatch(PointerEvent{PointerEvent::Phase::Cancel, input.PointerPosition()});

    platform_.Audio().SetPaused(isPaused);
    world_.NotifyPause(isPaused);
    if (isPaused) Checkpoint();
}

void Engine::Play(TimeSpan duration, const std::vector<InputEvent>& inputs) {
    DisplayDevice& display = platform_.Display();
    world_.SetScreenSize(display.Size());
    world_.BeginFrame(std::chrono::duration<float>{duration}.count());
    for (const InputEvent& input : inputs) world_.GetInput().Dispatch(input);
    world_.Update();
    display.Draw(world_);
    world_.EndFrame();
    display.Present();
}

void Engine::Checkpoint() {
    platform_.Store().Checkpoint();
    lastCheckpoint_ = lastFrame_;
}

}  // namespace qm
