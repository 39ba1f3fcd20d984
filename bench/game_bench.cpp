/*
 * Measures the game in two ways. Drawing and logic run in this process, where a Player drives the
 * game and single frames are timed. Launching, idling and the bare renderer need a process of
 * their own: RunSelf starts this program again with a hidden option, and LaunchToTitle,
 * IdleOnTitle or DrawFloor answers there. The two sides meet in one line on standard output, which
 * is the signal for the launch and the figure for the others, so it must be the first thing the
 * child writes there.
 */
#include "game_bench.hpp"

#include <algorithm>
#include <array>
#include <chrono>
#include <iostream>
#include <sstream>

#include <SDL.h>
#include <fmt/core.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "app/game_master.hpp"
#include "engine/platform/desktop/desktop_platform.hpp"
#include "engine/scene/camera.hpp"
#include "floor_bench.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "support/player.hpp"

namespace qm::bench {
namespace {

constexpr int kBirds = 8;
constexpr int kLaunches = 5;
constexpr std::chrono::seconds kIdleSettling{3};
constexpr std::chrono::seconds kIdleSpan{20};

double Milliseconds(const Action& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>{std::chrono::steady_clock::now() - start}.count();
}

/// In ascending order.
std::vector<double> Repeat(int count, const std::function<double()>& measure) {
    std::vector<double> times(count);
    // Calls measure once an element, in order, so it may keep state between calls, as the panning
    // in MeasureDrawing does.
    std::ranges::generate(times, measure);
    std::ranges::sort(times);
    return times;
}

std::vector<double> TimeFrames(Player& player, int count) {
    return Repeat(count, [&] { return Milliseconds([&] { player.Frames(); }); });
}

// Needs a sorted list that is not empty. Of an even count it takes the upper middle: index 75 of
// 150.
double Median(const std::vector<double>& sorted) {
    return sorted[sorted.size() / 2];
}

/// At the highest level, so that no level-up dialog comes between the player and the island.
SavedIsland Island(int reach) {
    return FullIsland(reach).WithLevel(Def::IL_MAX_LV).With([](SaveTables& save) {
        save.Il.IsOpenReviewMsg = true;
    });
}

// The waits add up to two seconds more than the longest balloon time. The birds come late, 12
// seconds before the end.
void BringEverythingIntoView(Player& player) {
    for (int i = 0; i < 5; ++i) player.Send(PinchEvent{0.5f});
    player.Wait(Def::BALLOON_TIME.Max - 10);
    for (int i = 0; i < kBirds; ++i) Ugui::Gc<Gm>("MonoObj")->GetBirds().Bird(BirdTypes::Energy);
    player.Wait(12);
}

/// Starts this program again with `options`, and returns how long it took to write its first line and what
/// it wrote.
std::pair<double, std::string> RunSelf(const std::vector<std::string>& options) {
    std::array<int, 2> ends{};
    if (pipe(ends.data()) != 0) throw std::runtime_error{"Cannot make a pipe"};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    std::vector<std::string> words{"/proc/self/exe"};
    words.insert(words.end(), options.begin(), options.end());
    // One longer than the words, for the null that ends an argument list. The pointers lead into
    // words, which must not change from here on.
    std::vector<char*> arguments(words.size() + 1, nullptr);
    std::ranges::transform(words, arguments.begin(), [](std::string& word) { return word.data(); });

    pid_t child = 0;
    std::string line;
    bool sawLine = false;
    const double time = Milliseconds([&] {
        const int error = posix_spawn(&child, arguments[0], &actions, nullptr, arguments.data(), environ);
        // The parent gives up its write end, or the read would never see the end of the pipe if
        // the child died without a line.
        close(ends[1]);
        for (char letter = 0; error == 0 && read(ends[0], &letter, 1) == 1;) {
            if (letter == '\n') {
                sawLine = true;
                break;
            }
            line += letter;
        }
    });
    int status = 0;
    // After the timing, so that the child's shutdown does not count. Waiting also adds the child
    // to what PeakMegabytes sees.
    if (child > 0) waitpid(child, &status, 0);
    close(ends[0]);
    posix_spawn_file_actions_destroy(&actions);
    if (!sawLine || !WIFEXITED(status) || WEXITSTATUS(status) != EXIT_SUCCESS) {
        throw std::runtime_error{"The launched game did not reach its title"};
    }
    return {time, line};
}

// The machine only writes the save and is gone on return, before a launched game reads the folder.
void SaveFullIsland(const TempFolder& folder) {
    HeadlessPlatform machine{folder.Path()};
    Island(14).WriteTo(machine);
}

/// The game as it is played, up to the title's first frame.
void RunToTitle(Engine& engine) {
    engine.LoopUntil([&engine] { return static_cast<bool>(engine.GetWorld().Find("TtlWin")); });
}

void RunFor(Engine& engine, std::chrono::steady_clock::duration span) {
    const auto end = std::chrono::steady_clock::now() + span;
    engine.LoopUntil([end] { return std::chrono::steady_clock::now() >= end; });
}

/// As the window system reports it.
void TellFocus(bool isFocused) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    // Needs a game's window open with its GL context current on this thread.
    event.window.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
    event.window.event = isFocused ? SDL_WINDOWEVENT_FOCUS_GAINED : SDL_WINDOWEVENT_FOCUS_LOST;
    // This only queues the event; the loop has to run before the game hears of it.
    if (SDL_PushEvent(&event) < 0) throw std::runtime_error{SDL_GetError()};
}

// User and system time of all threads since the process began, so a span is the difference of two
// calls.
double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return time.tv_sec + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// After a few frames drawn as the player sees them, so that what stands still is drawn as it is at rest.
void ScreenshotAtRest(Player& player, const std::filesystem::path& file) {
    constexpr int kFrames = 24;
    player.Host().Display().isDrawing = true;
    player.Frames(kFrames);
    player.Screenshot(file);
    player.Host().Display().isDrawing = false;
}

}  // namespace

