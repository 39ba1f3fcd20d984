/*
 * Drives the engine on a headless platform, whose clock the tests move by hand and whose events
 * and audio they can reach. A Script carries each test's code into the frame. The checks cover
 * frame timing, pausing and quitting, and which writes have reached the save file.
 */
#include <fstream>

#include <gmock/gmock.h>

#include "engine/platform/audio_source.hpp"
#include "engine/platform/engine.hpp"
#include "engine/platform/headless/headless_platform.hpp"
#include "support/temp_folder.hpp"

namespace qm {
namespace {

using namespace std::chrono_literals;

struct Script : Behaviour {
    std::function<void(float)> onUpdate;
    Action onQuit;

    void Update(float seconds) override { CallIfSet(onUpdate, seconds); }
    void OnQuit() override { CallIfSet(onQuit); }
};

struct FrameLoop : testing::Test {
    // Opens the file a second time, so it sees what is committed and not what the engine's store
    // still holds back.
    [[nodiscard]] std::optional<std::string> OnDisk(const std::string& key) const {
        return PreferenceStore{folder.Path() / "save.db"}.Get(key);
    }

    // Declared first, so the folder outlasts the platform and the engine that work in it.
    TempFolder folder;
    HeadlessPlatform platform{folder.Path()};
    Engine engine{platform, folder.Path()};
    Ref<Script> script = engine.GetWorld().Create("Script").Add<Script>();
};

TEST_F(FrameLoop, SleepsOffWhatAFrameLeavesAndDoesNotRushAfterAStall) {
    engine.SetFrameRate(20);
    std::vector<float> durations;
    script->onUpdate = [&](float seconds) {
        durations.push_back(seconds);
        // At 20 frames a second a frame has 50 ms. An update uses 30 and leaves 20 to sleep,
        // except the second, which stalls for five seconds.
        platform.Clock().Advance(durations.size() == 2 ? 5000ms : 30ms);
        if (durations.size() == 5) engine.Quit();
    };
    engine.Loop();
    // The first frame reports 0. The stall is cut to a third of a second, and the next frames are
    // back at 0.05 instead of running short to catch up.
    EXPECT_THAT(durations,
                testing::Pointwise(testing::FloatNear(1e-5f), {0.f, 0.05f, 1 / 3.f, 0.05f, 0.05f}));
}

TEST_F(FrameLoop, NothingPlaysWhilePausedButQuittingStillSaves) {
    int updates = 0;
    script->onUpdate = [&](float) { ++updates; };
    script->onQuit = [&] { platform.Store().Put("quit", "yes"); };
    platform.Events().Push(PointerEvent{PointerEvent::Phase::Down, {1, 1}});
    engine.Frame();

    platform.Events().Push(Notice::Pause);
    engine.Frame();
    EXPECT_TRUE(platform.Audio().isPaused);
    EXPECT_FALSE(engine.GetWorld().GetInput().IsPointerDown());

    // The quit arrives while paused: OnQuit still runs and its write is committed, but the update
    // count stays at 1.
    platform.Events().Push(Notice::Quit);
    engine.Loop();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(OnDisk("quit"), "yes");
}

TEST_F(FrameLoop, AFrameThatThrowsCommitsNothing) {
    script->onUpdate = [&](float) { platform.Store().Put("coin", "100"); };
    engine.Frame();
    script->onUpdate = [&](float) {
        platform.Store().Put("coin", "50");
        throw std::runtime_error{"before the goods were granted"};
    };
    EXPECT_THROW(engine.Frame(), std::runtime_error);
    // Not even an explicit flush may bring back the 50 of the failed frame.
    platform.Store().Flush();
    EXPECT_EQ(OnDisk("coin"), "100");
}

TEST_F(FrameLoop, TheSaveFileCatchesUpOnceAMinuteAndOnPause) {
    // A copy of the file without its write-ahead log is what is sure to outlast a power cut.
    const auto afterPowerCut = [&] {
        const TempFolder copy;
        std::filesystem::copy(folder.Path() / "save.db", copy.Path());
        return PreferenceStore{copy.Path() / "save.db"}.Get("coin");
    };
    platform.Store().Put("coin", "1");
    platform.Clock().Advance(59s);
    // The frame commits the coin, but only to the log beside the file, so the copy lacks it until
    // the full minute is up.
    engine.Frame();
    EXPECT_EQ(afterPowerCut(), std::nullopt);
    platform.Clock().Advance(1s);
    engine.Frame();
    EXPECT_EQ(afterPowerCut(), "1");

    platform.Store().Put("coin", "2");
    // The clock has not moved since the last catch-up, so the pause alone brings the 2 into the
    // file.
    platform.Events().Push(Notice::Pause);
    engine.Frame();
    EXPECT_EQ(afterPowerCut(), "2");
}

TEST_F(FrameLoop, AnAudioSourcePlaysOnItsBusUntilItsSceneEnds) {
    std::ofstream{folder.Path() / "Rain.yaml"} << "AudioSource: {bus: Ambient, loop: true, volume: 0.5}";
    const auto source =
        engine.GetWorld().Instantiate(engine.GetAssets().LoadPrefab("Rain")).Get<AudioSource>();
    source->clip = {"Au/EsRain"};
    source->Play();
    // Held by reference, so the check after Clear sees the bus as it is then.
    const RecordedAudio::Bus& bus = platform.Audio().On(AudioBus::Ambient);
    EXPECT_THAT(bus, testing::FieldsAre("Au/EsRain", true, 0.5f));

    engine.GetWorld().Clear();
    EXPECT_EQ(bus.playing, "");
}

}  // namespace
}  // namespace qm
