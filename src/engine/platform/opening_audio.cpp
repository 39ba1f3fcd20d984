/*
 * Runs the given opener on a thread of its own, with one lock between that thread and the callers.
 * Until there is a device, calls leave their wishes in a record for each bus. The thread then
 * replays the record and publishes the device under the same lock, so that no call falls between
 * the two. From then on calls go straight to the device.
 */
#include "engine/platform/opening_audio.hpp"

#include <utility>

namespace qm {

OpeningAudio::OpeningAudio(std::function<std::unique_ptr<AudioDevice>()> open)
    : opening_{[this, open = std::move(open)] { Open(open); }} {}

OpeningAudio::~OpeningAudio() {
    // The thread works on the members, so it must end before they are destroyed.
    AwaitOpen();
}

void OpeningAudio::AwaitOpen() {
    if (opening_.joinable()) opening_.join();
}

void OpeningAudio::Open(const std::function<std::unique_ptr<AudioDevice>()>& open) {
    std::unique_ptr<AudioDevice> device;
    std::exception_ptr failure;
    try {
        device = open();
    } catch (...) {
        failure = std::current_exception();
    }
    // Taken only after the slow open(), so that callers can go on recording meanwhile.
    const std::scoped_lock hold{lock_};
    failure_ = failure;
    if (!device) return;
    try {
        for (const AudioBus bus : EnumValues<AudioBus>()) {
            const Bus& wanted = buses_.at(static_cast<std::size_t>(bus));
            if (wanted.volume) device->SetVolume(bus, *wanted.volume);
            if (wanted.clip) device->Play(bus, wanted.clip, wanted.loop);
        }
        if (isPaused_) device->SetPaused(true);
    } catch (...) {
        failure_ = std::current_exception();
    }
    device_ = std::move(device);
}

AudioDevice* OpeningAudio::Device() {
    // Taken out as it is thrown, so one failure is reported once; later calls reach the device, or
    // the record if there is none.
    if (failure_) std::rethrow_exception(std::exchange(failure_, nullptr));
    return device_.get();
}

void OpeningAudio::Play(AudioBus bus, const AudioClip& clip, bool loop) {
    const std::scoped_lock hold{lock_};
    if (AudioDevice* device = Device()) {
        device->Play(bus, clip, loop);
    } else if (bus != AudioBus::Effects) {
        buses_.at(static_cast<std::size_t>(bus)).clip = clip;
        buses_.at(static_cast<std::size_t>(bus)).loop = loop;
    }
}

void OpeningAudio::PlayOneShot(const AudioClip& clip) {
    const std::scoped_lock hold{lock_};
    if (AudioDevice* device = Device()) device->PlayOneShot(clip);
}

void OpeningAudio::Stop(AudioBus bus) {
    const std::scoped_lock hold{lock_};
    if (AudioDevice* device = Device()) {
        device->Stop(bus);
    } else {
        // Only the clip is forgotten; the volume stays for whatever is played next on this bus.
        buses_.at(static_cast<std::size_t>(bus)).clip = {};
    }
}

void OpeningAudio::SetVolume(AudioBus bus, float volume) {
    const std::scoped_lock hold{lock_};
    if (AudioDevice* device = Device()) {
        device->SetVolume(bus, volume);
    } else {
        buses_.at(static_cast<std::size_t>(bus)).volume = volume;
    }
}

void OpeningAudio::SetPaused(bool paused) {
    const std::scoped_lock hold{lock_};
    if (AudioDevice* device = Device()) {
        device->SetPaused(paused);
    } else {
        isPaused_ = paused;
    }
}

}  // namespace qm
