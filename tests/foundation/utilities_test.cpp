/*
 * Covers the small helpers for time, chance, links, logging, lookup, conversion and numbering.
 * Tests that depend on time, seed or system services use the Utilities fixture, whose host has a
 * clock moved by hand and records opened addresses; the others call plain functions. Many cases
 * sit on a border, such as a rounding step, a zero weight or the first number that no longer fits.
 */
#include <map>
#include <set>

#include <gmock/gmock.h>

#include "foundation/calculation.hpp"
#include "foundation/device.hpp"
#include "foundation/format.hpp"
#include "foundation/random.hpp"
#include "foundation/resources.hpp"
#include "foundation/text_table.hpp"
#include "foundation/time_manager.hpp"
#include "foundation/version.hpp"
#include "support/headless_run.hpp"
#include "support/log_recorder.hpp"

namespace qm {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

QM_NAMED_ENUM(Word, Yes, No);

struct Utilities : testing::Test {
    HeadlessRun game;
    // Declared after game, as it refers to the clock inside that run's host.
    ManualClock& clock = game.Host().Clock();
};

TEST_F(Utilities, TheGameClockRunsOnLocalTimeUntilTheServerAnswers) {
    TmMng& time = TmMng::Ins();
    clock.deviceOffset = 8h;
    EXPECT_EQ(time.Now(), clock.now);
    EXPECT_TRUE(time.NetNow().IsUnset());

    const DateTime server = DateTime{2030, 1, 1, 12} + 500ms;
    // From here on the time is the server's plus the whole seconds since: 2.9 s count as 2, while
    // the server's own half second is kept.
    time.InitNet(server);
    clock.Advance(2900ms);
    EXPECT_EQ(time.Now(), server + 2s);
    // Differences are cut towards zero, so 1.5 s ahead gives 1 and 1.5 s ago gives -1, not -2.
    EXPECT_EQ(time.DiffNow(time.Now() + 1500ms), 1);
    EXPECT_EQ(time.DiffNow(time.Now() - 1500ms), -1);

    time.InitLocal();
    EXPECT_EQ(time.Now(), clock.now);
}

TEST_F(Utilities, DrawsReachBothBoundsAndFollowTheirWeights) {
    std::set<int> drawn;
    std::map<int, int> picks;
    // Zero weights stand at both ends and in the middle, where a wrong comparison in the draw
    // would let them through.
    const OrderedMap<int, int> weights{{10, 0}, {20, 1}, {30, 0}, {40, 3}, {50, 0}};
    for (int i = 0; i < 4000; ++i) {
        drawn.insert(Rnd::GetVal(-1, 1));
        ++picks[Rnd::GetVal(weights)];
        ASSERT_NEAR(Rnd::GetVal(2.f, 3.f), 2.5f, 0.5f);
    }
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_THAT(picks, ElementsAre(testing::Key(20), testing::Key(40)));
    // Weight 1 of 4 gives 1000 of 4000 draws with a standard deviation of about 27, so a margin of
    // 120 hardly fails by chance.
    EXPECT_NEAR(picks[20], 1000, 120);
    EXPECT_THROW(std::ignore = Rnd::GetIndex(std::vector{0, 0}), std::invalid_argument);
}

TEST_F(Utilities, TheSeedRepeatsTheLuckButNeverAPlayersIdentity) {
    const auto launch = [&] {
        // The seed is set before the relaunch, as the new run takes it up at its start.
        game.Host().seed = 7;
        game.Relaunch();
        return std::pair{Rnd::GetVal(0, 1'000'000), Rnd::GetStringAlphanumeric(11)};
    };
    const auto first = launch();
    const auto second = launch();
    EXPECT_EQ(first.first, second.first);
    // The alphanumeric string must not come from the seeded generator, or two players with one
    // seed would share it.
    EXPECT_NE(first.second, second.second);
    EXPECT_THAT(first.second, testing::MatchesRegex("[0-9A-Z]{11}"));
}

TEST_F(Utilities, AMailLinkEscapesAllButTheAddress) {
    // The letter becomes its three UTF-8 bytes, a space %20 and a plus %2B, while the @ of the
    // address stays.
    Ut::OpenMail("help@example.com", "島 error", "a&b\n+");
    EXPECT_THAT(game.Host().System().openedUrls,
                ElementsAre("mailto:help@example.com?subject=%E5%B3%B6%20error&body=a%26b%0A%2B"));
}

TEST_F(Utilities, StopwatchesReportToTheLogUnlessItIsOff) {
    const LogRecorder log;
    Ut::SwStart("load");
    clock.Advance(12'900us);
    // The second start logs that the watch is running and leaves it alone; a restart would make
    // the stop report 0 ms. The 12.9 ms are cut to 12.
    Ut::SwStart("load");
    Ut::SwStop("load");
    Ut::SwStop("load");
    // With the log off, the last stop adds no line, though the same call before it did.
    Ut::SetDebugLog(false);
    Ut::SwStop("load");
    EXPECT_THAT(log.lines, ElementsAre("[load]は計測中です", "[load]:12ms", "[load]は計測されていません。"));
}

TEST_F(Utilities, AMissingTemplateFailsOnlyWhereItIsUsed) {
    // Ld does not throw for an absent file; the error is kept back until Inst needs the template
    // and then names its path.
    const Prefab missing = Rs::Ld("NoSuchFolder/Thing");
    EXPECT_THAT([&] { Ic::Ins().Inst(missing); },
                testing::ThrowsMessage<AssetError>(testing::HasSubstr("Prfb/NoSuchFolder/Thing")));
}

TEST(Lc, AFailedLookupIsEmptyAndLogged) {
    const LogRecorder log;
    const Lc<Word>::Dictionary english{{Word::Yes, "Yes"}};
    Lc<Word> table;
    EXPECT_EQ(table.Get(Word::Yes), "");
    table.SetDic(english);
    EXPECT_EQ(table.Get(Word::Yes), "Yes");
    EXPECT_EQ(table.Get(Word::No), "");
    // A number outside the enum has no name, so the log shows the 9 itself.
    EXPECT_EQ(table.Get(static_cast<Word>(9)), "");
    EXPECT_THAT(log.lines, ElementsAre("dicが初期化されていません", testing::EndsWith("\n[Key]:No"),
                                       testing::EndsWith("[Key]:9")));
}

TEST(Cvt, ReadsOnlyWholeDecimalNumbersThatFit) {
    // Spaces around the number and one sign are allowed; anything else gives 0 rather than an
    // error. 2147483648 is one more than an int holds, so it reads as 0 here but in full as a
    // long.
    const std::pair<const char*, int> cases[] = {{" 42 ", 42}, {"+7", 7},  {"-7", -7}, {"12a", 0},
                                                 {"", 0},      {"+-7", 0}, {"1.5", 0}, {"2147483648", 0}};
    for (const auto& [text, number] : cases) EXPECT_EQ(Cvt::Str2Int(text), number) << text;
    EXPECT_EQ(Cvt::Str2Long("2147483648"), 2'147'483'648);
    // Names and dates have no neutral value to fall back on: these throw, and a name must match in
    // case.
    EXPECT_THROW(std::ignore = Cvt::StrToEnum<Word>("yes"), std::invalid_argument);
    EXPECT_THROW(std::ignore = Cvt::Str2Date("soon"), std::invalid_argument);
}

TEST(Cvt, WritesNumbersAndTimes) {
    const std::pair<std::int64_t, const char*> cases[] = {
        {0, "0"}, {999, "999"}, {1000, "1,000"}, {-123'456, "-123,456"}, {1'234'567, "1,234,567"}};
    for (const auto& [number, text] : cases) EXPECT_EQ(Cvt::Long2CommaStr(number), text);
    EXPECT_EQ(Cvt::Long2TimeStr(59), "00:00:59");
    // 360,061 s are 100 h, 1 min and 1 s; the hours are not wrapped into days.
    EXPECT_EQ(Cvt::Long2TimeStr(360'061), "100:01:01");
    EXPECT_EQ(Cvt::Long2HHMMStr("{0}h {1}min", 3660), "1h 1min");
    // An inserted "{0}" is not expanded again, {0:00} pads 5 to two digits, and a surplus argument
    // is ignored.
    EXPECT_EQ(Format("{1}の{1} {0:00}", 5, "{0}", "unused"), "{0}の{0} 05");
}

TEST(Numbers, IdsFootprintsAndVersions) {
    // The smallest free number from 1 up is taken, so the gap at 3 is filled before 5 is used.
    EXPECT_EQ(Sc::GetNewId(std::vector{4, 2, 1}), 3);
    EXPECT_EQ(Sc::GetNewId({}), 1);
    EXPECT_THAT((std::vector{Calc::Jo(1, 2), Calc::Jo(4, 2), Calc::Jo(9, 2), Calc::Jo(16, 2)}),
                ElementsAre(0, 2, 3, 4));
    // Parts of a version count as numbers, not as text, so 1.12.2 ranks above 1.8.0.
    EXPECT_THAT(
        (std::vector{Ver::IntVer("1.7.0"), Ver::IntVer("1.8.0"), Ver::IntVer("1.12.2"), Ver::IntVer("")}),
        ElementsAre(18, 19, 26, 0));
}

}  // namespace
}  // namespace qm
