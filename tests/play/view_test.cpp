/*
 * Checks what the player sees around the island: camera, weather, daylight and picture sharing.
 * The camera tests send gestures and compare positions, fields of view and projected points. The
 * weather and light tests set the machine's clock, and partly the server's date, before looking at
 * the scene and the recorded audio. The sharing tests follow the short time in which the HUD is
 * hidden, and expect it back even if something fails or interrupts.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/render/environment.hpp"
#include "engine/widgets/canvas.hpp"
#include "foundation/scene_roots.hpp"
#include "foundation/time_manager.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "model/grid.hpp"
#include "model/island_manager.hpp"
#include "scene/island_view.hpp"
#include "scene/weather.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

using namespace std::chrono_literals;

const std::string kButtons = "Top/CmrList/Open/BtnList/";

// Works for points of any dimension and leaves room for rounding in float arithmetic.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 0.01f;
}

TEST(Camera, PansAndZoomsWithinLimitsUnlessAWindowIsOpen) {
    Player player{IslandAfterTutorial()};
    const Node camera = Tf::Ins().MainCmr();
    const Vec2 before = player.OnScreen(Vec3{0});
    player.Send(PanEvent{{100, 0}});
    EXPECT_GT(player.OnScreen(Vec3{0}).x, before.x + 50) << "the island follows the fingers";

    // Far beyond the limits on purpose. The normal view stands at (30, 45, -60), so the camera
    // stops 30 units away on x and on z and keeps its height.
    player.Send(PanEvent{{-9000, 9000}});
    EXPECT_THAT(camera.Position(), IsNear(Vec3{60, 45, -90}));
    player.Send(PinchEvent{9});
    EXPECT_EQ(Ugui::GetCmr(camera)->fieldOfView, 5);
    // Repeated so that the widest view is reached even if one event moves just part of the way.
    for (int i = 0; i < 4; ++i) player.Send(PinchEvent{0.1f});
    EXPECT_EQ(Ugui::GetCmr(camera)->fieldOfView, 25);

    player.Tap("Top/BtnList/Open/BagBtn");
    // Both gestures lead away from the limits reached above, so without the window they would have
    // an effect. Standing still therefore proves that they were ignored.
    player.Send(PanEvent{{100, 0}});
    player.Send(PinchEvent{2});
    EXPECT_THAT(camera.Position(), IsNear(Vec3{60, 45, -90}));
    EXPECT_EQ(Ugui::GetCmr(camera)->fieldOfView, 25);
}

TEST(Camera, StaysStillUnderAWindowLeftOpenByAnotherOneClosing) {
    // Each case opens a second window over a first, closes the upper one and expects the lower one
    // to keep the camera locked.
    const struct {
        std::string name;
        std::vector<std::string> opening;
        std::string closing;
        std::string lastWindow;
    } cases[] = {
        {"records over the menu",
         {"Top/BtnList/Open/MenuBtn", "Window/MenuWin/Bg/Page/RcdBtn"},
         "Window/RcdWin/Bg/CloseBtn",
         "Window/MenuWin/Bg/CloseBtn"},
        {"a pickaxe's find over the bag",
         {"Top/BtnList/Open/BagBtn", "Window/BagWin/Bg/Tab/ItBtn", "Window/BagWin/Bg/Page/Bag_Pickel",
          "Window/SubWin/Bg/Item/UseBtn"},
         "Window/GachaWin/InfoPnl/Bg/CloseBtn",
         "Window/BagWin/Bg/CloseBtn"},
    };
    for (const auto& [name, opening, closing, lastWindow] : cases) {
        SCOPED_TRACE(name);
        // The pickaxe is needed by the second case, which uses it up.
        Player player{IslandAfterTutorial().WithItem(ItemId::Bag_Pickel, 1)};
        const Node camera = Tf::Ins().MainCmr();
        // Sends a real pan and reports whether the camera moved, so a call that returns true
        // leaves it displaced.
        const auto pans = [&] {
            const Vec3 before = camera.Position();
            player.Send(PanEvent{{100, 0}});
            return glm::distance(before, camera.Position()) > 0.01f;
        };
        for (const std::string& button : opening) player.Tap(button);
        player.Tap(closing);
        EXPECT_FALSE(pans());
        // Zooming is tested separately from panning, since a pinch changes the field of view and
        // not the position.
        const float zoom = Ugui::GetCmr(camera)->fieldOfView;
        player.Send(PinchEvent{2});
        EXPECT_EQ(Ugui::GetCmr(camera)->fieldOfView, zoom);

        player.Tap(lastWindow);
        EXPECT_TRUE(pans());
    }
}

TEST(Camera, LiftsComesBackAndTurnsTheIslandWhoseLandsStayTappable) {
    constexpr int kLand = PanelAt(3, -3);
    Player player{IslandAfterTutorial().WithLand(kLand)};
    const Node camera = Tf::Ins().MainCmr();
    // The first tap lifts the camera to a pitch of 75 degrees and the second brings it back to 35.
    // The heading of -30 stays the same in both views.
    for (const auto& [position, pitch] : {std::pair{Vec3{10, 90, -28}, 75}, {Vec3{30, 45, -60}, 35}}) {
        player.Tap(kButtons + "SwViewBtn");
        // The button is dead while the camera travels, so a second tap cannot interrupt the
        // flight; 1.1 seconds outlast it.
        EXPECT_FALSE(player.CanTap(kButtons + "SwViewBtn"));
        player.Wait(1.1);
        EXPECT_THAT(camera.Position(), IsNear(position));
        EXPECT_THAT(ToEuler(camera.Rotation()), IsNear(Vec3{pitch, -30, 0}));
    }
    player.Hold(kButtons + "RotationBtn", 1);
    // Reading the angle a second after the release shows that the island has come to rest at 120
    // degrees and does not turn on.
    player.Wait(1);
    EXPECT_THAT(ToEuler(Tf::Ins().Obj().Rotation()), IsNear(Vec3{0, 120, 0}));
    // The panel's place on the screen has moved with the turn, so the tap finds the land just if
    // hit testing follows the rotation as well.
    player.TapPanel(kLand);
    EXPECT_TRUE(player.Sees("Window/InfoWin"));
}

TEST(Camera, KeepsTheIslandInTheMiddleClearOfTheTopButtonsFromEverySideInBothViews) {
    // The island's middle, at about half its height, and the corners of the big tree's soil, on the island.
    const Vec3 middle{0, 1.25f, 0};
    const std::vector<Vec3> corners{{-1.5f, 0, -1.5f}, {1.5f, 0, -1.5f}, {1.5f, 0, 1.5f}, {-1.5f, 0, 1.5f}};
    constexpr float kNearMiddle = 4;  // pixels
    for (const Vec2 screen : {Vec2{1280, 720}, Vec2{1024, 768}, Vec2{2520, 1080}}) {
        const auto setScreen = [screen](HeadlessPlatform& machine) { machine.Display().size = screen; };
        Player player{IslandAfterTutorial(), {.machine = setScreen}};
        // Screen y grows upwards, so the smallest y of the button's box is its lower edge, and the
        // soil must stay beneath it.
        const float topButtons = Canvas::ScreenBox(player.Find(kButtons + "SwViewBtn")).min.y;
        for (const char* view : {"normal", "from above"}) {
            for (const float heading : {0.f, 90.f, 180.f, 270.f}) {
                SCOPED_TRACE(fmt::format("{}x{} {} turned {}", screen.x, screen.y, view, heading));
                const Node& island = Tf::Ins().Obj();
                // Set directly instead of through the button, which gives exact quarter turns; the
                // short wait lets a frame pass.
                island.SetLocalRotation(FromEuler({0, heading, 0}));
                player.Wait(0.1);
                EXPECT_LT(glm::distance(player.OnScreen(middle), screen / 2.f), kNearMiddle);
                for (const Vec3 corner : corners) {
                    // The corners turn with the island and need its matrix. The middle lies on the
                    // turning axis and can be used as it is.
                    EXPECT_LT(player.OnScreen(TransformPoint(island.WorldMatrix(), corner)).y, topButtons);
                }
            }
            // Switches to the view that the next label names, so the order of the labels must
            // match the button's. After the second pass it switches back.
            player.Tap(kButtons + "SwViewBtn");
            player.Wait(1.1);
        }
    }
}

TEST(Weather, FollowsTheServersWeekdayChristmasAndTheFirstPlays) {
    // The date goes to the machine and, where there is a server, to the server as well. Without
    // one the weekday reads as a dash.
    struct Case {
        DateTime date;
        bool hasServer;
        int earlierPlays;
        Wt::Types weather;
        std::string tune, weekday;
    };
    using enum Wt::Types;
    // clang-format off
    const std::vector<Case> cases{
        {{2024,  6,  2}, true,  2, Sunny, "Sun", "Su."},
        {{2024,  6,  5}, true,  2, Snow,  "Wed", "We."},
        {{2024,  6,  7}, true,  2, Rain,  "Fri", "Fr."},
        {{2024,  6,  2}, true,  1, Rain,  "Mon", "Su."},
        {{2024,  6,  2}, false, 2, Rain,  "Mon", "-"},
        {{2024, 12, 24}, false, 0, Snow,  "Wed", "-"},
    };
    // clang-format on
    for (const Case& expected : cases) {
        SCOPED_TRACE(expected.date.ToIso());
        const auto setDate = [&](HeadlessPlatform& machine) { machine.Clock().now = expected.date; };
        Player player{
            IslandAfterTutorial().With([&](SaveTables& save) { save.Il.PlayCnt = expected.earlierPlays; }),
            {.machine = setDate, .pressesStart = false}};
        if (expected.hasServer) TmMng::Ins().InitNet(expected.date);
        // Must come after the server's date has been set, because the choice depends on it.
        Wt::Ins().UpdateWeather();

        RecordedAudio& audio = player.Host().Audio();
        EXPECT_EQ(Tf::Ins().WtRain().IsShown(), expected.weather == Rain);
        EXPECT_EQ(Tf::Ins().WtSnow().IsShown(), expected.weather == Snow);
        EXPECT_EQ(audio.On(AudioBus::Music).playing, "Au/Bgm" + expected.tune);
        // Ambient sound belongs to rain alone: the bus must be silent exactly when it does not
        // rain.
        EXPECT_EQ(audio.On(AudioBus::Ambient).playing.empty(), expected.weather != Rain);
        EXPECT_EQ(std::ranges::count(audio.played, "Au/Bgm" + expected.tune), 1)
            << "a tune is not started over";
        EXPECT_EQ(Wt::Ins().DowString(), expected.weekday);
        // Compares two truth values, so the June cases also demand that the ordinary tree is
        // standing. The month decides, with or without a server.
        EXPECT_EQ(Vm::Ins().GetPnlBl(Grid::kBigTreeAnchor).Name() == "Tr_BigTreeXmas",
                  expected.date.Month() == 12);
    }
}

TEST(Light, ChangesAtTheFullHourAndAfterAPause) {
    const auto beforeNight = [](HeadlessPlatform& machine) {
        machine.Clock().now = DateTime{2024, 6, 3, 18, 59} + 50ms;
    };
    Player player{IslandAfterTutorial(), {.machine = beforeNight}};
    const auto intensity = [&] { return player.GetWorld().Live<Light>().First()->intensity; };
    EXPECT_EQ(intensity(), 2);
    // Changing the weather is followed by an explicit update of the light, after which the
    // intensity goes from 2 to 3.
    Wt::Ins().Set(Wt::Types::Sunny);
    Wt::Ins().UpdateLight();
    EXPECT_EQ(intensity(), 3);

    // The title has already used some seconds of the last minute before 19:00, so these 52 carry
    // the clock past the hour.
    player.Wait(52);
    EXPECT_EQ(intensity(), 0);
    EXPECT_EQ(player.GetWorld().Live<Sky>().First()->Owner().Name(), "Night");

    // Nine hours from just after 19:00 lead to just after 04:00. The second that follows lets the
    // running game notice the jump.
    player.LookAway(9h);
    player.Wait(1);
    EXPECT_EQ(player.GetWorld().Live<Sky>().First()->Owner().Name(), "Morning");
}

TEST(Sharing, HidesTheHudForThePictureAndBringsItBackWhateverHappens) {
    Player player{IslandAfterTutorial()};
    HeadlessPlatform& machine = player.Host();
    // Everything works, then opening the file fails, then the capture itself fails.
    for (const auto& [canCapture, canOpen] : {std::pair{true, true}, {true, false}, {false, true}}) {
        machine.Display().canCapture = canCapture;
        machine.System().canOpen = canOpen;
        player.Tap(kButtons + "CmrBtn");
        // At 0.4 seconds the HUD is still hidden, and by 0.6 it must be back in all three cases.
        player.Wait(0.4);
        EXPECT_FALSE(player.Sees("Top"));
        player.Wait(0.2);
        EXPECT_TRUE(player.CanTap(kButtons + "CmrBtn"));
    }
    // Equal lists mean that each picture was handed on once, in order, and that nothing else was.
    EXPECT_EQ(machine.System().openedFiles, machine.Display().captures);
    // Throws if no picture was taken, so two empty lists cannot satisfy the test.
    EXPECT_THAT(machine.Display().captures.at(0).filename(),
                testing::MatchesRegex("Quillmere_SS[0-9]{14}\\.jpg"));
    EXPECT_THAT(machine.System().clipboard, testing::EndsWith(std::string{Def::URL_GOOGLE_PLAY}));
}

TEST(Sharing, ADialogThatArrivesWhileTheHudIsHiddenCanBeAnsweredAfterwards) {
    Player player{IslandAfterTutorial().WithLevel(9)};
    player.Tap(kButtons + "CmrBtn");
    // Adds exactly the energy missing for level 10, so the level dialog arrives while the HUD is
    // still hidden.
    IlMng::Ins().AddEnergy(IlMng::Ins().AnotherEnergy());
    player.Wait(0.6);
    EXPECT_THAT(player.Message(), testing::HasSubstr("10"));
    player.Ok();
    // The button can be tapped just if the HUD has returned and the dialog no longer covers it.
    EXPECT_TRUE(player.CanTap(kButtons + "CmrBtn"));
}

}  // namespace
}  // namespace qm