DrawingFigures MeasureDrawing(int reach) {
    // Declared before the player, whose machine keeps a plain pointer to it and so must go first.
    GlDisplay display;
    const auto useDisplay = [&display](HeadlessPlatform& machine) {
        machine.Display().real = &display;
        // Off for now, so the long wait for the balloons is not drawn.
        machine.Display().isDrawing = false;
    };
    Player player{Island(reach), {.machine = useDisplay}};
    BringEverythingIntoView(player);

    player.Host().Display().isDrawing = true;
    player.Frames(10);  // The driver compiles its shaders.
    const double still = Median(TimeFrames(player, 150));
    // A pixel back and forth, which keeps the heading and so what is put together, but moves the view.
    float step = 1;
    const double median = Median(Repeat(150, [&] {
        step = -step;
        // Sent outside the timed work: only the frame that follows counts.
        player.Send(PanEvent{{step, 0}});
        return Milliseconds([&] { player.Frames(); });
    }));
    // Taken from the last panned frame, so that the floor gets the same triangles and view.
    const int triangles = display.LastFrame().triangles;
    const Mat4 viewProjection = player.GetWorld().Live<Camera>().First()->ViewProjection();

    // In a process of its own, so that its buffers do not add to the game's memory.
    std::vector<std::string> options{"--floor", std::to_string(triangles)};
    // Column by column, as DrawFloor reads them back: the value at index 6 is column 1, row 2.
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 4; ++row) options.push_back(fmt::format("{}", viewProjection[column][row]));
    }
    return {median, still, triangles, display.LastFrame().drawCalls, std::stod(RunSelf(options).second)};
}

LogicFigures MeasureLogic() {
    Player player{Island(14)};
    BringEverythingIntoView(player);
    // Timed by itself, since this one tap may be slower than any frame after it; the worst figure
    // takes the larger.
    const double tap = Milliseconds([&] { player.Tap("Top/CmrList/Open/BtnList/GetAllBalloonBtn"); });
    // Thirty seconds of play: 1,800 frames at a rate of 60.
    const std::vector<double> times = TimeFrames(player, 30 * player.GetEngine().FrameRate());
    return {Median(times), std::max(tap, times.back())};
}

