#pragma once

#include "engine/platform/audio_device.hpp"
#include "engine/scene/component.hpp"

namespace qm {

class Assets;
struct DataTree;

/// Plays clips on one bus of the loudspeaker: `AudioSource: {bus: Music, loop: true}`. Each bus is for one
/// source, and falls silent when that source is hidden or destroyed.
class AudioSource : public Component {
public:
    explicit AudioSource(AudioBus bus) : bus_{bus} {}
    explicit AudioSource(const DataTree& settings);

    AudioClip clip;
    bool loop = false;

    /// From 0 to 1.
    [[nodiscard]] float Volume() const { return volume_; }
    void SetVolume(float volume);

    /// Plays `clip` from its start.
    void Play();
    void Stop();
    /// Plays an effect once, cutting off nothing.
    void PlayOneShot(const AudioClip& effect);

private:
    void OnEnable() override { SetVolume(volume_); }
    void OnDisable() override { Stop(); }
    [[nodiscard]] AudioDevice& Device() const;

    AudioBus bus_;
    float volume_ = 1;
};

/// Lets asset files name an AudioSource, and gives the sources their device.
void RegisterAudio(Assets& assets, AudioDevice& device);

}  // namespace qm
