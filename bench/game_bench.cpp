#include "game_bench.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game_master.hpp"
#include "engine/platform/desktop/desktop_platform.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "support/player.hpp"

namespace qm::bench {
namespace {

constexpr int kBirds = 8;
constexpr int kLaunches = 5;

double Milliseconds(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

/// In ascending order.
std::vector<double> Repeat(int count, const std::function<double()>& measure) {
    std::vector<double> times(count);
    std::ranges::generate(times, measure);
    std::ranges::sort(times);
    return times;
}

std::vector<double> TimeFrames(Player& player, int count) {
    return Repeat(count, [&] { return Milliseconds([&] { player.Frames(); }); });
}

double Median(const std::vector<double>& sorted) {
    return sorted[sorted.size() / 2];
}

/// At the highest level, so that no level-up dialog comes between the player and the island.
SavedIsland Island(int reach) {
    return FullIsland(reach).WithLevel(Def::IL_MAX_LV).With([](SaveTables& save) {
        save.Il.IsOpenReviewMsg = true;
    });
}

void BringEverythingIntoView(Player& player) {
    for (int i = 0; i < 5; ++i) player.Send(PinchEvent{0.5f});
    player.Wait(Def::BALLOON_TIME.Max - 10);
    for (int i = 0; i < kBirds; ++i) Ugui::Gc<Gm>("MonoObj")->GetBirds().Bird(BirdTypes::Energy);
    player.Wait(12);
}

double TimeLaunch(const std::filesystem::path& dataFolder) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error{"Cannot make a pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::array<std::string, 3> words{"/proc/self/exe", "--launch", dataFolder};
    const std::array<char*, 4> arguments{words[0].data(), words[1].data(), words[2].data(), nullptr};

    pid_t child = 0;
    char signal = 0;
    bool sawTitle = false;
    const double time = Milliseconds([&] {
        const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
        close(ends[1]);
        sawTitle = error == 0 && read(ends[0], &signal, 1) == 1;
    });
    if (child > 0) waitpid(child, nullptr, 0);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!sawTitle) throw std::runtime_error{"The launched game did not reach its title"};
    return time;
}

}  // namespace

DrawingFigures MeasureDrawing(int reach) {
    GlDisplay display;
    const auto useDisplay = [&display](HeadlessPlatform& machine) {
        machine.Display().real = &display;
        machine.Display().isDrawing = false;
    };
    Player player{Island(reach), {.machine = useDisplay}};
    BringEverythingIntoView(player);

    player.Host().Display().isDrawing = true;
    player.Frames(10);  // The driver compiles its shaders.
    const double median = Median(TimeFrames(player, 150));
    return {median, display.LastFrame().triangles, display.LastFrame().drawCalls};
}

LogicFigures MeasureLogic() {
    Player player{Island(14)};
    BringEverythingIntoView(player);
    const double tap = Milliseconds([&] { player.Tap("Top/CmrList/Open/BtnList/GetAllBalloonBtn"); });
    const std::vector<double> times = TimeFrames(player, 30 * player.GetEngine().FrameRate());
    return {Median(times), std::max(tap, times.back())};
}

double MeasureLaunchMilliseconds() {
    const TempFolder folder;
    {
        HeadlessPlatform machine{folder.Path()};
        Island(14).WriteTo(machine);
    }
    return Median(Repeat(kLaunches, [&] { return TimeLaunch(folder.Path()); }));
}

void LaunchToTitle(const std::filesystem::path& dataFolder) {
    // Port 1 refuses at once, as a machine with no server does.
    const std::string nowhere = "http://127.0.0.1:1/";
    DesktopPlatform platform{dataFolder, DefaultAssetFolder()};
    Game game{platform, {nowhere, nowhere}};
    Engine& engine = game.GetEngine();
    engine.LoopUntil([&engine] { return static_cast<bool>(engine.GetWorld().Find("TtlWin")); });
    std::cout << std::endl;
}

double PeakMegabytes() {
    long kilobytes = 0;
    for (const auto who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        kilobytes = std::max(kilobytes, usage.ru_maxrss);
    }
    return kilobytes / 1024.0;
}

}  // namespace qm::bench
