#include "engine/platform/desktop/sdl_audio.hpp"

#include <cmath>
#include <future>
#include <map>

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include "engine/core/c_handle.hpp"
#include "engine/core/data_tree.hpp"
#include "engine/core/log.hpp"
#include "engine/platform/desktop/limiter.hpp"
#include "engine/platform/desktop/sdl_subsystem.hpp"

namespace qm {
namespace {

constexpr const char* kNoSound = "There is no sound device, so the game is silent";
constexpr int kSampleRate = 44'100;
constexpr int kBufferFrames = 1024;

constexpr int kAmbientChannel = 0;
constexpr int kFirstEffectChannel = 1;
constexpr int kChannelCount = 24;
constexpr int kEffectGroup = 1;

/// Copies of an effect that start closer together than this sound like one louder copy, so one is played.
constexpr Uint64 kShortestRepeatMs = 20;

class SilentAudio : public AudioDevice {
public:
    void Play(AudioBus /*bus*/, const AudioClip& /*clip*/, bool /*loop*/) override {}
    void PlayOneShot(const AudioClip& /*clip*/) override {}
    void Stop(AudioBus /*bus*/) override {}
    void SetVolume(AudioBus /*bus*/, float /*volume*/) override {}
    void SetPaused(bool /*paused*/) override {}
};

/// The open device. It mixes in floats, which cannot overflow before the limiter has seen the sum.
class Mixer {
public:
    Mixer() {
        if (Mix_OpenAudioDevice(kSampleRate, AUDIO_F32SYS, 2, kBufferFrames, nullptr, 0) != 0) {
            throw SdlError{kNoSound};
        }
        Mix_AllocateChannels(kChannelCount);
        Mix_GroupChannels(kFirstEffectChannel, kChannelCount - 1, kEffectGroup);
        Mix_SetPostMix(&Mixer::Limit, &limiter_);
    }
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;
    ~Mixer() {
        Mix_SetPostMix(nullptr, nullptr);
        Mix_CloseAudio();
        Mix_Quit();
    }

private:
    static void Limit(void* limiter, Uint8* bytes, int count) {
        static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(bytes), count / sizeof(float)});
    }

    SdlSubsystem audio_{SDL_INIT_AUDIO, kNoSound};
    Limiter limiter_;  ///< The audio thread's alone.
};

class SdlAudio : public AudioDevice {
public:
    explicit SdlAudio(std::filesystem::path assetFolder) : assetFolder_{std::move(assetFolder)} {}

    void Play(AudioBus bus, const AudioClip& clip, bool loop) override {
        const int repeats = loop ? -1 : 0;
        Stop(bus);
        if (bus == AudioBus::Music) {
            music_.reset(Load(clip, Mix_LoadMUS));
            Mix_PlayMusic(music_.get(), repeats);
        } else if (bus == AudioBus::Ambient) {
            // A long loop takes several frames to decode, so it starts when a thread of its own has done
            // that.
            ambientStart_ =
                std::async(std::launch::async, [this, clip, repeats, &sound = sounds_[clip.path]] {
                    Mix_PlayChannel(kAmbientChannel, Decode(clip, sound), repeats);
                });
        } else {
            Mix_PlayChannel(kFirstEffectChannel, Decode(clip, sounds_[clip.path]), repeats);
        }
    }

    void PlayOneShot(const AudioClip& clip) override {
        Sound& sound = sounds_[clip.path];
        const Uint64 now = SDL_GetTicks64();
        if (now < sound.repeatableAt) return;
        sound.repeatableAt = now + kShortestRepeatMs;

        const int idle = Mix_GroupAvailable(kEffectGroup);
        Mix_PlayChannel(idle >= 0 ? idle : Mix_GroupOldest(kEffectGroup), Decode(clip, sound), 0);
    }

    void Stop(AudioBus bus) override {
        switch (bus) {
            case AudioBus::Music: Mix_HaltMusic(); break;
            case AudioBus::Ambient:
                AwaitAmbient();
                Mix_HaltChannel(kAmbientChannel);
                break;
            case AudioBus::Effects: Mix_HaltGroup(kEffectGroup); break;
        }
    }

    void SetVolume(AudioBus bus, float volume) override {
        const int level = static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
        switch (bus) {
            case AudioBus::Music: Mix_VolumeMusic(level); break;
            case AudioBus::Ambient: Mix_Volume(kAmbientChannel, level); break;
            case AudioBus::Effects:
                for (int channel = kFirstEffectChannel; channel < kChannelCount; ++channel)
                    Mix_Volume(channel, level);
                break;
        }
    }

    void SetPaused(bool paused) override {
        constexpr int kEveryChannel = -1;
        AwaitAmbient();
        if (paused) {
            Mix_PauseMusic();
            Mix_Pause(kEveryChannel);
        } else {
            Mix_ResumeMusic();
            Mix_Resume(kEveryChannel);
        }
    }

private:
    struct Sound {
        CHandle<Mix_Chunk, Mix_FreeChunk> samples;
        Uint64 repeatableAt = 0;
    };

    template <class T>
    T* Load(const AudioClip& clip, T* (*load)(const char*)) const {
        const std::string file = assetFolder_ / (clip.path + ".ogg");
        T* loaded = load(file.c_str());
        if (!loaded) throw AssetError{file + ": " + Mix_GetError()};
        return loaded;
    }

    Mix_Chunk* Decode(const AudioClip& clip, Sound& sound) const {
        if (!sound.samples) sound.samples.reset(Load(clip, Mix_LoadWAV));
        return sound.samples.get();
    }

    void AwaitAmbient() {
        if (ambientStart_.valid()) ambientStart_.get();
    }

    std::filesystem::path assetFolder_;
    Mixer mixer_;
    CHandle<Mix_Music, Mix_FreeMusic> music_;
    std::map<std::string, Sound> sounds_;
    std::future<void> ambientStart_;  ///< Last, so that it ends before what it uses.
};

// NOLINTNEXTLINE(cert-dcl50-cpp): the library calls it as printf would.
void IgnoreAlsaError(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                     const char* /*format*/, ...) {}

/// Without a sound card ALSA prints a screenful of its own errors before the game's one warning. SDL opens
/// ALSA at run time; the handler is set on the copy that it will find already loaded, and kept loaded.
void QuietAlsa() {
    static void* const alsa = dlopen("libasound.so.2", RTLD_LAZY);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): how a symbol's address is had.
    const auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler"));
    if (setHandler) setHandler(&IgnoreAlsaError);
}

}  // namespace

std::unique_ptr<AudioDevice> OpenAudio(std::filesystem::path assetFolder) {
    QuietAlsa();
    try {
        return std::make_unique<SdlAudio>(std::move(assetFolder));
    } catch (const SdlError& error) {
        Log::Write(error.what(), LogType::Warning);
        return std::make_unique<SilentAudio>();
    }
}

std::unique_ptr<AudioDevice> OpenAudioOnPassingThread(std::filesystem::path assetFolder) {
    auto audio = OpenAudio(std::move(assetFolder));
    // SDL lets go of what it keeps for a thread, such as its last error, only for the threads that it starts.
    SDL_TLSCleanup();
    return audio;
}

}  // namespace qm
