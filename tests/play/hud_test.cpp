/*
 * Checks the display over the island: counters, level, message lines, offers, folding lists and
 * the view switch. The tests change the model through its managers or tap a button, let time pass,
 * and then read nodes by path or compare their boxes on screen. Counts, fades and folds take time,
 * so the lengths of the waits belong to what is checked: a shorter one may meet a number that is
 * still running.
 */
#include <array>
#include <utility>

#include <gtest/gtest.h>

#include "engine/widgets/canvas.hpp"
#include "foundation/format.hpp"
#include "foundation/ui_lookup.hpp"
#include "masterdata/def.hpp"
#include "masterdata/language_manager.hpp"
#include "model/ability_manager.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"
#include "support/player.hpp"
#include "ui/hud/main_hud.hpp"

namespace qm {
namespace {

TEST(Hud, EachCounterCountsUpToFifteenDigitsAtFullSizeAndShowsTheGain) {
    constexpr std::array kCounters{std::pair{ItemId::Mtl_Coin, "Coin"}, std::pair{ItemId::Mtl_Wood, "Wood"},
                                   std::pair{ItemId::Mtl_Stone, "Stone"}, std::pair{ItemId::Mtl_Iron, "Iron"},
                                   std::pair{ItemId::Mtl_Mgm, "Mgm"}};
    SavedIsland island = IslandAfterTutorial();
    // Chosen so that a gain of 1,500 carries each counter to fifteen eights: 888,888,888,887,388 +
    // 1,500 = 888,888,888,888,888.
    for (const auto& [id, name] : kCounters) island.WithItem(id, 888'888'888'887'388);
    Player player{std::move(island)};
    // Screen heights grow upwards, so min.y is a lower edge. Each counter's upper edge may not
    // pass the lower edge of the one before, which is handed on from round to round.
    float above = Canvas::ScreenBox(player.Find("Top/Status/Lv")).min.y;
    for (const auto& [id, name] : kCounters) {
        SCOPED_TRACE(name);
        const std::string counter = std::string{"Top/Status/"} + name;
        ASSERT_TRUE(player.Sees(counter));
        // One under the other, as the level shows above them.
        const Box box = Canvas::ScreenBox(player.Find(counter));
        EXPECT_LE(box.max.y, above);
        above = box.min.y;

        const Ref<Text> count = Ugui::GetTxt(player.Find(counter + "/Val"));
        const Ref<Text> gain = Ugui::GetTxt(player.Find(counter + "/AddVal"));
        ItemMng::Ins().AddCnt(id, 1500, true, false);
        player.Wait(1.1);
        EXPECT_EQ(count->text, "888,888,888,888,888");
        // Text that had been shrunk to fit its box would show a size below that of its style.
        EXPECT_EQ(count->ShownSize(), count->style.size);
        EXPECT_EQ(gain->text, "+1,500");
        EXPECT_GT(gain->color.a, 0.5f);
        // After 1.1 seconds the count has arrived while the gain is still more than half visible;
        // after 2.2 it has faded out completely.
        player.Wait(1.1);
        EXPECT_EQ(gain->color.a, 0);
    }
    // The message lines start below the counters.
    EXPECT_LE(Canvas::ScreenBox(player.Find("Top/MsgSv")).max.y, above);
}

TEST(Hud, EveryCounterShowsTheStoredCountFromTheStart) {
    // The five counts all differ, so a counter bound to the wrong item is noticed. They also cover
    // numbers with no, one and two separators.
    constexpr std::array kStored{std::pair{ItemId::Mtl_Coin, std::pair{"Coin", "12,345"}},
                                 std::pair{ItemId::Mtl_Wood, std::pair{"Wood", "2,001"}},
                                 std::pair{ItemId::Mtl_Stone, std::pair{"Stone", "678"}},
                                 std::pair{ItemId::Mtl_Iron, std::pair{"Iron", "91"}},
                                 std::pair{ItemId::Mtl_Mgm, std::pair{"Mgm", "1,000,000"}}};
    SavedIsland island = IslandAfterTutorial();
    island.WithItem(ItemId::Mtl_Coin, 12'345).WithItem(ItemId::Mtl_Wood, 2'001);
    island.WithItem(ItemId::Mtl_Stone, 678)
        .WithItem(ItemId::Mtl_Iron, 91)
        .WithItem(ItemId::Mtl_Mgm, 1'000'000);
    Player player{std::move(island)};
    player.Wait(1.1);
    for (const auto& [id, counter] : kStored) {
        EXPECT_EQ(Ugui::GetTxt(player.Find(std::string{"Top/Status/"} + counter.first + "/Val"))->text,
                  counter.second)
            << counter.first;
    }
}

TEST(Hud, TheOffersLieClearOfTheMessagesInBothLanguages) {
    // Boxes that only touch do not overlap, because the comparisons are strict: with one ending at
    // 10 and the next starting at 10, 10 < 10 is false.
    const auto overlap = [](const Box& a, const Box& b) {
        return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
    };
    // Each language gets a new player, so no lines are left over from the one before.
    for (const St::LngTypes language : {St::LngTypes::En, St::LngTypes::Jp}) {
        Player player{IslandAfterTutorial().WithLevel(40).WithLanguage(language)};
        // As many lines as come at once: three feathers, a long time away and a level.
        for (const ItemId id : {ItemId::Bag_FeatherBlue, ItemId::Bag_FeatherBrown, ItemId::Bag_FeatherYellow})
            ItemMng::Ins().AddTime(id, 18'000);
        AbMng::Ins().LeaveBonus(86'400);
        Top::Ins().AddTopMsg(2, Format(Lm::Get(Lk::IwMsgLvUp), Lm::ObjName(ObjId::Tr_BigTree), 500));
        // The offers are switched on by hand, so the test need not wait for the game to make them.
        for (const auto* offer : {"Top/MovieBtn", "Top/MovieBtn2"}) player.Find(offer).SetActive(true);
        player.Wait(1);
        for (const auto* offer : {"Top/MovieBtn", "Top/MovieBtn2"}) {
            for (const Node& line : player.Find("Top/MsgSv").Children()) {
                // Hidden lines still have a box but cover nothing, so they are passed over.
                if (!line.IsShown()) continue;
                EXPECT_FALSE(overlap(Canvas::ScreenBox(player.Find(offer)), Canvas::ScreenBox(line)))
                    << offer << " covers " << line.Name();
            }
            // Also catches anything else that lies over an offer, beyond the lines compared above.
            EXPECT_TRUE(player.CanTap(offer));
        }
    }
}

TEST(Hud, TheLastLevelIsNotOverwrittenByACountStillRunning) {
    Player player{IslandAfterTutorial().WithLevel(Def::IL_MAX_LV - 1)};
    // The first unit sets the level display counting; the second call adds exactly what is then
    // still needed, while that count runs. If the older count went on writing, it would replace
    // the final text.
    IlMng::Ins().AddEnergy(1);
    IlMng::Ins().AddEnergy(IlMng::Ins().AnotherEnergy());
    player.Wait(1.1);
    EXPECT_EQ(player.Read("Top/Status/Lv/Text"), "Lv 500");
    EXPECT_EQ(player.Read("Top/Status/Lv/Val"), "MAX LV");
    EXPECT_EQ(Ugui::GetSld(player.Find("Top/Status/Lv/Sld"))->Value(), 1);
}

TEST(Hud, TheQuestButtonComesWhenLevelTwentyIsReachedOrPassedOver) {
    for (const int levels : {1, 2}) {
        Player player{IslandAfterTutorial().WithLevel(19)};
        EXPECT_FALSE(player.Sees("Top/BtnList/Open/QuestBtn"));
        // From level 19 the factor is 1 for one level and 3 for two. Three times the need of level
        // 19 also covers the larger need of level 20, so the level goes to 21 in one step and 20
        // is never stopped at. The assertion below confirms that the sum was right.
        IlMng::Ins().AddEnergy(IlMng::Ins().AnotherEnergy() * (2 * levels - 1));
        ASSERT_EQ(IlMng::Ins().Lv(), 19 + levels);
        EXPECT_TRUE(player.Sees("Top/BtnList/Open/QuestBtn")) << levels;
    }
}

TEST(Hud, StaysLockedInATutorialThatIsLeftRunningUntilLevelTwenty) {
    // Each call adds just what the next level needs, so the loop ends at 20. The energy goes
    // straight to the model, and the tutorial is not played on.
    Player player;
    while (IlMng::Ins().Lv() < 20) IlMng::Ins().AddEnergy(IlMng::Ins().AnotherEnergy());
    for (const std::string button : {"ShopBtn", "MenuBtn", "GachaBtn", "QuestBtn"}) {
        EXPECT_FALSE(player.Sees("Top/BtnList/Open/" + button)) << button;
    }
}

TEST(Hud, AFeatherHasALineWhileItLasts) {
    Player player{IslandAfterTutorial()};
    ItemMng::Ins().AddTime(ItemId::Bag_FeatherBlue, 3);
    // Stops as soon as the line appears, at most 1.2 seconds in, so that of the 3 seconds "2 sec"
    // is what it reads.
    player.WaitUntil([&] { return player.Sees("Top/MsgSv/Bag_FeatherBlue"); }, 1.2);
    EXPECT_EQ(player.Read("Top/MsgSv/Bag_FeatherBlue/Msg"), "2 sec");
    EXPECT_FALSE(player.Sees("Top/MsgSv/Bag_FeatherBrown"));
    // Together with the wait above this goes past the feather's 3 seconds.
    player.Wait(2.2);
    EXPECT_FALSE(player.Sees("Top/MsgSv/Bag_FeatherBlue"));
}

TEST(Hud, BothListsFoldAndUnfold) {
    Player player{IslandAfterTutorial()};
    for (const std::string list : {"Top/BtnList", "Top/CmrList"}) {
        player.Tap(list + "/Open/CloseBtn");
        // Gives the fold time to finish; only then is one half hidden and the other ready for a
        // tap.
        player.Wait(0.7);
        EXPECT_FALSE(player.Sees(list + "/Open"));
        player.Tap(list + "/Close/OpenBtn");
        player.Wait(0.7);
        EXPECT_FALSE(player.Sees(list + "/Close"));
        EXPECT_TRUE(player.CanTap(list + "/Open/CloseBtn"));
        // An unfolded list rests at 0.7, not at full opacity, so the fade back in must end there.
        EXPECT_FLOAT_EQ(player.Find(list + "/Open").Get<CanvasGroup>()->alpha, 0.7f);
    }
}

TEST(Hud, TheViewSwitchRestsWhileTheCameraMoves) {
    Player player{IslandAfterTutorial()};
    const std::string button = "Top/CmrList/Open/BtnList/SwViewBtn";
    player.Tap(button);
    player.Wait(0.8);
    EXPECT_FALSE(player.CanTap(button));
    // The switch is still locked 0.8 seconds after the tap and must be free again by 1.1.
    player.Wait(0.3);
    EXPECT_TRUE(player.CanTap(button));
}

}  // namespace
}  // namespace qm
