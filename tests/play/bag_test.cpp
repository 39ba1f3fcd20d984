/*
 * Drives the bag window by taps and reads its labels, for the three things it does: listing what
 * is not placed, recycling goods and using items. Cells are named by kind and level, so a path
 * such as `Gd_House1_Lv5` also checks how objects were grouped. Where a change must last, the game
 * is relaunched before the managers are asked.
 */
#include <gtest/gtest.h>

#include "model/item_manager.hpp"
#include "model/object_manager.hpp"
#include "model/quest_manager.hpp"
#include "support/player.hpp"

namespace qm {
namespace {

TEST(Bag, GroupsWhatIsNotPlacedByKindAndLevel) {
    Player player{IslandAfterTutorial()
                      .WithInBag(ObjId::Ld_Soil, 2)
                      .WithInBag(ObjId::Tr_Energy1, 1, 2)
                      .WithInBag(ObjId::Tr_Energy1)
                      .WithObject(PanelAt(2, 0), ObjId::Tr_Coin1)};
    player.Tap("Top/BtnList/Open/BagBtn");
    // Two pieces were added here and the island after the tutorial brings one of its own. The same
    // holds for the tree below: one added at level 1 and one already there make x2.
    EXPECT_EQ(player.Read("Window/BagWin/Bg/Page/Ld_Soil/Cnt/Text"), "x3");
    player.Tap("Window/BagWin/Bg/Page/Ld_Soil");
    // Land has no level, so its cell carries none in its name and its dialog hides the parts for
    // levels, recycling and use.
    for (const std::string part : {"Info/Data/Lv", "Ab", "Del", "Buy", "Item"}) {
        EXPECT_FALSE(player.Sees("Window/SubWin/Bg/" + part)) << part;
    }
    player.Tap("Window/SubWin/Bg/CloseBtn");

    player.Tap("Window/BagWin/Bg/Tab/TrBtn");
    // The coin tree stands on a panel, so it must not be listed.
    EXPECT_FALSE(player.Find("Window/BagWin/Bg/Page/Tr_Coin1_Lv1"));
    EXPECT_EQ(player.Read("Window/BagWin/Bg/Page/Tr_Energy1_Lv1/Cnt/Text"), "x2");
    player.Tap("Window/BagWin/Bg/Page/Tr_Energy1_Lv2");
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Info/Data/Name/Text"), "Energy tree Lv2");
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Info/Data/Lv/Text"), "Need Land 1x1");
    EXPECT_FALSE(player.Sees("Window/SubWin/Bg/Del"));
}

TEST(Bag, RecyclesTheChosenNumberOfOneLevelForTheCrystalsShown) {
    const auto setQuest = [](SaveTables& save) {
        // The quest asks for five recycled goods, so the two recycled here leave it unfinished,
        // with its progress readable at the end.
        save.QuestDic[0] = {.No = 0, .QstId = QstId::DelGoods, .QstVal = 5, .QstRwdId = QstRwdId::Mgm};
    };
    Player player{IslandAfterTutorial()
                      .WithInBag(ObjId::Gd_House1, 3)
                      .WithInBag(ObjId::Gd_House1, 1, 5)
                      .With(setQuest)};
    player.Tap("Top/BtnList/Open/BagBtn");
    player.Tap("Window/BagWin/Bg/Tab/GdBtn");
    player.Tap("Window/BagWin/Bg/Page/Gd_House1_Lv1");
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Del/SldGr/Cnt"), "0 / 3");
    EXPECT_FALSE(player.CanTap("Window/SubWin/Bg/Del/DelBtn"));

    // Four steps up stop at the three that exist, and one step down leaves 2. If the fourth were
    // counted, the price would be for 3 and not the 10 crystals shown.
    for (int i = 0; i < 4; ++i) player.Tap("Window/SubWin/Bg/Del/SldGr/PlusBtn");
    player.Tap("Window/SubWin/Bg/Del/SldGr/MinusBtn");
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Del/DelBtn/Mgm/Cnt"), "x 10");
    player.Tap("Window/SubWin/Bg/Del/DelBtn");
    player.Yes();
    EXPECT_EQ(player.Message(), "Get 10 \"Crystal\" !");
    player.Ok();
    EXPECT_EQ(player.Read("Window/BagWin/Bg/Page/Gd_House1_Lv1/Cnt/Text"), "x1");

    player.Tap("Window/BagWin/Bg/Page/Gd_House1_Lv5");
    // The level 5 house has a slider of its own, from zero to one, untouched by the recycling of
    // level 1.
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Del/SldGr/Cnt"), "0 / 1");

    player.Relaunch();
    EXPECT_EQ(player.Count(ItemId::Mtl_Mgm), 10);
    // One house of level 1 and the one of level 5 remain.
    EXPECT_EQ(ObjMng::Ins().GetCnt(ObjId::Gd_House1), 2);
    EXPECT_EQ(QstMng::Ins().Get(0).Val, 2);
}

TEST(Bag, TheDialogStaysOpenUntilTheLastFeatherIsUsed) {
    Player player{IslandAfterTutorial().WithItem(ItemId::Bag_FeatherBlue, 2).WithItem(ItemId::Bag_Saw, 1)};
    player.Tap("Top/BtnList/Open/BagBtn");
    player.Tap("Window/BagWin/Bg/Tab/ItBtn");
    player.Tap("Window/BagWin/Bg/Page/Bag_FeatherBlue");
    player.Tap("Window/SubWin/Bg/Item/UseBtn");
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Info/Data/Cnt/Text"), "Bag 1");
    player.Tap("Window/SubWin/Bg/Item/UseBtn");
    // One feather was left after the first use, so the dialog stayed. The second use takes the
    // last one and closes it.
    EXPECT_FALSE(player.Sees("Window/SubWin"));
    EXPECT_TRUE(ItemMng::Ins().UsingItem(ItemId::Bag_FeatherBlue));

    // The feather's cell is gone from the page, so the saw is now the first.
    player.Tap(player.Find("Window/BagWin/Bg/Page").Children().front());
    EXPECT_EQ(player.Read("Window/SubWin/Bg/Info/Data/Name/Text"), "Saw");
    EXPECT_FALSE(player.Sees("Window/SubWin/Bg/Item/UseBtn"));
}

}  // namespace
}  // namespace qm
