/*
 * Exercises the object, book and panel managers directly, without the user interface, on a game
 * that the fixture has loaded. A typical test puts objects into the bag, gives materials, calls
 * one manager and then reads the result back, often after `Reload()`, so that what was stored is
 * checked and not just what is in memory. The managers are singletons over the same `Data`, so a
 * change made through one shows in the others. The grid test needs no game, since it works on
 * panel ids alone.
 */
#include "masterdata/tables/object_table.hpp"
#include "model/book_manager.hpp"
#include "saved_state.hpp"
#include "support/loaded_game.hpp"

namespace qm {
namespace {

using namespace ::testing;

using Objects = LoadedGame;
using Panels = LoadedGame;

// `Add` returns a reference to the new object, so the level is set in place and then has to be
// saved by id, or a reload would not bring it back.
int AddAtLevel(ObjId kind, int lv) {
    Obj& object = ObjMng::Ins().Add(kind);
    object.Lv = lv;
    ObjMng::Ins().Save(object.Id);
    return object.Id;
}

TEST_F(Objects, ANewIdFollowsTheLastAndSkipsThoseInUse) {
    auto& table = Data::Ins().ObjDic;
    table.clear();
    EXPECT_EQ(ObjMng::Ins().Add(ObjId::Ld_Soil).Id, 0);
    // Ids 0, 3 and 2 are now in use. The number after 2 is taken, so the next object gets 4.
    for (const int id : {3, 2}) table.emplace(id, Obj{id, ObjId::Ld_Soil});
    EXPECT_EQ(ObjMng::Ins().Add(ObjId::Ld_Soil).Id, 4);
    // Nothing can follow `INT_MAX`, so the search goes on from the bottom: 0 is in use and 1 is
    // free.
    table.emplace(INT_MAX, Obj{INT_MAX, ObjId::Ld_Soil});
    EXPECT_EQ(ObjMng::Ins().Add(ObjId::Ld_Soil).Id, 1);
}

TEST_F(Objects, LevellingTakesThePriceAndStopsAtTheTop) {
    const int tree = AddAtLevel(ObjId::Tr_Energy1, 1);
    Give(ItemId::Mtl_Coin, 25);
    // Coins alone are not enough. With the wood added the step to level 2 costs 20 of the 25
    // coins, which leaves the 5 checked below.
    EXPECT_FALSE(ObjMng::Ins().CanLvUp(tree));
    Give(ItemId::Mtl_Wood, 2);
    ObjMng::Ins().LvUp(tree);
    Reload();
    EXPECT_EQ(ObjMng::Ins().Get(tree).Lv, 2);
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 5);

