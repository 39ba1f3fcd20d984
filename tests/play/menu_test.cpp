/*
 * Plays the game through its own interface: each test starts a Player on a prepared island, taps
 * nodes by path, and reads back texts, audio buses or what the host recorded. The game's state
 * sits in singletons such as Data::Ins() and RcdMng::Ins(), which some tests change directly
 * between taps to set up what a window has to show. Persistence is tested with Kill and then
 * Launch on the same Player, so whatever the second run shows must come from what the first one
 * stored. TapInMenu opens the menu when it is not already showing, so it also works while the menu
 * stays open.
 */
#include <gmock/gmock.h>

#include "foundation/device.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"
#include "model/record_manager.hpp"
#include "play/online_world.hpp"

namespace qm {
namespace {

using testing::ElementsAre;
using testing::StartsWith;

constexpr std::string_view kHelpButton = "Top/CmrList/Open/BtnList/HatenaBtn";

TEST(Menu, ShowsTheCodeTheVersionsAndTheWeather) {
    Player player{IslandAfterTutorial()};
    player.Tap("Top/BtnList/Open/MenuBtn");
    EXPECT_EQ(player.Read("Window/MenuWin/Bg/NewestVer/Text"), "---");
    EXPECT_EQ(player.Read("Window/MenuWin/Bg/AppVer/Text"), Ut::Ver());
    EXPECT_EQ(player.Read("Window/MenuWin/Bg/Wt/Text"), "[-] [Weather :Rain] [Daytime]");

    // The field is typed over before the copy, so the clipboard matches only if copying yields the
    // island's own id and not the typed text.
    player.Type("Window/MenuWin/Bg/BackupIf", "not mine");
    player.Send(KeyEvent{Key::Copy});
    EXPECT_EQ(player.Host().System().clipboard, IlMng::Ins().BackUpId());
}

TEST(Menu, OffersOtherIslandsFromLevel30) {
    Player player{IslandAfterTutorial().WithLevel(29)};
    player.Tap("Top/BtnList/Open/MenuBtn");
    EXPECT_FALSE(player.Sees("Window/MenuWin/Bg/Page/OtherBtn"));

    player.Tap("Window/MenuWin/Bg/CloseBtn");
    // The level is changed behind the interface, so the menu is closed first and opened again to
    // be drawn for level 30, the lowest that shows the button.
    Data::Ins().Il.Lv = 30;
    player.Tap("Top/BtnList/Open/MenuBtn");
    EXPECT_TRUE(player.CanTap("Window/MenuWin/Bg/Page/OtherBtn"));
}

TEST(Menu, StaysOpenBeneathItsWindows) {
    Player player{IslandAfterTutorial()};
    // Each name builds both paths: Rcd gives the button RcdBtn and the window Window/RcdWin.
    // QuitBtn serves as the probe: it cannot be tapped while the window lies over the menu, and
    // can be again once that closes.
    for (const std::string name : {"Rcd", "Acv", "St", "Intro"}) {
        TapInMenu(player, name + "Btn");
        EXPECT_FALSE(player.CanTap("Window/MenuWin/Bg/Page/QuitBtn")) << name;
        player.Tap("Window/" + name + "Win/Bg/CloseBtn");
        EXPECT_TRUE(player.CanTap("Window/MenuWin/Bg/Page/QuitBtn")) << name;
    }
    TapInMenu(player, "QuitBtn");
    EXPECT_EQ(player.Message(), "Quit App ?");
}

TEST(Menu, LeadsToTheStorePageOfOurOtherGame) {
    Player player{IslandAfterTutorial()};
    TapInMenu(player, "IntroBtn");
    player.Tap("Window/IntroWin/Bg/Page/PellwickBtn");
    // ElementsAre also fails on a second entry, so one tap must open the page exactly once.
    EXPECT_THAT(player.Host().System().openedUrls, ElementsAre(Def::URL_PELLWICK));
}

TEST(Records, ListsTenLinesAsTheyStoodWhenDrawn) {
    Player player{IslandAfterTutorial()};
    RcdMng::Ins().AddVal(RcdId::TapBalloon, 1234, true);
    TapInMenu(player, "RcdBtn");
    // The record grows while the window is open. The drawn line keeps 1,234 even after two
    // seconds, and only turning the page and back draws it anew as 1,235.
    RcdMng::Ins().AddVal(RcdId::TapBalloon, 1, true);
    player.Wait(2);
    EXPECT_EQ(player.Read("Window/RcdWin/Bg/Page/0/Desc"), "Island Name : Mossholm");
    EXPECT_EQ(player.Read("Window/RcdWin/Bg/Page/5/Desc"), "Baloon tap : 1,234");

    player.Tap("Window/RcdWin/Bg/SwBtn/RightBtn");
    EXPECT_EQ(player.Read("Window/RcdWin/Bg/Page/2/Desc"), "Quest clear : 0");
    EXPECT_FALSE(player.Sees("Window/RcdWin/Bg/Page/4"));
    player.Tap("Window/RcdWin/Bg/SwBtn/LeftBtn");
    EXPECT_EQ(player.Read("Window/RcdWin/Bg/Page/5/Desc"), "Baloon tap : 1,235");
}

TEST(Settings, ApplyAtOnceAndAreSavedOnClosing) {
    Player player{IslandAfterTutorial()};
    // Checked twice: right after the taps, and again after a relaunch, when the values can only
    // come from the save.
    const auto expectChanged = [&] {
        RecordedAudio& audio = player.Host().Audio();
        EXPECT_FLOAT_EQ(audio.On(AudioBus::Music).volume, 1);
        EXPECT_FLOAT_EQ(audio.On(AudioBus::Effects).volume, 0.4f);
        EXPECT_FLOAT_EQ(audio.On(AudioBus::Ambient).volume, 0);
        EXPECT_EQ(Ut::Fps(), 20);
    };
    TapInMenu(player, "StBtn");
    // One tap lands on 0.6 in the tests below. At a tenth a step, seven would reach 1.2, so this
    // also checks that the volume stops at 1.
    for (int i = 0; i < 7; ++i) player.Tap("Window/StWin/Bg/Au/Bgm/PlusBtn");
    player.Tap("Window/StWin/Bg/Au/Se/MinusBtn");
    // Two units in from the corner of the slider's box is close enough to its end for the volume
    // to be expected at exactly 0.
    player.TapAt(Canvas::ScreenBox(player.Find("Window/StWin/Bg/Au/Es/Sld")).min + Vec2{2, 20});
    player.Tap("Window/StWin/Bg/Tgl/Fast/Toggle");
    player.Tap("Window/StWin/Bg/Tgl/HelpIc/Toggle");
    expectChanged();

    player.Tap("Window/StWin/Bg/CloseBtn");
    EXPECT_FALSE(player.Find(kHelpButton).IsActive());
    player.Kill();
    player.Launch();
    expectChanged();
    // The settings have not been opened in this run, so the toggle must take its state from the
    // save without waiting for its window.
    EXPECT_TRUE(Ugui::GetTgl(player.Find("Window/StWin/Bg/Tgl/Fast/Toggle"))->IsOn());
}

TEST(Settings, EachChangeOutlivesAKillWithTheWindowStillOpen) {
    // Pairs a control with the check that its change survived. The volumes are compared with ==,
    // so they must come back as exactly the same float.
    const struct {
        std::string control;
        std::function<bool(Player&)> isKept;
    } changes[] = {
        {"Au/Bgm/PlusBtn", [](Player& p) { return p.Host().Audio().On(AudioBus::Music).volume == 0.6f; }},
        {"Au/Se/MinusBtn", [](Player& p) { return p.Host().Audio().On(AudioBus::Effects).volume == 0.4f; }},
        {"Tgl/Fast/Toggle", [](Player&) { return Ut::Fps() == 20; }},
        {"Tgl/HelpIc/Toggle", [](Player& p) { return !p.Sees(kHelpButton); }},
        {"Lng/JpTgl", [](Player& p) { return p.Read("Top/BtnList/Open/MenuBtn/Text") == "メニュー"; }},
    };
    // Each change gets a fresh island and is the only one made there, so it cannot be saved merely
    // because another change was. The kill comes with the window open, which rules out saving on
    // closing.
    for (const auto& [control, isKept] : changes) {
        SCOPED_TRACE(control);
        Player player{IslandAfterTutorial()};
        TapInMenu(player, "StBtn");
        player.Tap("Window/StWin/Bg/" + control);
        player.Kill();
        player.Launch();
        EXPECT_TRUE(isKept(player));
    }
}

TEST(Settings, StartInTheStoredLanguageAndSwitchEverythingAtOnce) {
    Player player{IslandAfterTutorial().WithLanguage(LngTypes::Jp)};
    TapInMenu(player, "StBtn");
    EXPECT_TRUE(Ugui::GetTgl(player.Find("Window/StWin/Bg/Lng/JpTgl"))->IsOn());
    EXPECT_EQ(player.Read("Window/StWin/Bg/Ttl"), "設定");

    // Three layers are on screen at this point: the settings, the menu beneath them and the
    // buttons behind both. Each has to change its texts without being opened again.
    player.Tap("Window/StWin/Bg/Lng/EnTgl");
    EXPECT_EQ(player.Read("Window/StWin/Bg/Ttl"), "Setting");
    EXPECT_EQ(player.Read("Window/MenuWin/Bg/Wt/Text"), "[-] [Weather :Rain] [Daytime]");
    EXPECT_EQ(player.Read("Top/BtnList/Open/MenuBtn/Text"), "Menu");

    // A second settings window would have wired the buttons again.
    player.Tap("Window/StWin/Bg/Au/Bgm/PlusBtn");
    // A button wired twice would move the volume two steps for one tap and miss 0.6.
    EXPECT_FLOAT_EQ(player.Host().Audio().On(AudioBus::Music).volume, 0.6f);
}

TEST(SoundTest, PlaysEachWeekdayAndLeavesTheRainVolumeToRainyDays) {
    Player player{IslandAfterTutorial().WithItem(ItemId::Bag_SoundTest, 1)};
    ItemMng::Ins().Use(ItemId::Bag_SoundTest);
    for (const std::string day : {"Tue", "Mon", "Wed", "Thu", "Fri", "Sat", "Sun"}) {
        player.Tap("Window/SoundTestWin/Bg/Page/" + day + "Btn");
        EXPECT_EQ(player.Host().Audio().On(AudioBus::Music).playing, "Au/Bgm" + day);
    }
    player.Tap("Window/SoundTestWin/Bg/CloseBtn");

    TapInMenu(player, "StBtn");
    // Sun was the last day tapped, and the menu still goes by it after the sound test has closed.
    EXPECT_THAT(player.Read("Window/MenuWin/Bg/Wt/Text"), StartsWith("[Su.] [Weather :Sunny]"));
    for (const std::string control : {"Sld", "MinusBtn", "PlusBtn"}) {
        EXPECT_TRUE(player.CanTap("Window/StWin/Bg/Au/Se/" + control));
        // The Es controls are locked because it is sunny. The settings test above can move the
        // same slider because its island has rain.
        EXPECT_FALSE(player.CanTap("Window/StWin/Bg/Au/Es/" + control));
    }
}

TEST(HelpIcons, OpenOnTheFirstPageAndCanLeaveTheHudForGood) {
    Player player{IslandAfterTutorial()};
    player.Tap(kHelpButton);
    player.Tap("Window/HelpIcWin/Bg/SwBtn/RightBtn");
    EXPECT_EQ(player.Read("Window/HelpIcWin/Bg/Page/0/Desc"), "Get all balloon and all bird.");
    player.Tap("Window/HelpIcWin/Bg/CloseBtn");
    // The window was closed on its second page, so page 1 here shows that opening it starts over.
    player.Tap(kHelpButton);
    EXPECT_EQ(player.Read("Window/HelpIcWin/Bg/SwBtn/PageNo"), "1 / 2");

    player.Tap("Window/HelpIcWin/Bg/WinSt/Toggle");
    player.Tap("Window/HelpIcWin/Bg/CloseBtn");
    EXPECT_FALSE(player.Sees(kHelpButton));
    player.Kill();
    player.Launch();
    EXPECT_FALSE(player.Sees(kHelpButton));
}

}  // namespace
}  // namespace qm
