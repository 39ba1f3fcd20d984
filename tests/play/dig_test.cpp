/*
 * Digs for finds through the dig window and with pickaxes from the bag, following the way from the
 * button over the question to the find and back. What the panels show is compared with the goods
 * in the object manager, and the crystals left over show what was paid. Where closing a panel
 * leads depends on how the dig began, so the taps have to come in this order.
 */
#include <gtest/gtest.h>

#include "foundation/colors.hpp"
#include "foundation/ui_lookup.hpp"
#include "model/item_manager.hpp"
#include "model/object_manager.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

// The starting island has no goods, so the size of this list is the number of finds so far.
std::vector<Obj> Goods() {
    return ObjMng::Ins().GetList(ObjBs::Types::Goods);
}

TEST(Dig, OneDigRevealsItsFind) {
    Player player{IslandAfterTutorial().WithItem(ItemId::Mtl_Mgm, 100)};
    player.Tap("Top/BtnList/Open/GachaBtn");
    player.Tap("Window/GachaWin/Bg/1Btn");
    EXPECT_EQ(player.Message(), "Do you use 50 crystals and Dig 1 times?");
    player.Yes();
    // The picture is fetched once and kept over the wait, so the same one is seen black before the
    // reveal and in its own colours after it.
    const auto picture = Ugui::GetImg(player.Find("Window/GachaWin/InfoPnl/Bg/Info/Frm/Img"));
    EXPECT_EQ(picture->color, Clr::Brack);

    player.Wait(2);
    // Stops the test here if nothing was found, as the name below is read from the first entry.
    ASSERT_EQ(Goods().size(), 1);
    EXPECT_EQ(picture->color, Clr::White);
    EXPECT_EQ(player.Read("Window/GachaWin/InfoPnl/Bg/Info/Name/Text"),
              Lm::ObjName(Goods()[0].BsId) + " Lv 1");
    EXPECT_TRUE(player.Sees("Window/GachaWin/InfoPnl/Bg/Info/NewIc"));

    player.Tap("Window/GachaWin/InfoPnl/Bg/CloseBtn");
    player.Tap("Window/GachaWin/CloseBtn");
    EXPECT_EQ(player.Count(ItemId::Mtl_Mgm), 50);
}

TEST(Dig, FiveFindsLieInAGridThatEachOnesDetailsLeadBackTo) {
    // 260 crystals pay for five digs but not for ten, and what remains does not pay for a single
    // one at 50.
    Player player{IslandAfterTutorial().WithItem(ItemId::Mtl_Mgm, 260)};
    player.Tap("Top/BtnList/Open/GachaBtn");
    EXPECT_FALSE(player.CanTap("Window/GachaWin/Bg/10Btn"));
    player.Tap("Window/GachaWin/Bg/5Btn");
    player.Yes();
    player.Wait(1);

    const std::vector<Node> cells = player.Find("Window/GachaWin/GetPnl/Bg").Children();
    // The grid may hold more cells than finds, so only the shown ones count. Cell 4 is the last of
    // five and must match entry 4 of the goods.
    EXPECT_EQ(std::ranges::count_if(cells, &Node::IsShown), 5);
    EXPECT_TRUE(cells[4].Find("NewIc").IsShown());
    player.Tap(cells[4]);
    EXPECT_EQ(player.Read("Window/GachaWin/InfoPnl/Bg/Info/Desc/Text"), Lm::ObjDesc(Goods().at(4).BsId));
    EXPECT_FALSE(player.Sees("Window/GachaWin/InfoPnl/Effect"));

    player.Tap("Window/GachaWin/InfoPnl/Bg/CloseBtn");
    // Closing the details leads back to the grid only. The window's own page and close button stay
    // hidden until the grid is closed too.
    EXPECT_FALSE(player.Sees("Window/GachaWin/Bg"));
    EXPECT_FALSE(player.Sees("Window/GachaWin/CloseBtn"));
    player.Tap("Window/GachaWin/GetPnl/CloseBtn");
    EXPECT_TRUE(player.CanTap("Window/GachaWin/CloseBtn"));
    EXPECT_FALSE(player.CanTap("Window/GachaWin/Bg/1Btn"));
}

TEST(Dig, NothingIsDugWhenTheCrystalsAreGoneByTheAnswer) {
    Player player{IslandAfterTutorial().WithItem(ItemId::Mtl_Mgm, 50)};
    player.Tap("Top/BtnList/Open/GachaBtn");
    player.Tap("Window/GachaWin/Bg/1Btn");
    // Takes one crystal while the question is open. 49 no longer pay for a dig at 50, so the count
    // has to be checked again at the answer.
    ItemMng::Ins().MinusCnt(ItemId::Mtl_Mgm, 1, true);
    player.Yes();
    EXPECT_TRUE(Goods().empty());
    EXPECT_TRUE(player.CanTap("Window/GachaWin/CloseBtn"));
}

TEST(Dig, APickaxeShowsItsFindAndLeadsBackToTheBag) {
    Player player{IslandAfterTutorial().WithItem(ItemId::Bag_Pickel, 2).WithItem(ItemId::Mtl_Mgm, 50)};
    player.Tap("Top/BtnList/Open/BagBtn");
    player.Tap("Window/BagWin/Bg/Tab/ItBtn");
    player.Tap("Window/BagWin/Bg/Page/Bag_Pickel");
    // The second round uses the next pickaxe without opening the bag again, which works only if
    // closing the find led back there.
    for (int i = 0; i < 2; ++i) {
        player.Tap("Window/SubWin/Bg/Item/UseBtn");
        player.Tap("Window/GachaWin/InfoPnl/Bg/CloseBtn");
    }
    EXPECT_EQ(Goods().size(), 2);

    player.Tap("Window/BagWin/Bg/CloseBtn");
    player.Tap("Top/BtnList/Open/GachaBtn");
    player.Tap("Window/GachaWin/Bg/1Btn");
    player.Yes();
    player.Tap("Window/GachaWin/InfoPnl/Bg/CloseBtn");
    // A paid dig after the pickaxes must return to the dig window, not to the bag that the earlier
    // finds came from.
    EXPECT_TRUE(player.Sees("Window/GachaWin/Bg"));
}

}  // namespace
}  // namespace qm
