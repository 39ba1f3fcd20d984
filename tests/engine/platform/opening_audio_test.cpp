/*
 * Checks that OpeningAudio accepts calls while its device is still being opened, hands over what
 * is left of them once it is there, and reports a failed opening. SlowCard holds the opening back
 * on a promise, so a test decides which calls come first.
 */
#include "engine/platform/opening_audio.hpp"

#include <future>

#include <gmock/gmock.h>

#include "engine/platform/headless/headless_devices.hpp"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;

/// A loudspeaker that opens when the test says so.
struct SlowCard {
    std::promise<void> found;
    RecordedAudio* card = nullptr;
    // Declared last, because the opener uses the two members above and may run as soon as this is
    // built.
    OpeningAudio audio{[this] {
        found.get_future().wait();
        auto opened = std::make_unique<RecordedAudio>();
        // Ownership goes to OpeningAudio, so this pointer may be used only after AwaitOpen and
        // while audio lives.
        card = opened.get();
        return opened;
    }};
};

TEST(OpeningAudio, WhatWasAskedBeforeTheCardWasFoundIsHandedOverAndTheRestGoesStraightThrough) {
    SlowCard slow;
    OpeningAudio& audio = slow.audio;
    audio.SetVolume(AudioBus::Music, 0.25f);
    audio.Play(AudioBus::Music, {"Au/BgmMon"}, true);
    audio.Play(AudioBus::Ambient, {"Au/EsRain"}, true);
    audio.Stop(AudioBus::Ambient);
    audio.SetVolume(AudioBus::Ambient, 0.5f);
    audio.PlayOneShot({"Au/SeBtn"});
    audio.Play(AudioBus::Effects, {"Au/SeBuy"}, false);
    audio.SetPaused(true);

    slow.found.set_value();
    audio.AwaitOpen();
    RecordedAudio& card = *slow.card;
    // The rain was stopped and the two unlooped sounds are dropped, so only the music starts.
    EXPECT_THAT(card.played, ElementsAre("Au/BgmMon"));
    EXPECT_THAT(card.On(AudioBus::Music), FieldsAre("Au/BgmMon", true, 0.25f));
    // A volume is handed over even for a bus with nothing to play.
    EXPECT_THAT(card.On(AudioBus::Ambient), FieldsAre("", false, 0.5f));
    EXPECT_THAT(card.On(AudioBus::Effects), FieldsAre("", false, 1.f));
    EXPECT_TRUE(card.isPaused);

    audio.SetPaused(false);
    audio.PlayOneShot({"Au/SeBtn"});
    audio.Stop(AudioBus::Music);
    EXPECT_FALSE(card.isPaused);
    EXPECT_THAT(card.played, ElementsAre("Au/BgmMon", "Au/SeBtn"));
    EXPECT_EQ(card.On(AudioBus::Music).playing, "");
}

TEST(OpeningAudio, AFailureToOpenIsThrownByTheNextCallAndLeavesTheGameSilent) {
    OpeningAudio audio{[]() -> std::unique_ptr<AudioDevice> { throw std::runtime_error{"no card"}; }};
    audio.AwaitOpen();
    // AwaitOpen itself does not throw; the failure waits for this call and is thrown once.
    EXPECT_THROW(audio.Play(AudioBus::Music, {"Au/BgmMon"}, true), std::runtime_error);
    EXPECT_NO_THROW(audio.Play(AudioBus::Music, {"Au/BgmMon"}, true));
}

}  // namespace
}  // namespace qm
