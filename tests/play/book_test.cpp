/*
 * Plays the book window in its two uses: reading about goods already found, and choosing goods to
 * be fetched with a pickaxe from the bag. In the second use goods not yet found can be tapped as
 * well, so the tests check that this mode starts with the item, ends when the window closes and
 * costs the pickaxe exactly when goods are received.
 */
#include <gtest/gtest.h>

#include "model/book_manager.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

constexpr ObjId kCottage = ObjId::Gd_House1;

// Cells are named by book number, which `GetNo` reads from the loaded game, so a player must be
// running when this is called.
std::string CellOf(ObjId kind) {
    return "Window/BookWin/Bg/Page/" + std::to_string(BookMng::Ins().GetNo(kind));
}

void UseFromBag(Player& player, ItemId item) {
    player.Tap("Top/BtnList/Open/BagBtn");
    player.Tap("Window/BagWin/Bg/Tab/ItBtn");
    player.Tap("Window/BagWin/Bg/Page/" + std::string{EnumName(item)});
    player.Tap("Window/SubWin/Bg/Item/UseBtn");
}

TEST(Book, OnlyWhatWasFoundCanBeReadAndShared) {
    Player player{IslandAfterTutorial()};
    // The same kind is added twice: the total becomes 2, but the completion rate counts one kind
    // of 49, which rounds down to 2%.
    for (int i = 0; i < 2; ++i) BookMng::Ins().Add(kCottage);
    // A find is new for about a second, and the wait lets that pass before the book is opened.
    player.Wait(2);
    player.Tap("Top/BtnList/Open/BookBtn");
    EXPECT_EQ(player.Read("Window/BookWin/Bg/CompVal/Text"), "Completion rate 2%");
    EXPECT_FALSE(player.CanTap(CellOf(ObjId::Gd_DeadTree1)));

    player.Tap(CellOf(kCottage));
    EXPECT_EQ(player.Read("Window/BookWin/InfoWin/Bg/Cnt/Text"), "[Total]:2");
    player.Tap("Window/BookWin/InfoWin/Bg/CmrBtn");
    player.Wait(3);
    EXPECT_TRUE(player.Host().System().clipboard.starts_with("Mossy Cottage"));
    player.Tap("Window/BookWin/InfoWin/Bg/CloseBtn");
    player.Tap("Window/BookWin/Bg/CloseBtn");
}

TEST(Book, APickaxeBringsTheChosenGoodsAtItsOwnLevel) {
    for (const auto& [pickaxe, level] :
         {std::pair{ItemId::Bag_PickelGold, 1}, std::pair{ItemId::Bag_PickelPlatinum, 10}}) {
        Player player{IslandAfterTutorial().WithItem(pickaxe, 1)};
        UseFromBag(player, pickaxe);
        player.Tap(CellOf(kCottage));
        // The question shows the effect at the level the pickaxe brings: 1 for gold, 10 for
        // platinum.
        EXPECT_TRUE(player.Message().ends_with(ObjMng::Ins().GetAbTxt(kCottage, level)));
        player.Yes();
        player.Tap("Window/GachaWin/InfoPnl/Bg/CloseBtn");
        EXPECT_EQ(player.Read("Window/SubWin/Bg/Info/Data/Cnt/Text"), "Bag 0");
        EXPECT_FALSE(player.CanTap("Window/SubWin/Bg/Item/UseBtn"));

        // The relaunch shows that the spent pickaxe and the new goods were both stored.
        player.Relaunch();
        EXPECT_EQ(player.Count(pickaxe), 0);
        EXPECT_EQ(ObjMng::Ins().GetCntNotPuted(kCottage, level), 1);
        EXPECT_FALSE(BookMng::Ins().IsNew(kCottage));
    }
}

TEST(Book, ClosingWithoutAChoiceKeepsThePickaxeAndEndsItsView) {
    Player player{IslandAfterTutorial().WithItem(ItemId::Bag_PickelGold, 1)};
    UseFromBag(player, ItemId::Bag_PickelGold);
    // The windows lie on top of each other, so they are closed from the uppermost down.
    for (const std::string window : {"BookWin", "SubWin", "BagWin"})
        player.Tap("Window/" + window + "/Bg/CloseBtn");
    player.Tap("Top/BtnList/Open/BookBtn");
    // Opened from the main screen, the book no longer offers the cottage, which was never found.
    EXPECT_FALSE(player.CanTap(CellOf(kCottage)));
    EXPECT_EQ(player.Count(ItemId::Bag_PickelGold), 1);
}

TEST(Book, AChoiceNeedsThePickaxeAtTheMomentOfYes) {
    Player player{IslandAfterTutorial().WithItem(ItemId::Bag_PickelGold, 1)};
    UseFromBag(player, ItemId::Bag_PickelGold);
    player.Tap(CellOf(kCottage));
    // The pickaxe disappears while the question is open. Yes must then give no goods and must not
    // take the count below zero.
    ItemMng::Ins().MinusCnt(ItemId::Bag_PickelGold, 1, true);
    player.Yes();
    EXPECT_EQ(ObjMng::Ins().GetCnt(kCottage), 0);
    EXPECT_EQ(player.Count(ItemId::Bag_PickelGold), 0);
}

}  // namespace
}  // namespace qm
