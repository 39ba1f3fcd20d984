/*
 * Tests the parts of the master data that depend on the state of a run: the chosen language,
 * through which names and help pages are looked up, and the item counts. Each test gets a fixture
 * with a HeadlessRun of its own and sets the language first where it reads texts.
 */
#include <gmock/gmock.h>

#include "masterdata/language_manager.hpp"
#include "masterdata/tables/item_table.hpp"
#include "masterdata/tables/object_table.hpp"
#include "masterdata/tables/shop_table.hpp"
#include "masterdata/tables/tutorial_table.hpp"
#include "support/headless_run.hpp"
#include "support/log_recorder.hpp"

namespace qm {
namespace {

using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::IsEmpty;

class RunState : public ::testing::Test {
protected:
    HeadlessRun run;
};

TEST_F(RunState, NamesAndPagesFollowTheLanguage) {
    // Taken before any language is set and used under both, so Name() has to look its text up at
    // the call.
    const ObjBs& bigTree = ObjDef::Get(ObjId::Tr_BigTree);

    Lm::SetEn();
    EXPECT_EQ(bigTree.Name(), "Huge tree");
    EXPECT_EQ(ItemDef::Items().at(ItemId::Bag_Crystal).Name(), "Quartz");
    EXPECT_EQ(TtrDef::Ttr0().at(0), (TutorialItem{{"Img/Ttr/Ttr0-1"}, "Welcome to Quillmere."}));

    Lm::SetJp();
    EXPECT_EQ(bigTree.Name(), "大樹");
    EXPECT_EQ(ItemDef::Items().at(ItemId::Bag_Crystal).Name(), "水晶");
    EXPECT_EQ(TtrDef::Ttr0().at(0).Msg, "くいるめあへようこそ");
}

TEST_F(RunState, AMissingTextIsLoggedButAnEmptyOneIsNot) {
    Lm::SetEn();
    const LogRecorder log;

    EXPECT_EQ(Lm::ObjDesc(ObjId::Ld_Soil), "");
    EXPECT_EQ(Lm::Get(Lk::Another), "");
    EXPECT_THAT(log.lines, IsEmpty());

    // Neither key is in the dictionary, unlike the two above, whose texts are there but empty. The
    // log line ends with the enum name, or with the number where the value has no name.
    EXPECT_EQ(Lm::Get(Lk::NONE), "");
    EXPECT_EQ(Lm::ItemName(ItemId{77}), "");
    EXPECT_THAT(log.lines, ElementsAre(EndsWith("[Key]:NONE"), EndsWith("[Key]:77")));
}

TEST_F(RunState, OnlyAKnownTopicHasHelpPages) {
    Lm::SetEn();
    EXPECT_EQ(TtrDef::GetTtr(TtrNo::Ttr_Other).size(), 2);
    EXPECT_THAT(TtrDef::GetTtr(TtrNo{1}), IsEmpty());
}

TEST_F(RunState, TheShopStopsSellingAnItemWhereItStopsCounting) {
    for (const Shop& entry : ShopDef::ShopList()) {
        if (entry.Type != Tab::Types::Item) continue;
        // The two tables each have their own kNoLimit, so an unlimited item is translated before
        // the comparison instead of being compared as a number.
        const int most = ItemDef::Items().at(ItemId{entry.GetId}).MaxCnt;
        EXPECT_EQ(entry.MaxCnt, most == Item::kNoLimit ? Shop::kNoLimit : most) << EnumName(entry.Id);
    }
}

TEST_F(RunState, CountsAndLanguageEndWithTheRun) {
    Lm::SetEn();
    ItemDef::Items().at(ItemId::Mtl_Coin).AddCnt(5);
    EXPECT_EQ(ItemDef::Items().at(ItemId::Mtl_Coin).Cnt, 5);

    run.Relaunch();
    EXPECT_EQ(ItemDef::Items().at(ItemId::Mtl_Coin).Cnt, 0);
    // No language has been set since the relaunch, so even a key that both languages have gives an
    // empty text.
    EXPECT_EQ(Lm::Get(Lk::Yes), "");
}

}  // namespace
}  // namespace qm
