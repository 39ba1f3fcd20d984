/*
 * Plays clips through the device that OpenAudio returns and checks what reaches the output. PeakOf
 * has SDL's disk driver write the mix to a file and boils that recording down to one number, which
 * the volume and clipping tests compare. The remaining tests name other drivers or feed the
 * limiter directly. SDL picks its driver from the environment, so the variables are set before a
 * device is opened.
 */
#include "engine/platform/desktop/sdl_audio.hpp"

#include <fstream>
#include <sstream>
#include <thread>

#include <gmock/gmock.h>

#include "engine/platform/desktop/limiter.hpp"
#include "engine/platform/engine.hpp"
#include "engine/platform/opening_audio.hpp"
#include "support/environment_variable.hpp"
#include "support/log_recorder.hpp"
#include "support/temp_folder.hpp"

namespace qm {
namespace {

/// The loudest sample of the two seconds after `play`, as SDL's disk driver records them.
float PeakOf(const std::function<void(AudioDevice&)>& play) {
    // In bytes, to compare with a file size: 4 a float, 2 channels and 2 seconds of 44,100 frames
    // make 705,600.
    constexpr std::size_t kTwoSeconds = sizeof(float) * 2 * 2 * 44'100;
    const TempFolder folder;
    const auto recording = folder.Path() / "mix.raw";
    const EnvironmentVariable driver{"SDL_AUDIODRIVER", "disk"};
    const EnvironmentVariable file{"SDL_DISKAUDIOFILE", recording.c_str()};
    // Two milliseconds between buffers in place of their playing time, so that recording runs
    // faster than the clock.
    const EnvironmentVariable pace{"SDL_DISKAUDIODELAY", "2"};
    {
        // The inner block ends the device's life before the recording is read.
        const auto audio = OpenAudio(DefaultAssetFolder());
        play(*audio);
        // Counted from the size once `play` has returned, so that what was written during decoding
        // does not use up the two seconds.
        const auto end = std::filesystem::file_size(recording) + kTwoSeconds;
        while (std::filesystem::file_size(recording) < end)
            std::this_thread::sleep_for(std::chrono::milliseconds{5});
    }
    float peak = 0;
    std::ifstream samples{recording, std::ios::binary};
    for (float sample = 0; samples.read(reinterpret_cast<char*>(&sample), sizeof sample);) {
        peak = std::max(peak, std::abs(sample));
    }
    return peak;
}

TEST(SoundCard, EachBusIsHeardAtItsOwnVolume) {
    const std::pair<AudioBus, const char*> cases[] = {
        {AudioBus::Music, "Au/BgmMon"}, {AudioBus::Ambient, "Au/EsRain"}, {AudioBus::Effects, "Au/SeBuy"}};
    for (const auto& playing : cases) {
        for (const bool isMuted : {false, true}) {
            const float peak = PeakOf([&](AudioDevice& audio) {
                for (const AudioBus bus : EnumValues<AudioBus>()) {
                    // Unmuted, the playing bus gets 1 and the others 0; muted, it is the reverse.
                    // A bus that obeyed another's volume would fail.
                    audio.SetVolume(bus, (bus == playing.first) == isMuted ? 0 : 1);
                }
                audio.Play(playing.first, {playing.second}, true);
                audio.SetPaused(false);  // Waits for a loop that is still being decoded.
            });
            EXPECT_EQ(peak == 0, isMuted) << playing.second;
        }
    }
}

TEST(SoundCard, EveryEffectAtOnceDoesNotClip) {
    const float peak = PeakOf([](AudioDevice& audio) {
        // The first round decodes them, so that the second starts them all together.
        for (int round = 0; round < 2; ++round) {
            std::this_thread::sleep_for(std::chrono::milliseconds{30});
            for (const auto& entry : std::filesystem::directory_iterator{DefaultAssetFolder() / "Au"}) {
                const std::string name = entry.path().stem();
                if (name.starts_with("Se")) audio.PlayOneShot({"Au/" + name});
            }
        }
    });
    // The lower bound proves that something was heard; without it silence would pass.
    EXPECT_THAT(peak, testing::AllOf(testing::Gt(0.1f), testing::Lt(1)));
}

TEST(SoundCard, TheLimiterKeepsTheBalanceAndLetsGoAgain) {
    std::vector<float> samples(2 * 44'100, 0.5f);
    // Samples alternate left and right, so this is the left one of the second frame.
    samples[2] = -4;
    Limiter{}.Process(samples);
    EXPECT_EQ(samples[0], 0.5f);
    EXPECT_FLOAT_EQ(samples[2], -Limiter::kCeiling);
    // Both channels of a frame share one gain: bringing 4 down to the ceiling takes ceiling / 4,
    // and 0.5 times that is ceiling / 8.
    EXPECT_FLOAT_EQ(samples[3], Limiter::kCeiling / 8);
    EXPECT_EQ(samples.back(), 0.5f);
}

TEST(SoundCard, AMissingClipIsNamedAndAMissingDeviceIsSilence) {
    const EnvironmentVariable dummy{"SDL_AUDIODRIVER", "dummy"};
    EXPECT_THAT([] { OpenAudio("/nowhere")->PlayOneShot({"Au/SeBtn"}); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("/nowhere/Au/SeBtn.ogg")));

    const EnvironmentVariable none{"SDL_AUDIODRIVER", "none-such"};
    const LogRecorder log;
    OpenAudio(DefaultAssetFolder())->Play(AudioBus::Music, {"Au/BgmMon"}, true);
    EXPECT_THAT(log.lines, testing::ElementsAre(testing::HasSubstr("no sound device")));
}

TEST(SoundCard, TheNoSoundWarningIsPrintedFromTheOpeningThreadWhileTheLogIsOff) {
    const EnvironmentVariable none{"SDL_AUDIODRIVER", "none-such"};
    const LogRecorder developers;
    Log::SetEnabled(false);  // As the main scene's start leaves it in a release build.
    testing::internal::CaptureStderr();
    OpeningAudio{[] { return OpenAudioOnPassingThread(DefaultAssetFolder()); }}.AwaitOpen();
    // Ends the capture, so it has to follow AwaitOpen, by which time the warning has been printed.
    const std::string printed = testing::internal::GetCapturedStderr();
    Log::SetEnabled(true);
    EXPECT_THAT(printed, testing::HasSubstr("[Warning] There is no sound device, so the game is silent"));
    EXPECT_THAT(developers.lines, testing::IsEmpty());
}

TEST(SoundCard, WithoutACardOnlyTheGamesOwnWarningIsPrinted) {
    const EnvironmentVariable alsa{"SDL_AUDIODRIVER", "alsa"};
    testing::internal::CaptureStderr();
    const auto audio = OpenAudio(DefaultAssetFolder());
    std::istringstream printed{testing::internal::GetCapturedStderr()};
    // ALSA's library writes complaints of its own to stderr when there is no card, and one such
    // line would fail here. Where nothing is printed, the loop passes.
    for (std::string line; std::getline(printed, line);) EXPECT_THAT(line, testing::StartsWith("[Warning] "));
}

}  // namespace
}  // namespace qm
