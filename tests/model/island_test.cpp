/*
 * Checks the rules for levels, energy, review requests, the tutorial and settings by calling the
 * model's managers directly and reading back what the screen was told. Heard() hands over the
 * lines gathered since its last call, so each call also clears the ground for the next
 * expectation. Tests that care about storage call Reload(), after which only what was really saved
 * can still be seen.
 */
#include "foundation/run_flags.hpp"
#include "masterdata/tables/island_table.hpp"
#include "model/island_manager.hpp"
#include "model/settings_manager.hpp"
#include "support/loaded_game.hpp"

namespace qm {
namespace {

using namespace ::testing;

class Island : public LoadedGame {
protected:
    /// Gains exactly the energy that leads from one level to another.
    std::vector<std::string> Rise(int from, int to) {
        // The level is set directly, so the levels below `from` bring no rewards or records. The
        // sum runs from `from` to `to` - 1: Rise(14, 16) adds entries 14 and 15 of the table in a
        // single AddEnergy.
        Data::Ins().Il.Lv = from;
        std::int64_t energy = 0;
        for (int lv = from; lv < to; ++lv) energy += IlDef::NeedEnergy()[lv];
        IlMng::Ins().AddEnergy(energy);
        return Heard();
    }
};

TEST_F(Island, EnergyCarriesOverAndIsStored) {
    // 17 is enough for level 2 and leaves 23 to level 3, as the two rises take 17 + 23 = 40
    // together.
    IlMng::Ins().AddEnergy(17);
    EXPECT_THAT(Heard(), ElementsAre("level rose", "line: Island lv is 2 !", "energy 17 shown"));
    const std::string code = IlMng::Ins().BackUpId();

    Reload();
    EXPECT_EQ(IlMng::Ins().Lv(), 2);
    EXPECT_EQ(IlMng::Ins().AnotherEnergy(), 23);
    EXPECT_EQ(IlMng::Ins().PlayCnt(), 2);
    EXPECT_THAT(IlMng::Ins().BackUpId(), AllOf(code, MatchesRegex("[A-Z][0-9]{10}")));
}

TEST_F(Island, OnlyTheLevelReachedGivesItsRewards) {
    // One gain passes level 15 and ends at 16, and neither may leave a message or a Pickel.
    EXPECT_THAT(Rise(14, 16), Not(Contains(StartsWith("message"))));
    EXPECT_EQ(Held(ItemId::Bag_Pickel), 0);

    EXPECT_THAT(Rise(19, 20), ElementsAre("level rose", "line: Island lv is 20 !",
                                          "message: Island lv is 20 !\nYou can use \"" + Lm::Get(Lk::Quest) +
                                              "\".\n\nGet 1 \"Item Pouch\" !",
                                          "energy 15900 shown"));

    screen.unlockLevel = 35;
    EXPECT_THAT(Rise(34, 35), Contains("message: Island lv is 35 !\nYou can put 40 land.\n"
                                       "\nGet 1 \"Item Pouch\" !\nGet 2 \"Pickel\" !"));
    // One pouch came at level 20 and one at level 35.
    EXPECT_EQ(Held(ItemId::Bag_ItemPouch), 2);
}

TEST_F(Island, AtTheTopEnergyOnlyCountsInTheRecords) {
    EXPECT_THAT(Rise(499, 500), Contains("message: " + Lm::Get(Lk::MsgIlMaxLv)));
    IlMng::Ins().AddEnergy(5);
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_EQ(IlMng::Ins().NeedEnergy(), IlDef::NeedEnergy()[499]);
    // Only the rise that was played and the 5 after it count. The levels before 499 were set, not
    // earned.
    EXPECT_EQ(Data::Ins().RcdDic.at(RcdId::AllEnergy), IlDef::NeedEnergy()[499] + 5);
}

TEST_F(Island, AReviewIsAskedOfThoseWhoCameBack) {
    // The flag stops a second question at 3 launches and level 27, but not at 7 launches and level
    // 15. The last row misses that level by one.
    const struct {
        int launches, lv;
        bool wasAsked, isAsked;
    } cases[] = {{3, 27, false, true},
                 {3, 27, true, false},
                 {2, 30, false, false},
                 {7, 15, true, true},
                 {7, 14, false, false}};
    IlMng& manager = IlMng::Ins();
    for (const auto& [launches, lv, wasAsked, isAsked] : cases) {
        Il& island = Data::Ins().Il;
        std::tie(island.PlayCnt, island.Lv, island.IsOpenReviewMsg) = std::tuple{launches, lv, wasAsked};
        manager.OpenReview();
        EXPECT_EQ(Heard().size(), isAsked ? 1 : 0) << launches << " launches at level " << lv;
    }
    screen.onYes();
    EXPECT_THAT(run.Host().System().openedUrls, ElementsAre(Def::URL_GOOGLE_PLAY));
}

TEST_F(Island, NothingThatTheTutorialBuildsIsStored) {
    // An empty Ttr together with the flag keeps progress out of the save. With the flag alone, as
    // in the next test, energy is saved. Items are stored even here, so the 20 coins outlast the
    // reload.
    Data::Ins().Ttr = {};
    Tmp::Ins().IsTutorial = true;
    IlMng::Ins().SetName("Skerry");
    IlMng::Ins().AddEnergy(100);
    Plant(ObjId::Tr_Coin1, 0);
    ObjMng::Ins().Gacha(1);
    Give(ItemId::Mtl_Coin, 20);

    Reload();
    EXPECT_EQ(IlMng::Ins().Name(), "");
    EXPECT_EQ(IlMng::Ins().Lv(), 1);
    EXPECT_EQ(PnlMng::Ins().LdCnt(), 9);
    EXPECT_THAT(Data::Ins().ObjDic, SizeIs(12));
    EXPECT_THAT(Data::Ins().BookDic, IsEmpty());
    EXPECT_EQ(Held(ItemId::Mtl_Coin), 20);
}

TEST_F(Island, EnergyGainedUnderLaterHelpPagesIsSaved) {
    Tmp::Ins().IsTutorial = true;
    IlMng::Ins().AddEnergy(100);
    const int level = IlMng::Ins().Lv();
    ASSERT_GT(level, 1);
    Reload();
    EXPECT_EQ(IlMng::Ins().Lv(), level);
}

TEST_F(Island, SettingsApplyAtOnceAndLastOnceSaved) {
    run.Host().System().language = SystemLanguage::Japanese;
    StMng::Ins().Init();
    EXPECT_EQ(Lm::ItemName(ItemId::Mtl_Coin), "コイン");
    EXPECT_TRUE(screen.hasBloom);

    StMng::Ins().SetLng(LngTypes::En);
    StMng::Ins().SetIsOnFast(true);
    StMng::Ins().SetEs(10);
    StMng::Ins().Save();
    // Changed after Save, so the reload must bring music back at 0.5 and not at 0.
    StMng::Ins().SetBgm(0);
    Reload();
    StMng::Ins().Init();

    using enum ModelListener::Channel;
    EXPECT_THAT(screen.volumes, ElementsAre(Pair(Music, 0.5f), Pair(Ambience, 1), Pair(Effects, 0.5f)));
    EXPECT_EQ(Lm::ItemName(ItemId::Mtl_Coin), "Coin");
    EXPECT_EQ(run.GetEngine().FrameRate(), 20);
    EXPECT_FALSE(screen.hasBloom);
}

}  // namespace
}  // namespace qm
