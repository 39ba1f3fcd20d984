/*
 * Checks how item counts, item uses and shop prices behave, on a freshly loaded game for each
 * test. Both suites are the plain LoadedGame fixture under another name, so a test sets its own
 * stock with Give and reads it back with Held. Counts, records and purchases live in the shared
 * Data tables.
 */
#include "model/record_manager.hpp"
#include "model/shop_manager.hpp"
#include "support/loaded_game.hpp"

namespace qm {
namespace {

using namespace ::testing;

using Items = LoadedGame;
using Shopping = LoadedGame;

// Writes the purchase count straight into the table, so a price after 100,000 purchases needs no
// buying. The count stays there until the next call replaces it.
std::int64_t PriceAfter(ShopId id, std::int64_t purchases) {
    Data::Ins().ShopDic[id] = purchases;
    return ShopMng::Ins().GetNeedItem(*ShopMng::GetShop(id)).at(0).Cnt;
}

TEST_F(Items, OnlyGainsCountInTheRecordsAndOnlyOnce) {
    Give(ItemId::Mtl_Coin, 1'234'567);
    // Spending lowers the count to 1,234,000 but leaves the record at 1,234,567, and the reload
    // must not add to the record again.
    ItemMng::Ins().MinusCnt(ItemId::Mtl_Coin, 567, true);
    EXPECT_THAT(Heard(), ElementsAre("Mtl_Coin 0 to 1234567", "Mtl_Coin 1234567 to 1234000 shown"));

    Reload();
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 1'234'000);
    EXPECT_EQ(RcdMng::Ins().GetDesc(RcdId::AllCoin), "All Coin : 1,234,567");
}

TEST_F(Items, CountsStopAtTheCeiling) {
    // The second gain starts from a full count, where a plain 64-bit addition would overflow.
    for (int i = 0; i < 2; ++i) Give(ItemId::Mtl_Wood, INT64_MAX);
    EXPECT_EQ(Held(ItemId::Mtl_Wood), Count::kMost);
    EXPECT_EQ(Data::Ins().RcdDic.at(RcdId::AllWood), Count::kMost);
}

TEST_F(Items, EachBagItemHasItsUse) {
    const struct {
        ItemId id;
        std::vector<std::string> heard;
        int left;
    } uses[] = {
        {ItemId::Bag_Pickel, {"dug 12"}, 0},
        {ItemId::Bag_PickelSilver, {"dug 13"}, 0},
        {ItemId::Bag_PickelGold, {"choose for Bag_PickelGold"}, 1},
        {ItemId::Bag_SoundTest, {"sound test"}, 1},
        {ItemId::Bag_FeatherBrown, {}, 0},
        {ItemId::Bag_Crystal, {}, 1},
    };
    for (const auto& [id, heard, left] : uses) {
        // Using an item that is not held must do nothing: the lines expected below come from the
        // second use alone.
        ItemMng::Ins().Use(id);
        Give(id, 1);
        ItemMng::Ins().Use(id);
        EXPECT_EQ(Heard(), heard);
        EXPECT_EQ(Held(id), left) << EnumName(id);
    }
    Reload();
    EXPECT_EQ(ItemMng::Ins().TimeDic().at(ItemId::Bag_FeatherBrown), 180);
    // The three items that their use did not spend: the gold pickel, the sound test and the
    // crystal.
    EXPECT_THAT(ItemMng::Ins().GetBagList(), SizeIs(3));
}

TEST_F(Items, PouchesGiveBundlesAndNeverTooManyRibbons) {
    constexpr int kPouches = 1000;
    Give(ItemId::Bag_ItemPouch, kPouches);
    for (int i = 0; i < kPouches; ++i) ItemMng::Ins().Use(ItemId::Bag_ItemPouch);

    EXPECT_THAT(Heard(), AllOf(SizeIs(kPouches), Contains("message: Get \"Blue Feather x5\" !"),
                               Contains("message: Get \"Pickel x4\" !")));
    EXPECT_EQ(Held(ItemId::Bag_Ribbon), 10);
    EXPECT_EQ(Held(ItemId::Bag_PickelAncient), 0);
    // 1000 * 0.3 * 0.35 = 105, so 70 to 140 pass. The draw is random, and fewer pouches would need
    // a wider margin in proportion.
    EXPECT_NEAR(Held(ItemId::Bag_PickelSilver), kPouches * 0.3 * 0.35, 35);
}

TEST_F(Shopping, PricesGrowUpToTheirCap) {
    EXPECT_EQ(PriceAfter(ShopId::Ld_Soil, 0), 50);
    EXPECT_EQ(PriceAfter(ShopId::Ld_Soil, 1), 55);
    EXPECT_EQ(PriceAfter(ShopId::Ld_Soil, 2), 60);
    // Growth by a tenth fits the prices above: 50, 55, then 60.5 cut to 60. Without a cap it would
    // reach about 9.1e18 after 417 purchases and pass the largest 64-bit integer after 418.
    for (const std::int64_t purchases : {200L, 417L, 418L, 100'000L}) {
        EXPECT_EQ(PriceAfter(ShopId::Ld_Soil, purchases), 1'000'000);
        EXPECT_EQ(PriceAfter(ShopId::Tr_Coin1, purchases), 10'000'000);
    }
}

TEST_F(Shopping, APurchaseNeedsThePriceAndRoom) {
    // Two purchases take 50 + 55 = 105 coins and leave 59, one short of a third price of 60. The
    // second sound test is refused for lack of room, not of Mgm.
    Give(ItemId::Mtl_Coin, 164);
    Give(ItemId::Mtl_Mgm, 5000);
    for (const ShopId id : {ShopId::Ld_Glass, ShopId::Sound_Test, ShopId::Bag_FeatherBlue}) {
        for (int i = 0; i < 3; ++i) ShopMng::Ins().Buy(*ShopMng::GetShop(id));
    }
    Reload();
    EXPECT_EQ(ObjMng::Ins().GetCnt(ObjId::Ld_Grass0), 2);
    EXPECT_EQ(Data::Ins().ShopDic.at(ShopId::Ld_Glass), 2);
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 59);
    EXPECT_EQ(Held(ItemId::Bag_SoundTest), 1);
    EXPECT_EQ(Held(ItemId::Bag_FeatherBlue), 9);
    EXPECT_EQ(Held(ItemId::Mtl_Mgm), 5000 - 2000 - 300);
}

}  // namespace
}  // namespace qm
