#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/data_folder.hpp"
#include "engine/platform/platform.hpp"

/// The parts of the headless platform. Each does as its public members say, and writes down what it was
/// asked to do.
namespace qm {

/// Stands still until it is advanced or slept on.
class ManualClock : public ClockDevice {
public:
    /// A Monday.
    DateTime now{2024, 6, 3, 12};
    /// How far the player has set the device's clock ahead.
    TimeSpan deviceOffset{};

    void Advance(TimeSpan span) {
        now = now + span;
        uptime_ += span;
    }

    [[nodiscard]] DateTime LocalNow() const override { return now; }
    [[nodiscard]] DateTime DeviceNow() const override { return now + deviceOffset; }
    [[nodiscard]] TimeSpan Uptime() const override { return uptime_; }
    void Sleep(TimeSpan span) override { Advance(span); }

private:
    TimeSpan uptime_{};
};

class RecordedAudio : public AudioDevice {
public:
    struct Bus {
        /// The path of the clip that is playing; empty for silence.
        std::string playing;
        bool loops = false;
        float volume = 1;
    };

    /// The path of every clip that was started, in order.
    std::vector<std::string> played;
    bool isPaused = false;

    [[nodiscard]] Bus& On(AudioBus bus) { return buses_.at(static_cast<std::size_t>(bus)); }

    void Play(AudioBus bus, const AudioClip& clip, bool loop) override {
        played.push_back(clip.path);
        On(bus).playing = clip.path;
        On(bus).loops = loop;
    }
    void PlayOneShot(const AudioClip& clip) override { played.push_back(clip.path); }
    void Stop(AudioBus bus) override { On(bus).playing.clear(); }
    void SetVolume(AudioBus bus, float volume) override { On(bus).volume = volume; }
    void SetPaused(bool paused) override { isPaused = paused; }

private:
    std::array<Bus, 3> buses_;
};

class RecordedSystem : public SystemServices {
public:
    explicit RecordedSystem(const DataFolder& folder) : folder_{folder} {}

    SystemLanguage language = SystemLanguage::English;
    /// Whether there is a program to open links and files with.
    bool canOpen = true;

    std::vector<std::string> openedUrls;
    std::vector<std::filesystem::path> openedFiles;
    std::vector<std::string> alerts;
    std::string clipboard;
    bool isEnteringText = false;
    bool neverSleeps = false;

    [[nodiscard]] SystemLanguage Language() const override { return language; }
    [[nodiscard]] std::filesystem::path DataPath() const override { return folder_.Path(); }
    [[nodiscard]] std::string DeviceId() const override { return folder_.DeviceId(); }
    bool OpenUrl(const std::string& url) override {
        openedUrls.push_back(url);
        return canOpen;
    }
    bool OpenFile(const std::filesystem::path& file) override {
        openedFiles.push_back(file);
        return canOpen;
    }
    void Alert(const std::string& message) override { alerts.push_back(message); }
    void SetNeverSleep(bool neverSleep) override { neverSleeps = neverSleep; }
    void BeginTextEntry(Box /*screenBox*/) override { isEnteringText = true; }
    void EndTextEntry() override { isEnteringText = false; }
    [[nodiscard]] std::string Clipboard() override { return clipboard; }
    void SetClipboard(const std::string& text) override { clipboard = text; }

private:
    const DataFolder& folder_;
};

/// Draws nothing and writes no file, unless it is given a real display to pass its calls on to.
class RecordedDisplay : public DisplayDevice {
public:
    /// Draws in its place; not owned. Set it before the first frame.
    DisplayDevice* real = nullptr;
    /// Without a real display.
    Vec2 size{1280, 720};
    /// Clear it to run frames at full speed between the ones worth drawing.
    bool isDrawing = true;
    bool canCapture = true;

    std::vector<std::filesystem::path> captures;
    int vSyncCount = 0;

    [[nodiscard]] Vec2 Size() const override { return real ? real->Size() : size; }
    void Draw(World& world) override {
        if (real && isDrawing) real->Draw(world);
    }
    void Present() override {
        if (real && isDrawing) real->Present();
    }
    void ForgetAssets() override {
        if (real) real->ForgetAssets();
    }
    void SaveCapture(const std::filesystem::path& file) override {
        if (!canCapture) throw std::runtime_error{"Cannot write " + file.string()};
        if (real) real->SaveCapture(file);
        captures.push_back(file);
    }
    void SetVSyncCount(int count) override { vSyncCount = count; }
};

/// What is pushed arrives with the next frame.
class QueuedEvents : public InputDevice {
public:
    bool isMultiTouch = true;

    void Push(InputEvent input) { queued_.inputs.push_back(std::move(input)); }
    void Push(Notice notice) { queued_.notices.push_back(notice); }
    /// A press and its release.
    void Tap(Vec2 screenPoint) {
        Push(PointerEvent{PointerEvent::Phase::Down, screenPoint});
        Push(PointerEvent{PointerEvent::Phase::Up, screenPoint});
    }

    [[nodiscard]] EventBatch Poll() override { return std::exchange(queued_, {}); }
    void SetMultiTouch(bool enabled) override { isMultiTouch = enabled; }

private:
    EventBatch queued_;
};

}  // namespace qm
