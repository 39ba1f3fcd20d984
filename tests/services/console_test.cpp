/*
 * Drives the in-game log console as a player would, by taps and drags at fixed points, and reads
 * the outcome from its list of logs or from the clipboard. The fixture loads the console, lets it
 * start and opens its window, so each test begins with the window at its first position. Input
 * takes effect in the frames that follow it, which is why the helpers run some after each event.
 */
#include "services/console/console.hpp"

#include <thread>

#include <fmt/core.h>
#include <gmock/gmock.h>

#include "foundation/resources.hpp"
#include "services/service_components.hpp"
#include "support/headless_run.hpp"

namespace qm {
namespace {

using testing::HasSubstr;
using testing::StartsWith;
using Phase = PointerEvent::Phase;

// GUI points, with the window where it first appears.
constexpr Vec2 kSwitch{50, 50};
constexpr Vec2 kTitle{640, 220};
constexpr Vec2 kErrorFilter{745, 257};
constexpr Vec2 kTopOfList{600, 278};
constexpr Vec2 kEndOfList{600, 338};
constexpr Vec2 kExport{640, 468};
constexpr Vec2 kClear{540, 491};
constexpr Vec2 kClose{740, 491};

class Console : public testing::Test {
protected:
    Console() {
        Log::SetEnabled(true);
        RegisterServiceComponents(run.GetWorld().GetAssets());
        console = run.GetWorld().Instantiate(Rs::Ld("Console")).Get<GUIConsole>();
        run.Frames(2);
        Tap(kSwitch);
    }

    // GUI points count down from the top and pointer events up from the bottom, so the title at
    // 220 is tapped at 500. This holds for a screen 720 high.
    static Vec2 OnScreen(Vec2 point) { return {point.x, 720 - point.y}; }
    void Tap(Vec2 point) {
        run.Host().Events().Tap(OnScreen(point));
        run.Frames(3);
    }
    void Drag(Vec2 from, Vec2 to) {
        for (const auto& [phase, point] :
             {std::pair{Phase::Down, from}, {Phase::Move, to}, {Phase::Up, to}}) {
            run.Host().Events().Push(PointerEvent{phase, OnScreen(point)});
            run.Frames(2);
        }
    }
    void Fill(int count) {
        for (int i = 0; i < count; ++i) console->AddLog({"line " + std::to_string(i)});
        run.Frames(3);
    }
    // Returns whatever the clipboard holds, so if no row is hit the result is the text of an
    // earlier export.
    std::string Export(Vec2 row) {
        Tap(row);
        Tap(kExport);
        return run.Host().System().clipboard;
    }

    HeadlessRun run;
    Ref<GUIConsole> console;
};

TEST_F(Console, KeepsTheNewestMessagesWhileItIsEnabled) {
    Fill(999);
    Log::Write("newest");
    console->SetEnabled(false);
    Log::Write("unheard");

    EXPECT_EQ(console->Logs().size(), 999U);
    EXPECT_EQ(console->Logs().front().condition, "line 1");
    EXPECT_EQ(console->Logs().back().condition, "newest");
    EXPECT_THAT(console->Logs().back().stackTrace, HasSubstr("services-tests"));
}

TEST_F(Console, ListsWhatOtherThreadsLogWhileItDraws) {
    constexpr int kThreads = 4;
    constexpr int kLines = 1500;
    std::vector<std::jthread> writers;
    for (int thread = 0; thread < kThreads; ++thread) {
        writers.emplace_back([thread] {
            for (int line = 0; line < kLines; ++line) Log::Write(fmt::format("{} {}", thread, line));
        });
    }
    // Each thread's lines come in their order, whole; the list is drawn and read meanwhile.
    std::array<int, kThreads> last{};
    last.fill(-1);
    const auto check = [&] {
        std::array<int, kThreads> seen{};
        seen.fill(-1);
        for (const LogData& log : console->Logs()) {
            int thread = 0;
            int line = 0;
            ASSERT_EQ(std::sscanf(log.condition.c_str(), "%d %d", &thread, &line), 2) << log.condition;
            // Gaps are allowed, because the oldest lines drop out of the list, but a thread's
            // numbers must rise.
            ASSERT_TRUE(thread >= 0 && thread < kThreads && line > seen.at(thread)) << log.condition;
            seen.at(thread) = line;
        }
        for (int thread = 0; thread < kThreads; ++thread)
            last.at(thread) = std::max(last.at(thread), seen.at(thread));
    };
    // A failed ASSERT in check leaves only the lambda, so without HasFailure a broken line could
    // keep this loop going.
    while (std::ranges::any_of(last, [](int line) { return line < kLines - 1; }) && !HasFailure()) {
        run.Frames();
        check();
    }
    // Destroying a jthread joins it, so the 6000 lines are all written before the count.
    writers.clear();
    EXPECT_EQ(console->Logs().size(), 999U);
}

TEST_F(Console, FiltersExportsClearsAndCloses) {
    for (const float y : {50.f, 150.f, 350.f}) Tap({1230, y});
    // Rows are 35 points apart, so this is the second one.
    EXPECT_THAT(Export(kTopOfList + Vec2{0, 35}), StartsWith("Type:Warning \nCondition:Log:1 \nStackTrace:"));
    Tap(kErrorFilter);
    EXPECT_THAT(Export(kTopOfList), StartsWith("Type:Exception"));

    Tap(kClear);
    // Emptied so that the text of the last export cannot pass for a new one.
    run.Host().System().clipboard.clear();
    EXPECT_EQ(Export(kTopOfList), "");
    EXPECT_TRUE(console->Logs().empty());
    Tap(kClose);
    EXPECT_FALSE(console->isShow);
}

TEST_F(Console, FollowsNewMessagesOnlyFromTheEndOfTheList) {
    Fill(10);
    EXPECT_THAT(Export(kEndOfList), HasSubstr("line 9"));
    Drag(kTopOfList, kEndOfList);
    Fill(1);
    EXPECT_THAT(Export(kEndOfList), HasSubstr("line 7"));

    for (int i = 0; i < 2; ++i) Drag(kEndOfList, kTopOfList);
    Fill(5);
    EXPECT_THAT(Export(kEndOfList), HasSubstr("line 4"));
}

TEST_F(Console, MovesByItsTitleTakesOnlyItsOwnTapsAndShrinksToTheScreen) {
    Drag(kTitle, kTitle + Vec2{-300, 100});
    // The window started centred at (640, 360) and moved by the same (-300, 100) as the pointer.
    EXPECT_EQ(console->ConsoleRect().Centre(), Vec2(340, 460));
    EXPECT_TRUE(run.GetWorld().GetInput().Pick(OnScreen({340, 460})));
    EXPECT_FALSE(run.GetWorld().GetInput().Pick(OnScreen(kTitle)));

    run.Host().Display().size = {320, 240};
    run.Frames();
    EXPECT_EQ(console->ConsoleRect().Size(), Vec2(320, 240));
}

}  // namespace
}  // namespace qm
