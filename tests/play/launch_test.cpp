/*
 * Follows the game from launch to quit on a headless machine: which server scripts it asks for,
 * how it ends when a step fails, and what the main loop pays. The tests supply the server's
 * answers, the assets and the passing of time, so requests and coins can be compared exactly. A
 * player launches the game when it is constructed, so the island, the machine and the assets must
 * be ready before that.
 */
#include <fstream>
#include <optional>
#include <sstream>

#include <gmock/gmock.h>

#include "foundation/save_store.hpp"
#include "model/data.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

using namespace std::chrono_literals;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The tree is the source of all the coins counted below: 2 every five seconds of play, and 1 for
// every ten seconds away.
SavedIsland CoinTree() {
    return IslandAfterTutorial().WithObject(PanelAt(0, -2), ObjId::Tr_Coin1);
}

/// A copy of the assets in which one scene file has lost a node.
class BrokenAssets {
public:
    BrokenAssets(const std::string& file, const std::string& name) {
        std::filesystem::copy(std::filesystem::canonical(DefaultAssetFolder()), Path(),
                              std::filesystem::copy_options::recursive);
        std::stringstream content;
        content << std::ifstream{Path() / file}.rdbuf();
        std::string text = content.str();
        // "name: " has six characters, so the addition goes right before the name: "name: Pnl"
        // becomes "name: LostPnl", and a search for Pnl finds nothing. Only the first match is
        // changed, and the name has to occur in the file.
        text.insert(text.find("name: " + name) + 6, "Lost");
        // The stream is a temporary, so the file is written out and closed at the end of this
        // statement, before a player loads it.
        std::ofstream{Path() / file} << text;
    }

    // The folder belongs to this object. The tests declare it before the player, so it is
    // destroyed after the player that reads from it.
    [[nodiscard]] const std::filesystem::path& Path() const { return folder_.Path(); }

private:
    TempFolder folder_;
};

TEST(Launch, UploadsOnlyWithServerTimeAfterTheTutorialAndGoesOnWhenTheyFail) {
    const auto scriptsAskedFor = [](const SavedIsland& island, bool tellsTime) {
        const auto answer = [=](HeadlessPlatform& machine) {
            machine.Http().script = [=](const HttpRequest& request) {
                // Only the time request ever succeeds. Both uploads get a failed reply, so seeing
                // the second one asked for proves that the launch went on after the first.
                const bool answers = tellsTime && request.url.ends_with("vget.php");
                return answers ? HttpReply{HttpReply::Outcome::Success, "#SUCCESS#1.12.2#2024-06-03 12:00:00"}
                               : HttpReply{};
            };
        };
        Player player{island, {.machine = answer}};
        std::vector<std::string> scripts;
        for (const HttpRequest& request : player.Host().Http().requests) {
            // Keeps what follows the last slash. Without a slash, rfind gives npos, and adding 1
            // wraps to 0, which keeps the whole address.
            scripts.push_back(request.url.substr(request.url.rfind('/') + 1));
        }
        return scripts;
    };
    EXPECT_THAT(scriptsAskedFor(CoinTree(), true), ElementsAre("vget.php", "dupdate.php", "backup_put.php"));
    // Without an answer the time is asked for a second time, and then no upload is tried.
    EXPECT_THAT(scriptsAskedFor(CoinTree(), false), ElementsAre("vget.php", "vget.php"));
    EXPECT_THAT(scriptsAskedFor(FirstLaunch(), true), ElementsAre("vget.php"));
}

TEST(Launch, ASaveThatCannotBeReadEndsTheGameWithAdviceAndStaysAsItWas) {
    Player player{IslandAfterTutorial()};
    Sd::Set(Data::SAVE_BOOK_DIC, std::string{"{broken"});
    player.Quit();
    // The second attempt must fail just like the first, which it would not if the first had
    // replaced the unreadable save.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { player.Launch(); },
                    testing::ThrowsMessage<std::runtime_error>(
                        AllOf(HasSubstr("step 7"), HasSubstr("/save.db"), HasSubstr("aside"))));
        player.Kill();
    }
}

