/*
 * Buys and browses in the shop by tapping, with saves prepared so that a limit is close. The tests
 * read the purchase window and the shop's rows behind it, and expect both to follow a purchase at
 * once. Prices, stock counts and locked rows are checked as the player sees them.
 */
#include <gtest/gtest.h>

#include "foundation/colors.hpp"
#include "foundation/ui_lookup.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

TEST(Shop, EachSoilCostsMoreUntilTheCoinsRunOut) {
    // The price climbs 50, 55, 60. From 160 coins two purchases leave 55, five short of the third.
    Player player{IslandAfterTutorial().WithCoin(160)};
    player.Tap("Top/BtnList/Open/ShopBtn");
    player.Tap("Window/ShopWin/Bg/Page/Ld_Soil");
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Info/Data/Name/Text"), "Soil x 1");
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Buy/Mtl/0/Cnt"), "50");

    player.Tap("Window/SubWin/Bg/Buy/BuyBtn");
    player.Tap("Window/SubWin/Bg/Buy/BuyBtn");
    // Two were bought, so the count of three includes one that the bag held before.
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Info/Data/Cnt/Text"), "Bag 3");
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Buy/Mtl/0/Cnt"), "60");
    EXPECT_EQ(player.Read("Window/ShopWin/Bg/Purses/Mtl_Coin/Cnt"), "55");
    EXPECT_FALSE(player.CanTap("Window/SubWin/Bg/Buy/BuyBtn"));

    player.Relaunch();
    EXPECT_EQ(player.Count(ItemId::Mtl_Coin), 160 - 50 - 55);
}

TEST(Shop, CountsOnlyTheFirstLevelTreesInTheBag) {
    // Two trees of level 1 and one of level 2 lie in the bag, and another stands on the island.
    // Just the first two may count.
    Player player{IslandAfterTutorial()
                      .WithInBag(ObjId::Tr_Coin1, 2)
                      .WithInBag(ObjId::Tr_Coin1, 1, 2)
                      .WithObject(PanelAt(2, 0), ObjId::Tr_Coin1)};
    player.Tap("Top/BtnList/Open/ShopBtn");
    player.Tap("Window/ShopWin/Bg/Tab/TrBtn");
    player.Tap("Window/ShopWin/Bg/Page/Tr_Coin1");
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Info/Data/Cnt/Text"), "Bag 2");
}

TEST(Shop, MarksWhatIsSoldOutOrNeedsAHigherIsland) {
    Player player{IslandAfterTutorial()
                      .WithItem(ItemId::Mtl_Mgm, 5000)
                      .WithItem(ItemId::Bag_Saw, 49)
                      .WithItem(ItemId::Bag_SoundTest, 1)};
    player.Tap("Top/BtnList/Open/ShopBtn");
    player.Tap("Window/ShopWin/Bg/Tab/ItBtn");
    EXPECT_EQ(player.Read("Window/ShopWin/Bg/Page/Sound_Test/NeedLv"), "Island lv\nneed 50");
    EXPECT_EQ(Ugui::GetImg(player.Find("Window/ShopWin/Bg/Page/Sound_Test/Img"))->color, Clr::Brack);
    EXPECT_FALSE(player.CanTap("Window/ShopWin/Bg/Page/Sound_Test"));

    player.Tap("Window/ShopWin/Bg/Page/Bag_Saw");
    player.Tap("Window/SubWin/Bg/Buy/BuyBtn");
    EXPECT_FALSE(player.CanTap("Window/SubWin/Bg/Buy/BuyBtn"));
    // The shop stays open underneath, so its row must have been refreshed by the purchase.
    player.Tap("Window/SubWin/Bg/CloseBtn");
    EXPECT_EQ(player.Read("Window/ShopWin/Bg/Page/Bag_Saw/NeedLv"), "Sold\nout");
    EXPECT_FALSE(player.CanTap("Window/ShopWin/Bg/Page/Bag_Saw"));
}

}  // namespace
}  // namespace qm