double MeasureLaunchMilliseconds() {
    const TempFolder folder;
    SaveFullIsland(folder);
    return Median(Repeat(kLaunches, [&] { return RunSelf({"--launch", folder.Path()}).first; }));
}

void DrawFloor(const std::vector<double>& triangleCountAndView) {
    if (triangleCountAndView.size() != 17) throw std::runtime_error{"--floor takes 17 numbers"};
    Mat4 viewProjection{1};
    for (int i = 0; i < 16; ++i)
        viewProjection[i / 4][i % 4] = static_cast<float>(triangleCountAndView[i + 1]);
    GlDisplay display;
    std::cout << MeasureFloorMilliseconds(display, viewProjection, static_cast<int>(triangleCountAndView[0]))
              << std::endl;
}

void LaunchToTitle(const std::filesystem::path& dataFolder) {
    // Port 1 refuses at once, as a machine with no server does.
    const std::string nowhere = "http://127.0.0.1:1/";
    DesktopPlatform platform{dataFolder, DefaultAssetFolder()};
    Game game{platform, {nowhere, nowhere}};
    RunToTitle(game.GetEngine());
    // The flush matters: output to a pipe is buffered, and without it the line would come only at
    // exit and the shutdown would count as launching.
    std::cout << std::endl;
}

double MeasureIdleCores(bool isFocused) {
    const TempFolder folder;
    SaveFullIsland(folder);
    std::vector<std::string> options{"--idle", folder.Path()};
    if (!isFocused) options.emplace_back("--unfocused");
    const std::string figure = RunSelf(options).second;
    double cores = 0;
    if (!(std::istringstream{figure} >> cores)) throw std::runtime_error{"The idle game wrote " + figure};
    return cores;
}

void IdleOnTitle(const std::filesystem::path& dataFolder, bool isFocused) {
    const std::string nowhere = "http://127.0.0.1:1/";
    DesktopPlatform platform{dataFolder, DefaultAssetFolder()};
    Game game{platform, {nowhere, nowhere}};
    Engine& engine = game.GetEngine();
    RunToTitle(engine);
    // Whatever the window system said about the focus is heard first, then the bench has the last word.
    RunFor(engine, kIdleSettling);
    TellFocus(isFocused);
    // Lets the game take in the change before the measured span begins.
    RunFor(engine, kIdleSettling);

    const double processorStart = ProcessorSeconds();
    const auto start = std::chrono::steady_clock::now();
    RunFor(engine, kIdleSpan);
    const double wall = std::chrono::duration<double>{std::chrono::steady_clock::now() - start}.count();
    // Divided by the measured time, as the loop may overrun its span: 5 processor seconds in 20
    // give 0.25, and busy threads can take it above 1.
    std::cout << (ProcessorSeconds() - processorStart) / wall << std::endl;
}

void DrawPictures(const std::filesystem::path& folder) {
    constexpr double kTitleOpeningSeconds = 8;
    constexpr double kFourHours = 4 * 60 * 60;
    std::filesystem::create_directories(folder);
    GlDisplay display;
    const auto useDisplay = [&display](HeadlessPlatform& machine) {
        machine.Display().real = &display;
        machine.Display().isDrawing = false;
    };
    for (const auto& [language, name] : {std::pair{LngTypes::En, "en"}, std::pair{LngTypes::Jp, "ja"}}) {
        Player player{Island(14).WithLanguage(language), {.machine = useDisplay, .pressesStart = false}};
        player.Wait(kTitleOpeningSeconds);
        ScreenshotAtRest(player, folder / fmt::format("title-{}.png", name));
    }
    Player player{Island(14), {.machine = useDisplay}};
    player.Wait(kFourHours);
    ScreenshotAtRest(player, folder / "island-four-hours.png");
}

double PeakMegabytes() {
    long kilobytes = 0;
    // The larger of the two, not their sum; the children's figure is that of the largest one
    // waited for. Linux gives kilobytes: 524,288 make 512.
    for (const auto who : {RUSAGE_SELF, RUSAGE_CHILDREN}) {
        rusage usage{};
        getrusage(who, &usage);
        kilobytes = std::max(kilobytes, usage.ru_maxrss);
    }
    return kilobytes / 1024.0;
}

}  // namespace qm::bench
