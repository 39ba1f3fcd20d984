#pragma once

#include <string>

#include "engine/core/interface.hpp"
#include "engine/core/named_enum.hpp"

namespace qm {

/// A sound, named by its resource path ("Au/SeBtn").
struct AudioClip {
    std::string path;

    explicit operator bool() const { return !path.empty(); }
    bool operator==(const AudioClip&) const = default;
};

/// The three things that can be heard at once, each with its own volume.
QM_NAMED_ENUM(AudioBus, Music, Ambient, Effects);

/// The loudspeaker.
class AudioDevice : public Interface {
public:
    /// Plays the clip from its start, in place of what the bus was playing.
    virtual void Play(AudioBus bus, const AudioClip& clip, bool loop) = 0;
    /// Plays the clip once on the effects bus, on top of everything else.
    virtual void PlayOneShot(const AudioClip& clip) = 0;
    virtual void Stop(AudioBus bus) = 0;
    /// From 0 to 1.
    virtual void SetVolume(AudioBus bus, float volume) = 0;
    /// Holds every sound where it is, for as long as the game is paused.
    virtual void SetPaused(bool paused) = 0;
};

}  // namespace qm