    for (const ItemId material : {ItemId::Mtl_Coin, ItemId::Mtl_Wood}) Give(material, 1'000'000'000);
    // Twenty calls are more than the nine steps from level 1 to 10, so the surplus calls must
    // leave the level alone.
    for (int i = 0; i < 20; ++i) ObjMng::Ins().LvUp(tree);
    EXPECT_EQ(ObjMng::Ins().Get(tree).Lv, 10);
    EXPECT_FALSE(ObjMng::Ins().CanLvUp(1));
}

TEST_F(Objects, RecyclingPaysForWhatLeavesTheBag) {
    constexpr ObjId kWindmill = ObjId::Gd_Windmill1;
    EXPECT_EQ(ObjMng::Ins().GetDelCnt(kWindmill, 4, 1), 10);
    EXPECT_EQ(ObjMng::Ins().GetDelCnt(kWindmill, 5, 1), 30);
    EXPECT_EQ(ObjMng::Ins().GetDelCnt(ObjId::Ld_Soil, 1, 1), 0);

    // This windmill stands on the island at the same level as the four recycled below. It must be
    // neither counted nor removed.
    const int placed = Plant(kWindmill, 0, 6);
    const int other = AddAtLevel(kWindmill, 5);
    for (int i = 0; i < 4; ++i) AddAtLevel(kWindmill, 6);
    EXPECT_EQ(ObjMng::Ins().Del(kWindmill, 6, 1), 1);
    // `Del` returns how many it removed. Of the four in the bag one is already gone, so asking for
    // 99 yields 3, and the pay is for four in all at 50 each.
    EXPECT_EQ(ObjMng::Ins().Del(kWindmill, 6, 99), 3);
    EXPECT_EQ(Held(ItemId::Mtl_Mgm), 4 * 50);
    EXPECT_FALSE(Sd::HasKey(Data::ObjectKey(other + 1)));

    // The freed id is taken again, and has to be listed again.
    EXPECT_EQ(AddAtLevel(kWindmill, 1), other + 1);
    Reload();
    EXPECT_THAT(ObjMng::Ins().GetList(ObjBs::Types::Goods),
                ElementsAre(Field(&Obj::Id, placed), Field(&Obj::Id, other), Field(&Obj::Lv, 1)));
}

TEST_F(Objects, TheBagIsOrderedByKindThenLevel) {
    const int coin = AddAtLevel(ObjId::Tr_Coin1, 1);
    const int high = AddAtLevel(ObjId::Tr_Energy1, 3);
    const int low = AddAtLevel(ObjId::Tr_Energy1, 1);
    std::vector<int> ids;
    for (const Obj& object : ObjMng::Ins().SortList(ObjBs::Types::Tree)) ids.push_back(object.Id);
    EXPECT_THAT(ids, ElementsAre(11, low, high, coin));
}

TEST_F(Objects, DiggingCostsFiftyCrystalsEach) {
    Give(ItemId::Mtl_Mgm, 499);
    // Ten digs cost 500, so 499 crystals must give no finds at all, not nine.
    EXPECT_EQ(ObjMng::Ins().GachaCheckMgmCnt(10), std::nullopt);
    Give(ItemId::Mtl_Mgm, 1);
    const auto finds = ObjMng::Ins().GachaCheckMgmCnt(10);
    Reload();
    // The finds are compared with the goods list after the reload, which proves that all ten were
    // stored.
    EXPECT_THAT(finds, Optional(AllOf(SizeIs(10), ObjMng::Ins().GetList(ObjBs::Types::Goods))));
    EXPECT_EQ(Held(ItemId::Mtl_Mgm), 0);
    EXPECT_EQ(Data::Ins().RcdDic.at(RcdId::GetGoods), 10);
}

TEST_F(Objects, AFindIsStoredAtOnceButStaysNewForASecond) {
    const ObjId first = ObjMng::Ins().GachaPickel().BsId;
    // The find loses its new mark after one second. The waits of 0.9 and 1.1 lie on either side of
    // that limit.
    run.Wait(0.9);
    EXPECT_TRUE(BookMng::Ins().IsNew(first));
    KillAndReload();
    EXPECT_FALSE(BookMng::Ins().IsNew(first));

    BookMng::Ins().Add(first);
    run.Wait(1.1);
    EXPECT_EQ(BookMng::Ins().Get(BookMng::Ins().GetNo(first)).TotalCnt(), 2);
}

TEST_F(Objects, TheSilverPickaxeFillsTheBookAndThenGivesLevels) {
    for (int found = 0; found < 49; ++found) {
        // The rate is a whole percentage rounded down: 1 of 49 gives 2, and 48 of 49 gives 97. It
        // rises on schedule only if no draw repeats a kind while the book has gaps.
        EXPECT_EQ(BookMng::Ins().ComplateRate(), found * 100 / 49);
        EXPECT_EQ(ObjMng::Ins().GachaPickelSilver().Lv, 1);
        run.Wait(1.1);
    }
    EXPECT_EQ(BookMng::Ins().ComplateRate(), 100);

    std::set<int> levels;
    for (int i = 0; i < 100; ++i) levels.insert(ObjMng::Ins().GachaPickelSilver().Lv);
    // The set must match exactly, so a level outside 5 to 10 fails the test, and so does one of
    // the six that never came up.
    EXPECT_THAT(levels, ElementsAre(5, 6, 7, 8, 9, 10));
}

TEST_F(Objects, NewGoodsTakeTheFreeNumbersOfTheBook) {
    const auto& goods = ObjDef::Goods();
    // Numbers 1 and 3 are taken, so the first new goods fill the gap at 2 and the next go on at 4.
    Data::Ins().BookDic = {{1, Book{1, goods[5].Id}}, {3, Book{3, goods[6].Id}}};
    EXPECT_EQ(BookMng::Ins().GetNo(goods[0].Id), 2);
    EXPECT_EQ(BookMng::Ins().GetNo(goods[1].Id), 4);
    EXPECT_TRUE(std::ranges::is_sorted(BookMng::Ins().GetList(), {}, &Book::ObjId));
}

TEST(Grid, FootprintsAndNeighbours) {
    // The grid has 29 columns and 29 rows, with ids running along the rows. Anchor 810 is column
    // 27 of row 27, the last place where a side of 2 still fits.
    for (const auto& [anchor, side] : {std::pair{810, 2}, {780, 3}, {750, 4}, {840, 1}, {840, 0}}) {
        EXPECT_TRUE(Grid::Fits(anchor, side)) << anchor;
    }
    // For sides 2 to 4 the first anchor is one column too far and the second one row too far: 811
    // is in column 28, 812 starts row 28. A side of 5 is refused even in the corner where it would
    // fit.
    for (const auto& [anchor, side] :
         {std::pair{811, 2}, {812, 2}, {781, 3}, {783, 3}, {751, 4}, {754, 4}, {0, 5}}) {
        EXPECT_FALSE(Grid::Fits(anchor, side)) << anchor;
    }
    // The anchor itself is left out, and the order goes by growing side: 1, 29, 30 complete a
    // square of 2, and the next five a square of 3.
    EXPECT_THAT(Grid::Covered(0, 4), ElementsAre(1, 29, 30, 2, 31, 58, 59, 60, 3, 32, 61, 87, 88, 89, 90));
    // Neighbours are found by id distance, so 28, at the far end of the same row, counts as one of
    // panel 0.
    EXPECT_THAT(Grid::Neighbourhood(0), ElementsAre(0, 1, 28, 29, 30));
    EXPECT_THAT(Grid::Neighbourhood(840), ElementsAre(810, 811, 812, 839, 840));
}

TEST_F(Panels, AFootprintRisesTurnsAndLeavesAsOne) {
    // Twelve steps go past the top height of 10. Panel 450 is the far corner of the 3x3 footprint
    // anchored at 390, so it shows that the covered land rose too.
    for (int step = 0; step < 12; ++step) PnlMng::Ins().UpHeight(390, true);
    PnlMng::Ins().RotateBu(390, false);
    Reload();
    PnlMng& panels = PnlMng::Ins();
    EXPECT_EQ(panels.GetPnl(450).LdHeight, 10);
    EXPECT_EQ(panels.GetPnl(390).BlDrct, Drcts::Right);
    EXPECT_EQ(panels.GetPnl(390).Cnt(), 3);

    panels.Move(390, 0);
    EXPECT_EQ(panels.GetPnl(60).LdHeight, 10);
    EXPECT_EQ(panels.GetPnl(0).BlDrct, Drcts::Right);
    EXPECT_EQ(panels.GetPnl(420), Pnl{420});
    // The tree has just been moved off its block, so only the links between panels and objects are
    // checked.
    ExpectSoundIsland(false);

    panels.CollectBl(0);
    EXPECT_THAT(panels.PnlArray(), Each(Property(&Pnl::CanPut, true)));
    EXPECT_EQ(panels.LdCnt(), 9);
}

TEST_F(Panels, LandGoesOnOpenEmptyPanels) {
    screen.closedPanel = 30;
    const PnlMng& panels = PnlMng::Ins();
    EXPECT_TRUE(panels.CanPutLd(0, 1));
    // A side of 2 at panel 0 would also cover panel 30, which is closed.
    EXPECT_FALSE(panels.CanPutLd(0, 2));
    EXPECT_FALSE(panels.CanPutLd(420, 1));
    // The target overlaps the nine panels that the footprint holds now. Passing its own anchor
    // keeps these from counting as occupied.
    EXPECT_TRUE(panels.CanMoveLd(420, 3, &panels.GetPnl(390)));
}

}  // namespace
}  // namespace qm
