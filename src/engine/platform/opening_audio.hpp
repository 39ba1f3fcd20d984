#pragma once

#include <array>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "engine/platform/audio_device.hpp"

namespace qm {

/// A loudspeaker that is opened on a thread of its own, since finding the sound card can take a while, and
/// the game goes on meanwhile. Until it is open it remembers what each bus should be playing and at what
/// volume, and whether sound is paused, and hands that over; effects that fall before are not heard. What
/// opening or that hand-over throws is thrown by the next call.
class OpeningAudio : public AudioDevice {
public:
    explicit OpeningAudio(std::function<std::unique_ptr<AudioDevice>()> open);
    ~OpeningAudio() override;
    OpeningAudio(const OpeningAudio&) = delete;
    OpeningAudio& operator=(const OpeningAudio&) = delete;

    /// Waits until the loudspeaker is open and has been handed what was asked of it.
    void AwaitOpen();

    void Play(AudioBus bus, const AudioClip& clip, bool loop) override;
    void PlayOneShot(const AudioClip& clip) override;
    void Stop(AudioBus bus) override;
    void SetVolume(AudioBus bus, float volume) override;
    void SetPaused(bool paused) override;

private:
    struct Bus {
        AudioClip clip;
        bool loop = false;
        std::optional<float> volume;
    };

    void Open(const std::function<std::unique_ptr<AudioDevice>()>& open);
    /// The open loudspeaker, or none yet; with the lock held.
    AudioDevice* Device();

    std::mutex lock_;
    std::unique_ptr<AudioDevice> device_;
    std::exception_ptr failure_;
    std::array<Bus, 3> buses_;
    bool isPaused_ = false;
    std::thread opening_;  ///< Last, so that it starts when the rest is ready.
};

}  // namespace qm
