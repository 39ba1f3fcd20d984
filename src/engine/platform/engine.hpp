#pragma once

#include <filesystem>

#include "engine/platform/platform.hpp"
#include "engine/scene/assets.hpp"
#include "engine/scene/world.hpp"

namespace qm {

/// The folder "assets" beside the running program.
[[nodiscard]] std::filesystem::path DefaultAssetFolder();

/// The frame loop: one world with its assets, played on a platform.
class Engine {
public:
    explicit Engine(Platform& platform, std::filesystem::path assetFolder = DefaultAssetFolder());
    ~Engine();

    /// What the process ends with; set by a game that quits because it has failed.
    int exitCode = 0;

    /// Runs frames, no faster than the frame rate, until the game has quit.
    void Loop() {
        LoopUntil([] { return false; });
    }
    void LoopUntil(const std::function<bool()>& isDone);
    /// Input, updates, routines, tweens, destruction, drawing, end-of-frame routines and the store's commit.
    /// While the game is paused only notices are heard. When it throws, nothing more reaches the save.
    void Frame();

    /// The game hears the quit notice and ends when this frame is over.
    void Quit() { isQuitAsked_ = true; }
    [[nodiscard]] bool HasQuit() const { return hasQuit_; }
    [[nodiscard]] bool IsPaused() const { return isPaused_; }

    /// The rate set, or fewer frames while the window does not have the focus.
    [[nodiscard]] int FrameRate() const;
    void SetFrameRate(int framesPerSecond);
    [[nodiscard]] TimeSpan FramePeriod() const;

    [[nodiscard]] Platform& Host() const { return platform_; }
    [[nodiscard]] Assets& GetAssets() { return assets_; }
    [[nodiscard]] World& GetWorld() { return world_; }

private:
    void Step();
    void Hear(Notice notice);
    void SetPaused(bool isPaused);
    void Play(TimeSpan duration, const std::vector<InputEvent>& inputs);
    void Checkpoint();

    Platform& platform_;
    Assets assets_;
    World world_{assets_};

    int frameRate_ = 30;
    TimeSpan lastFrame_ = platform_.Clock().Uptime();
    TimeSpan lastCheckpoint_ = lastFrame_;
    bool isPaused_ = false;
    bool isFocused_ = true;
    bool isQuitAsked_ = false;
    bool hasQuit_ = false;
};

}  // namespace qm
