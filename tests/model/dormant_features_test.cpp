/*
 * Buys, counts and times dresses and developments through their managers, on a loaded game. A
 * purchase in the shop raises the count that the dress manager reports, while a development takes
 * its price from the held items and its wait from the clock. Server time is set before a
 * development starts, since the stored start carries it.
 */
#include "foundation/time_manager.hpp"
#include "model/development_manager.hpp"
#include "model/dress_manager.hpp"
#include "model/shop_manager.hpp"
#include "support/loaded_game.hpp"

namespace qm {
namespace {

using namespace ::testing;
using namespace std::chrono_literals;

using Dresses = LoadedGame;
using Developments = LoadedGame;

constexpr DressId kWithered = DressId::Tr_BigTree_Dead;

TEST_F(Dresses, StartAtZeroWhateverWasStoredAndTheDefaultIsNeverCounted) {
    Sd::Set("SAVE_DRS_DIC", R"({"Tr_BigTree_Dead":4})");
    Reload();
    DressMng& dresses = DressMng::Ins();
    EXPECT_EQ(dresses.GetCnt(kWithered), 0);

    dresses.Increment(DressId::Default);
    // There is no floor at zero: one decrement from 0 gives -1.
    dresses.Decrement(kWithered);
    EXPECT_EQ(dresses.GetCnt(DressId::Default), 0);
    EXPECT_EQ(dresses.GetCnt(kWithered), -1);
}

TEST_F(Dresses, CanBeSoldUpToALimit) {
    const Shop entry{.Id = ShopId::Drs_Tr_BigTree_Dead,
                     .Type = Tab::Types::Dress,
                     .GetId = static_cast<int>(kWithered),
                     .Cnt = 1,
                     .MaxCnt = 1,
                     .IsFixedNeedCnt = true,
                     .UpVal = 0,
                     .NeedIlLv = 1,
                     .NeedItems = {{ItemId::Mtl_Mgm, 30}}};
    Give(ItemId::Mtl_Mgm, 100);
    ShopMng::Ins().Buy(entry);
    // The count already equals MaxCnt, so this call neither adds nor charges: 100 - 30 leaves 70,
    // not 40.
    ShopMng::Ins().Buy(entry);
    EXPECT_EQ(DressMng::Ins().GetCnt(kWithered), 1);
    EXPECT_EQ(Held(ItemId::Mtl_Mgm), 70);
}

TEST_F(Developments, ArePaidForAndLevelUpAfterTheirWait) {
    constexpr DvlpId kWell{7};
    // Each list opens with an empty or zero entry, so level 1 reads the second one: 40 wood and a
    // wait of 60 seconds.
    DvlpDef::DvlpBs().emplace(kWell, DvlpBs{kWell, {{}, {{ItemId::Mtl_Wood, 40}}}, {0, 60}, {0, 10}});
    TmMng::Ins().InitNet({2030, 1, 1, 12});
    DvlpMng& developments = DvlpMng::Ins();
    const Dvlp& well = developments.Get(kWell);

    Give(ItemId::Mtl_Wood, 39);
    developments.Start(kWell);
    EXPECT_FALSE(well.GetIsDeveloping(true));

    Give(ItemId::Mtl_Wood, 1);
    developments.Start(kWell);
    EXPECT_EQ(Held(ItemId::Mtl_Wood), 0);
    EXPECT_THAT(Sd::Get("SAVE_DVLP_DIC"), HasSubstr(R"("netTime":"2030-01-01T12:00:00")"));

    // After 59 of the 60 seconds one is left, and LvUp changes nothing until it has passed.
    run.Host().Clock().Advance(59s);
    developments.LvUp(kWell);
    EXPECT_EQ(developments.GetAtTime(kWell), 1);

    run.Host().Clock().Advance(1s);
    developments.LvUp(kWell);
    EXPECT_FALSE(well.GetIsDeveloping(true));
    EXPECT_THAT(Sd::Get("SAVE_DVLP_DIC"), HasSubstr(R"("lv":2)"));
}

}  // namespace
}  // namespace qm