TEST(Launch, AFailedStepIsReportedByNumberMailsQuitsAndSavesNothing) {
    const BrokenAssets assets{"Scenes/Parts/Island.yaml", "Pnl"};
    Player player{CoinTree(), {.pressesStart = false, .assets = assets.Path()}};
    const std::string playerNumber = Data::Ins().Il.GameId;
    EXPECT_THAT(player.Message(), AllOf(HasSubstr("Error NO:105"), HasSubstr(playerNumber)));
    // The message has to stay until it is answered, however long that takes.
    player.Wait(12);
    player.Ok();
    player.WaitUntil([&] { return player.GetEngine().HasQuit(); }, 2);
    EXPECT_THAT(player.Host().System().openedUrls,
                ElementsAre(AllOf(HasSubstr("mailto:"), HasSubstr(playerNumber))));
    EXPECT_NE(player.GetEngine().exitCode, 0);
    // The stored play count is still 0, so the failed launch wrote nothing back.
    EXPECT_EQ(Sd::Get<Il>(Data::SAVE_ISLAND).PlayCnt, 0);
}

TEST(Launch, WithoutACanvasTheSystemReportsTheFailureInEnglish) {
    const BrokenAssets assets{"Scenes/Parts/Canvas.yaml", "Canvas"};
    // The save asks for Japanese, so an English alert shows that the failure text does not depend
    // on the saved language.
    Player player{CoinTree().WithLanguage(St::LngTypes::Jp),
                  {.pressesStart = false, .assets = assets.Path()}};
    player.WaitUntil([&] { return player.GetEngine().HasQuit(); }, 3);
    EXPECT_THAT(player.Host().System().alerts, ElementsAre(HasSubstr("can't start app")));
}

TEST(MainLoop, PaysEveryFiveSecondsAndForTimeAwayExactlyOnce) {
    Player player{CoinTree()};
    const auto gainDuring = [&](const Action& time) {
        const auto before = player.Count(ItemId::Mtl_Coin);
        time();
        return player.Count(ItemId::Mtl_Coin) - before;
    };
    constexpr int kIncome = 2;
    constexpr int kAwayTicksInTenMinutes = 60;
    // 50 seconds hold ten incomes of 2, so 20 coins.
    EXPECT_EQ(gainDuring([&] { player.Wait(50); }), 10 * kIncome);
    EXPECT_EQ(gainDuring([&] { player.LookAway(10min); }), kAwayTicksInTenMinutes);
    // The clock jumps with no notice from the window system, so the loop has to find the gap
    // itself in the frames that follow.
    const Action closeTheLid = [&] {
        player.Host().Clock().Advance(10min);
        player.Frames(2);
    };
    EXPECT_EQ(gainDuring(closeTheLid), kAwayTicksInTenMinutes);
    // One income falls while the title is up, whose nine seconds count as away.
    EXPECT_EQ(gainDuring([&] { player.Relaunch(10min); }), kAwayTicksInTenMinutes + 1 + kIncome);
    // Starting again at once brings a single income: the ten minutes already paid are not paid a
    // second time.
    EXPECT_EQ(gainDuring([&] {
                  player.Kill();
                  player.Launch();
              }),
              kIncome);
}

TEST(MainLoop, BehindAnotherWindowItDrawsTenFramesASecondAndEarnsAsMuch) {
    Player player{CoinTree()};
    Engine& engine = player.GetEngine();
    const ClockDevice& clock = player.Host().Clock();
    // The real loop, which sleeps on the machine's clock between frames.
    const auto aMinute = [&](std::optional<Notice> notice) {
        if (notice) player.Host().Events().Push(*notice);
        const TimeSpan end = clock.Uptime() + 1min;
        const auto before = player.Count(ItemId::Mtl_Coin);
        int frames = 0;
        // The condition is asked once per frame, so it also counts the frames.
        engine.LoopUntil([&] {
            ++frames;
            return clock.Uptime() >= end;
        });
        return std::pair{frames, player.Count(ItemId::Mtl_Coin) - before};
    };
    // A minute holds 60 / 5 = 12 incomes of 2.
    constexpr int kMinutesIncome = 12 * 2;
    EXPECT_THAT(aMinute(std::nullopt), testing::FieldsAre(testing::Ge(30 * 60), kMinutesIncome));
    // Ten frames a second make 600 in a minute, and one more is allowed at the edge. The income
    // must not fall with the frame rate.
    EXPECT_THAT(aMinute(Notice::FocusLost), testing::FieldsAre(testing::Le(10 * 60 + 1), kMinutesIncome));
    // Minimised, it still pays for the time away once.
    const auto before = player.Count(ItemId::Mtl_Coin);
    player.LookAway(10min);
    EXPECT_EQ(player.Count(ItemId::Mtl_Coin) - before, 60);
    EXPECT_THAT(aMinute(Notice::FocusGained), testing::FieldsAre(testing::Ge(30 * 60), kMinutesIncome));
}

}  // namespace
}  // namespace qm
