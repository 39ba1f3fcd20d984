#include <fstream>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "build_settings.hpp"
#include "engine/widgets/canvas.hpp"
#include "foundation/save_store.hpp"
#include "model/save/save_keys.hpp"
#include "support/committed_save.hpp"
#include "support/game_faults.hpp"
#include "support/headless_run.hpp"
#include "support/player.hpp"
#include "support/shell_process.hpp"
#include "support/virtual_display.hpp"

namespace qm {
namespace {

using testing::HasSubstr;

/// Nothing listens on this port.
constexpr std::string_view kOffline = "--server http://127.0.0.1:1/ --fallback-server http://127.0.0.1:1/";
constexpr int kPlot = PanelAt(2, 0);
constexpr int kTreeInTheBag = 11;
/// Longer than any window's opening or the camera's move into the layout view.
constexpr const char* kSettle = " sleep 1.5";
constexpr auto kLongestWait = std::chrono::seconds{90};

/// The real `quillmere`, on a data folder of its own.
class Program : public testing::Test {
protected:
    [[nodiscard]] ShellProcess Start(std::string_view arguments = kOffline) const {
        return ShellProcess{
            fmt::format("'{}' --data-dir '{}' {}", QUILLMERE_PROGRAM, data.Path().string(), arguments)};
    }

    void Save(const SavedIsland& island) const {
        HeadlessPlatform machine{data.Path()};
        island.WriteTo(machine);
    }

    /// Gives up when the game has ended, or when the save has not come to it in a minute and a half.
    void AwaitInSave(ShellProcess& game, const std::function<bool(const SaveTables&)>& condition) const {
        HeadlessRun run;
        const auto deadline = std::chrono::steady_clock::now() + kLongestWait;
        for (CommittedSave save{data.Path()}; !condition(save.Tables()); save.Refresh()) {
            if (game.HasEnded()) throw std::runtime_error{"The game has ended: " + game.ReadAll()};
            if (std::chrono::steady_clock::now() > deadline)
                throw std::runtime_error{"The save never showed what the clicks should have done"};
            std::this_thread::sleep_for(std::chrono::milliseconds{50});
        }
    }

    TempFolder data;
};

/// The clicks that plant the tree, as xdotool's arguments, from a rehearsal on a headless machine.
struct Rehearsal {
    explicit Rehearsal(const SavedIsland& island) {
        Player player{island, {.pressesStart = false}};
        const auto click = [&](Vec2 point) {
            const glm::ivec2 fromTopLeft{point.x, player.GetWorld().ScreenSize().y - point.y};
            return fmt::format(" mousemove {} {} click 1", fromTopLeft.x, fromTopLeft.y);
        };
        // Each click waits until the window it opened and the camera's move have settled, which on a
        // busy machine takes longer than xdotool's own pause.
        const auto tap = [&](const Node& control) {
            plant += click(Canvas::ScreenBox(control).Centre()) + kSettle;
            player.Tap(control);
        };
        player.WaitUntil([&] { return player.CanTap("Window/TtlWin/StartBtn"); });
        start = click(Canvas::ScreenBox(player.Find("Window/TtlWin/StartBtn")).Centre());
        player.PressStart();
        tap(player.Find("Top/BtnList/Open/LayoutBtn"));
        tap(player.Find("Window/LayoutWin/Bg/Tab/TrBtn"));
        tap(player.Find("Window/LayoutWin/Bg/Page").Children().front());
        plant += click(player.PanelOnScreen(kPlot));
        player.TapPanel(kPlot);
    }

    std::string start;
    std::string plant;
};

TEST_F(Program, PlantsATreeByMouseAndKeepsItWhenTerminated) {
    const SavedIsland island = IslandAfterTutorial().WithLand(kPlot);
    const Rehearsal clicks{island};
    Save(island);
    const VirtualDisplay display;
    ShellProcess game = Start();

    // The title's opening takes six seconds of play time, and the quit time is kept once the title has gone.
    AwaitInSave(game, [](const SaveTables& save) { return save.PlayTime > 6; });
    ASSERT_EQ(ShellProcess{"xdotool" + clicks.start}.Wait(), 0);
    AwaitInSave(game, [](const SaveTables& save) { return !save.QuitTime.Get(false).IsUnset(); });
    ASSERT_EQ(ShellProcess{"xdotool" + clicks.plant}.Wait(), 0);
    AwaitInSave(game, [](const SaveTables& save) { return save.PnlArray[kPlot].HasBl(); });

    ShellProcess second = Start();
    EXPECT_THAT(second.ReadAll(), HasSubstr("already running"));
    EXPECT_EQ(second.Wait(), EXIT_FAILURE);

    game.Signal(SIGTERM);
    const std::string output = game.ReadAll();
    EXPECT_EQ(game.Wait(), EXIT_SUCCESS) << output;
    const Player heir{{}, {.pressesStart = false, .dataFolder = data.Path()}};
    const CommittedSave save{data.Path()};
    EXPECT_EQ(save.Tables().PnlArray[kPlot].BlId, kTreeInTheBag);
    EXPECT_THAT(GameFaults(save.Tables()), testing::IsEmpty());
}

TEST_F(Program, WithoutADisplayTellsItsVersionButCannotPlay) {
    const EnvironmentVariable noX{"DISPLAY", nullptr};
    const EnvironmentVariable noWayland{"WAYLAND_DISPLAY", "none-such"};
    const EnvironmentVariable anyDriver{"SDL_VIDEODRIVER", nullptr};
    ShellProcess version = Start("--version");
    EXPECT_EQ(version.ReadLine(), build::kVersion);
    EXPECT_EQ(version.Wait(), EXIT_SUCCESS);

    ShellProcess game = Start();
    EXPECT_THAT(game.ReadAll(), HasSubstr("display"));
    EXPECT_EQ(game.Wait(), EXIT_FAILURE);
}

TEST_F(Program, NamesASaveThatItCannotReadAndFails) {
    const VirtualDisplay display;
    const auto file = data.Path() / "save.db";
    const auto expectFailure = [&](const std::string& reason) {
        ShellProcess game = Start();
        EXPECT_THAT(game.ReadAll(), testing::AllOf(HasSubstr(file.string()), HasSubstr(reason)));
        EXPECT_EQ(game.Wait(), EXIT_FAILURE);
    };

    Save(IslandAfterTutorial().With([](SaveTables&) { Sd::Set(SaveKeys::PanelKey(0), "{\"Id\":"); }));
    expectFailure("step 15");

    std::ofstream{file} << std::string(5000, 'x');
    expectFailure("not a database");
    EXPECT_EQ(file_size(file), 5000);
}

}  // namespace
}  // namespace qm
