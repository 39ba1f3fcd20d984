/*
 * Forwards a component's sound requests to the one device that RegisterAudio stores in the shared
 * Loudspeaker of the Assets. A source looks the device up through its world on every call, so
 * RegisterAudio must run before a source is used, and the device must outlive that use.
 */
#include "engine/platform/audio_source.hpp"

#include <algorithm>

#include "engine/scene/assets.hpp"
#include "engine/scene/world.hpp"

namespace qm {
namespace {

struct Loudspeaker {
    AudioDevice* device = nullptr;
};

AudioBus BusNamed(const DataTree& name) {
    if (const auto bus = EnumFromName<AudioBus>(name.text)) return *bus;
    name.Fail("'" + name.text + "' is not an audio bus");
}

}  // namespace

// A volume outside 0 to 1 is kept as read until OnEnable passes it through SetVolume, which clamps
// it.
AudioSource::AudioSource(const DataTree& settings)
    : loop{settings.Get("loop", false)},
      bus_{BusNamed(settings["bus"])},
      volume_{settings.Get("volume", 1.f)} {}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(volume, 0.f, 1.f);
    Device().SetVolume(bus_, volume_);
}

void AudioSource::Play() {
    // With no clip, the device is not called and what the bus is playing goes on.
    if (clip) Device().Play(bus_, clip, loop);
}

void AudioSource::Stop() {
    Device().Stop(bus_);
}

void AudioSource::PlayOneShot(const AudioClip& effect) {
    if (effect) Device().PlayOneShot(effect);
}

AudioDevice& AudioSource::Device() const {
    return *GetWorld().GetAssets().Shared<Loudspeaker>().device;
}

void RegisterAudio(Assets& assets, AudioDevice& device) {
    assets.Shared<Loudspeaker>().device = &device;
    assets.Register<AudioSource>("AudioSource");
}

}  // namespace qm
