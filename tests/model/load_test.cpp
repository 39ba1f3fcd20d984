/*
 * Pins down the stored form of a game and what loading does with a damaged one. Most tests change
 * stored texts through Sd, behind the managers' backs, and then call Reload(). Text that cannot be
 * read must stop the load at a known step and leave the store as it was. Text that can be read but
 * contradicts itself must be mended, in memory and in the store alike, until ExpectSoundIsland()
 * holds. Panels form a grid 29 wide with ids 0 to 840, so the panel below another has an id 29
 * higher.
 */
#include <map>

#include "foundation/json.hpp"
#include "foundation/run_flags.hpp"
#include "model/achievement_manager.hpp"
#include "model/island_manager.hpp"
#include "model/lists.hpp"
#include "model/record_manager.hpp"
#include "model/save/new_island.hpp"
#include "model/save/save_reader.hpp"
#include "saved_state.hpp"
#include "support/loaded_game.hpp"

namespace qm {
namespace {

using namespace ::testing;

// Adds access to the raw stored texts, which the tests compare byte by byte or damage on purpose.
class Loading : public LoadedGame {
protected:
    /// The stored text without the cipher's padding.
    static std::string Text(std::string_view key) {
        // The text ends at the first zero byte. If there is none, find() gives npos and substr()
        // returns the whole text.
        const std::string padded = Sd::Get(key);
        return padded.substr(0, padded.find('\0'));
    }

    // Finds the first goods whose square has `side` panels along each edge. Some goods must have
    // that side, as the result of the search is used unchecked.
    static ObjId GoodsOfSide(int side) {
        const auto goods = ObjMng::Ins().GetObjBsList(ObjBs::Types::Goods);
        return (*std::ranges::find(goods, side, &ObjBs::PnlCnt))->Id;
    }
};

TEST_F(Loading, ANewIslandIsStoredInTheAgreedForm) {
    // Member names, their case and their order are all part of the form. Panel 390 anchors the big
    // tree, object 0, and its Group lists the other eight panels of the 3 by 3 block: 391 and 392,
    // then 419 to 421 and 448 to 450, each row 29 further on.
    EXPECT_EQ(Text("SAVE_PNL_LST390"), R"({"Id":390,"LdId":1,"BlId":0,"LdHeight":0,"LdDrct":0,"BlDrct":0,)"
                                       R"("PrntId":-1,"Group":[391,392,419,420,421,448,449,450]})");
    EXPECT_THAT(Text("SAVE_PNL_LST450"), AllOf(HasSubstr(R"("LdId":9)"), HasSubstr(R"("PrntId":390)")));
    // Twelve objects: the tree is 0, the lands of its block are 1 to 9, and two more follow.
    EXPECT_EQ(Text("SAVE_OBJ_DIC"), "[0,1,2,3,4,5,6,7,8,9,10,11]");
    EXPECT_EQ(Text("SAVE_OBJ_DIC11"), R"({"Id":11,"BsId":20000,"IsPut":false,"lv":1,"reinCnt":0})");
    EXPECT_THAT(Text("SAVE_ISLAND"),
                HasSubstr(R"("IsCompRcdCalc":true,"OtherIslandList":[],"lv":1,"energy":0)"));
    EXPECT_EQ(Text("SAVE_TUTORIAL"), R"({"IsComp":true})");
    ExpectSoundIsland();
}

TEST_F(Loading, ANewIslandIsStoredWholeOrNotAtAll) {
    // The fixture has already stored an island, which must go first for the load to create a new
    // one.
    Sd::DelAll();
    run.Relaunch();
    Ic::Ins().Do(Data::Ins().Init({}));
    // The number of frames must end the run in the middle of storing, when the first object is
    // written but the whole is not yet kept. The next expectation guards this.
    run.Frames(15);
    EXPECT_TRUE(Sd::HasKey("SAVE_OBJ_DIC0"));
    run.Relaunch();
    EXPECT_FALSE(Sd::HasKey("SAVE_PNL_LST390"));
    EXPECT_FALSE(Sd::HasKey("SAVE_OBJ_DIC0"));
}

TEST_F(Loading, AStrangersNumberCannotMakeTheSaveUnreadable) {
    // A backslash, a quote and opening brackets would break the JSON if stored unescaped, and the
    // colons look like members to anything that counts them.
    const std::string stranger = R"(\"[{)" + std::string(5000, ':');
    IlMng::Ins().GoOtherIsland(stranger);
    Reload();
    EXPECT_THAT(IlMng::Ins().OtherIslandList(), ElementsAre(stranger));
}

// Each row gives the load step that must fail, the key and the bad text. Values are bad by range
// (levels run from 1 to 500, panel ids end at 840, 2147483648 is one too many for an int), by
// contradiction (Id 6 under the key of panel 5) or by form. "[0,1.0]" and "[0,1e1]" are valid
// JSON, yet not accepted as ids.
TEST_F(Loading, WhatCannotBeReadFailsAtItsStepAndChangesNothing) {
    // clang-format off
    const struct { int step; const char* key; const char* text; } faults[] = {
        { 1, "SAVE_PLAY_TIME",  "soon"},
        { 4, "SAVE_ISLAND",     R"({"lv":501})"},
        { 4, "SAVE_ISLAND",     R"({"lv":0})"},
        { 5, "SAVE_SETTING",    R"({"Lng":3})"},
        { 8, "SAVE_QUEST_DIC",  R"({"0":{"QstId":8}})"},
        { 8, "SAVE_QUEST_DIC",  R"({"0":{"QstRwdId":10}})"},
        {11, "SAVE_ACV_DIC",    R"({"TapBird":10})"},
        {12, "SAVE_RCD_DIC",    R"({"99":1})"},
        {20, "SAVE_DRS_DIC",    "[]"},
        {15, "SAVE_PNL_LST5",   R"({"Id":6})"},
        {15, "SAVE_PNL_LST5",   R"({"Id":5,"PrntId":841})"},
        {15, "SAVE_PNL_LST5",   R"({"Id":5,"Group":[-1]})"},
        {15, "SAVE_PNL_LST5",   R"({"Id":5,"BlDrct":4})"},
        {16, "SAVE_OBJ_DIC11",  R"({"Id":11,"BsId":20000,"lv":11})"},
        {16, "SAVE_OBJ_DIC",    "[0,1,"},
        {16, "SAVE_OBJ_DIC",    "[0,01]"},
        {16, "SAVE_OBJ_DIC",    "[0,1.0]"},
        {16, "SAVE_OBJ_DIC",    "[0,1e1]"},
        {16, "SAVE_OBJ_DIC",    "[0,2147483648]"},
        {16, "SAVE_OBJ_DIC",    "[0,123456789012345678901234567890]"},
        {16, "SAVE_OBJ_DIC",    "[0,[1]]"},
        {16, "SAVE_OBJ_DIC",    "[0,]"},
        {16, "SAVE_OBJ_DIC",    "[0] 1"},
        {16, "SAVE_OBJ_DIC",    "[0,\"1\"]"},
        {18, "SAVE_TTR_DIC",    "7"},
    };
    // clang-format on
    for (const auto& [step, key, text] : faults) {
        SCOPED_TRACE(text);
        const std::string sound = Sd::Get(key);
        Sd::Set(key, text);
        // Taken after the damage, so the comparison also proves that the bad text itself is still
        // there.
        const BackupDictionary before = StoredTexts();

        EXPECT_THROW(Reload(), std::runtime_error);
        EXPECT_EQ(Tmp::Ins().ErrNo, step);
        // As the error report does.
        IlMng::Ins().Save();
        // A fresh launch shows what the store really holds. The Save above ran on a half-loaded
        // game and must not have replaced the player's island with it.
        run.Relaunch();
        EXPECT_TRUE(StoredTexts() == before);
        Sd::Set(key, sound);
    }
}

TEST_F(Loading, ARowOfTheMostMembersIsReadAndOneOfMoreIsNot) {
    for (const auto& [step, key] : {std::pair{15, "SAVE_PNL_LST390"}, std::pair{16, "SAVE_OBJ_DIC1"}}) {
        SCOPED_TRACE(key);
        const std::string sound = Sd::Get(key);
        ASSERT_THAT(sound, StartsWith("{"));
        // The row with members that no version of the game reads, up to `members` in all.
        const auto widened = [&](int members) {
            // Cuts at the first closing brace, which also drops the padding, and takes one colon
            // for one member. Both hold only while rows have no nested objects and no colons in
            // their values. An object row has 5 members, so the first one added is Later5.
            std::string text{sound.substr(0, sound.find('}'))};
            for (int member = static_cast<int>(std::ranges::count(text, ':')); member < members; ++member) {
                text += fmt::format(",\"Later{}\":0", member);
            }
            return text + '}';
        };
        Sd::Set(key, widened(kMostRowMembers));
        EXPECT_NO_THROW(Reload());

        // One member more than the limit fails the load, though the extra members mean nothing to
        // the reader.
        Sd::Set(key, widened(kMostRowMembers + 1));
        const BackupDictionary before = StoredTexts();
        EXPECT_THROW(Reload(), std::runtime_error);
        EXPECT_EQ(Tmp::Ins().ErrNo, step);
        run.Relaunch();
        EXPECT_TRUE(StoredTexts() == before);
        Sd::Set(key, sound);
    }
}

TEST_F(Loading, CountsOutOfRangeAreBroughtBack) {
    // Unlike text of a wrong form, counts outside the range do not fail the load: they are moved
    // to the nearest limit.
    Sd::Set("SAVE_ITEM_DIC", R"({"Mtl_Coin":9223372036854775807,"Bag_Saw":-3})");
    Sd::Set("SAVE_QUEST_DIC", R"({"0":{"QstId":2,"QstVal":0}})");
    Reload();
    EXPECT_EQ(Held(ItemId::Mtl_Coin), Count::kMost);
    EXPECT_EQ(Held(ItemId::Bag_Saw), 0);
    // The quest was stored with a value of 0, and a single wood must be enough to clear it.
    Give(ItemId::Mtl_Wood, 1);
    EXPECT_TRUE(Data::Ins().QuestDic.at(0).IsClear());
}

TEST_F(Loading, ADroppedObjectLeavesItsPanelsForGood) {
    // Two ways to lose an object: its row names a kind that does not exist, or the row is gone
    // while the list and the panel still name it.
    const int unknown = Plant(GoodsOfSide(2), 0);
    const int missing = Plant(ObjId::Tr_Coin1, 100);
    Sd::Set(Data::ObjectKey(unknown), Obj{unknown, static_cast<ObjId>(59'999)});
    Sd::Del(Data::ObjectKey(missing));

    Reload();
    // The new island has 12 objects. Goods of side 2 add 4 lands and themselves, the tree adds 1
    // land and itself, which makes 19. Two are dropped and 17 stay.
    EXPECT_THAT(Sd::Get<std::vector<int>>("SAVE_OBJ_DIC"),
                AllOf(SizeIs(17), Not(Contains(AnyOf(unknown, missing)))));
    EXPECT_FALSE(Sd::HasKey(Data::ObjectKey(unknown)));
    // The lands outlive what stood on them: 9 of the big tree, 4 under the goods and 1 under the
    // tree.
    EXPECT_EQ(PnlMng::Ins().LdCnt(), 14);
    ExpectSoundIsland();

    // The object that takes the freed id must not inherit the panel.
    ASSERT_EQ(ObjMng::Ins().Add(ObjId::Tr_Wood1).Id, missing);
    Reload();
    EXPECT_FALSE(PnlMng::Ins().GetPnl(100).HasBl());
}

TEST_F(Loading, AnObjectThatLostItsGroundGoesToTheBag) {
    const int wide = Plant(GoodsOfSide(2), 0);
    const int landless = Plant(ObjId::Tr_Coin1, 100);
    const int twice = Plant(ObjId::Tr_Coin1, 200);
    const int replaced = Plant(ObjId::Tr_Coin1, 201);
    const int strayLand = PnlMng::Ins().GetPnl(100).LdId;
    // Goods of side 2 at panel 0 cover 0, 1, 29 and 30, so losing the land of panel 30 alone takes
    // away their ground.
    Sd::Del(Data::ObjectKey(PnlMng::Ins().GetPnl(30).LdId));
    // Panel 100 forgets its land, which leaves both the tree and the land object without a place.
    PnlMng::Ins().SetLdId(100, Pnl::kNone);
    // Now two panels name the same tree, and the tree that stood on 201 is named by none. After
    // loading, the first must still be placed and the other must be in the bag.
    PnlMng::Ins().SetBlId(201, twice, 1);
    ObjMng::Ins().Collect(twice);

    Reload();
    ExpectSoundIsland();
    // A land that no panel holds is back in the bag, as a tree would be.
    for (const int id : {wide, landless, replaced, strayLand}) EXPECT_FALSE(ObjMng::Ins().IsPut(id)) << id;
    for (const int id : {0, twice}) EXPECT_TRUE(ObjMng::Ins().IsPut(id)) << id;
}

TEST_F(Loading, TheBigTreeStandsWholeOnItsBlockAfterAnyDamage) {
    constexpr int kCorner = 449;
    // Edits the stored row only. The running game does not notice, so the damage first takes
    // effect at the next load.
    const auto storePanel = [](int id, const std::function<void(Pnl&)>& damage) {
        Pnl panel = Sd::Get<Pnl>(Data::PanelKey(id));
        damage(panel);
        Sd::Set(Data::PanelKey(id), panel);
    };
    // Read before any damage: most cases expect this very land to be back under the panel
    // afterwards.
    const int cornerLand = PnlMng::Ins().GetPnl(kCorner).LdId;
    const int wide = Plant(GoodsOfSide(2), 0);
    // Each case breaks the big tree's block in one way. Where the land object itself is gone, a
    // new one has to be made and its id is left open.
    const struct {
        std::string damage;
        std::function<void()> apply;
        /// What the corner stands on afterwards, if it is known.
        std::optional<int> cornerLand;
    } cases[] = {
        {"the corner lost its land", [&] { storePanel(kCorner, [](Pnl& p) { p.LdId = Pnl::kNone; }); },
         cornerLand},
        {"the corner's land is gone", [&] { Sd::Del(Data::ObjectKey(cornerLand)); }, std::nullopt},
        {"the anchor lost the tree", [&] { storePanel(390, [](Pnl& p) { p.BlId = Pnl::kNone; }); },
         cornerLand},
        {"the tree is anchored elsewhere",
         [&] {
             // Panel 390 forgets the tree and panel 100 claims it, so the loader has to move it
             // back as well as find it.
             storePanel(390, [](Pnl& p) { p.BlId = Pnl::kNone; });
             storePanel(100, [](Pnl& p) { p.BlId = kBigTreeInstance; });
         },
         cornerLand},
        {"goods under the crown",
         [&] {
             // The goods leave panel 0 and turn up on 420, the middle of the block (390 + 29 + 1),
             // where the big tree must win.
             storePanel(0, [](Pnl& p) { p.ClearBl(); });
             storePanel(420, [&](Pnl& p) { p.BlId = wide; });
         },
         cornerLand},
        {"the tree is gone", [] { Sd::Del(Data::ObjectKey(kBigTreeInstance)); }, cornerLand},
        {"a crooked block", [&] { storePanel(420, [](Pnl& p) { p.LdHeight = 4; }); }, cornerLand},
    };
    Plant(ObjId::Tr_Coin1, 100);
    run.Frames();
    const BackupDictionary sound = StoredTexts();
    for (const auto& [damage, apply, expectedLand] : cases) {
        SCOPED_TRACE(damage);
        // Every case starts from the same texts. The first reload brings memory in line with them,
        // so that nothing of the previous case remains there when the new damage is applied.
        for (const auto& [key, text] : sound) Sd::Set(key, text);
        Reload();
        apply();
        Reload();
        ExpectSoundIsland();
        const Pnl& centre = PnlMng::Ins().GetPnl(390);
        ASSERT_TRUE(centre.HasBl());
        EXPECT_EQ(ObjMng::Ins().Get(centre.BlId).BsId, ObjId::Tr_BigTree);
        EXPECT_TRUE(ObjMng::Ins().IsPut(centre.BlId));
        if (expectedLand) {
            EXPECT_EQ(PnlMng::Ins().GetPnl(kCorner).LdId, *expectedLand);
        }

        // All of the repair is in the save: a second load finds nothing to mend.
        run.Frames();
        for (const Pnl& panel : Data::Ins().PnlArray) {
            // A panel without a row of its own must be equal to a default one, so an untouched
            // panel needs no text.
            const std::string key = Data::PanelKey(panel.Id);
            EXPECT_EQ(Sd::HasKey(key) ? Sd::Get<Pnl>(key) : Pnl{panel.Id}, panel) << panel.Id;
        }
        for (const auto& [id, object] : Data::Ins().ObjDic) {
            EXPECT_EQ(Sd::Get<Obj>(Data::ObjectKey(id)), object) << id;
        }
        EXPECT_EQ(Sd::Get<std::vector<int>>("SAVE_OBJ_DIC"), KeysOf(Data::Ins().ObjDic));
    }
}

TEST_F(Loading, ALostAnchorRowIsMendedFromWhatIsStoredWhateverTheIds) {
    // Ids as a long play leaves them: a new island's centre lands, 1 to 9, are the lands of panels after the
    // centre, and the centre's are others.
    std::map<int, int> swapped;
    // Swaps the ids of nine planted lands with 1 to 9. If panel 600 has land n, n becomes 1 and 1
    // becomes n, so a repair that took land 1 for the anchor would rob panel 600.
    for (int at = 0; at < 9; ++at) {
        const int panel = 600 + 2 * at;
        Plant(ObjId::Tr_Coin1, panel);
        const int land = PnlMng::Ins().GetPnl(panel).LdId;
        swapped[land] = at + 1;
        swapped[at + 1] = land;
    }
    // Raised above the default, so that an anchor rebuilt with a height of 0 would be noticed.
    PnlMng::Ins().UpHeight(Grid::kBigTreeAnchor, true);
    RenumberObjects([&](int id) { return swapped.contains(id) ? swapped.at(id) : id; });
    Reload();
    ASSERT_NE(PnlMng::Ins().GetPnl(Grid::kBigTreeAnchor).LdId, 1);
    const std::vector<Pnl> panels = Data::Ins().PnlArray;
    const OrderedMap<int, Obj> objects = Data::Ins().ObjDic;

    Sd::Del(Data::PanelKey(Grid::kBigTreeAnchor));
    Reload();
    ExpectSoundIsland();
    // The anchor gets back the land that no panel holds, and the height of the rest of its block.
    for (const Pnl& panel : panels)
        EXPECT_EQ(ToJsonText(Data::Ins().PnlArray.at(panel.Id)), ToJsonText(panel));
    EXPECT_TRUE(Data::Ins().ObjDic == objects);
    // The repaired row is also written back, not only held in memory.
    EXPECT_EQ(Sd::Get<Pnl>(Data::PanelKey(Grid::kBigTreeAnchor)), panels.at(Grid::kBigTreeAnchor));
}

TEST_F(Loading, AnObjectListLostOnItsOwnIsReadAgainFromTheObjects) {
    for (const int id : {100, 102, 160}) Plant(ObjId::Tr_Coin1, id);
    Plant(GoodsOfSide(2), 200);
    run.Frames();
    const std::vector<int> ids = KeysOf(Data::Ins().ObjDic);
    const std::vector<Pnl> panels = Data::Ins().PnlArray;
    using namespace std::string_literals;
    // All of these can be read, unlike the lists that fail the load at step 16. They are missing,
    // short, doubled or name ids without a row, and the object rows themselves must make up for
    // it.
    const std::optional<std::string> lists[] = {
        std::nullopt, "[]", "null", "[0,1,2]", "[14,14,0]", " [ 14 ,\n-0 ] ", "[-1,2147483647,-2147483648]",
        // As the JSON reader reads them: after a byte order mark, and up to a zero.
        "\xEF\xBB\xBF[14]", "[14] \0["s};
    for (const auto& list : lists) {
        SCOPED_TRACE(list.value_or("no list"));
        if (list) {
            Sd::Set("SAVE_OBJ_DIC", *list);
        } else {
            Sd::Del("SAVE_OBJ_DIC");
        }
        Reload();
        std::vector<int> loaded = KeysOf(Data::Ins().ObjDic);
        // The broken list may change the order in which objects are loaded, so only the set of ids
        // is compared. The stored list must then follow the order in memory exactly.
        std::ranges::sort(loaded);
        EXPECT_EQ(loaded, ids);
        EXPECT_TRUE(Data::Ins().PnlArray == panels);
        EXPECT_EQ(Sd::Get<std::vector<int>>("SAVE_OBJ_DIC"), KeysOf(Data::Ins().ObjDic));
    }
}

TEST_F(Loading, AnObjectDamagedIntoALargerKindIsTheOneThatGoesToTheBag) {
    const int damaged = Plant(ObjId::Tr_Coin1, 276);
    // Panels 277, 305 and 306 complete the square that an object of side 2 at 276 would cover (276
    // + 1, + 29 and + 30).
    const int neighbours[] = {Plant(ObjId::Tr_Wood1, 277), Plant(ObjId::Tr_Wood1, 305),
                              Plant(ObjId::Tr_Coin1, 306)};
    // Different heights make the neighbours' rows distinct. Levelling the ground for the larger
    // kind would show in the comparison below.
    PnlMng::Ins().UpHeight(277, true);
    PnlMng::Ins().UpHeight(306, false);
    run.Frames();
    const std::vector<Pnl> panels = Data::Ins().PnlArray;
    // Only the kind changes. The panel still names the object, which now claims three panels that
    // belong to others.
    Sd::Set(Data::ObjectKey(damaged), Obj{damaged, ObjId::Gd_Graveyard1});
    ASSERT_EQ(ObjMng::Ins().GetBs(ObjId::Gd_Graveyard1).PnlCnt, 2);

    Reload();
    ExpectSoundIsland();
    EXPECT_FALSE(ObjMng::Ins().IsPut(damaged));
    for (const int id : neighbours) EXPECT_TRUE(ObjMng::Ins().IsPut(id)) << id;
    for (const int id : {277, 305, 306}) EXPECT_EQ(Data::Ins().PnlArray.at(id), panels.at(id)) << id;
}

TEST_F(Loading, AnObjectDamagedIntoTheBigTreeNeverStandsAsASecondOne) {
    const int damaged = Plant(ObjId::Tr_Coin1, 200);
    // Fills the rest of the 3 by 3 block that a big tree at 200 would need.
    for (const int id : {201, 202, 229, 230, 231, 258, 259, 260}) Plant(ObjId::Tr_Wood1, id);
    run.Frames();
    const std::vector<Pnl> panels = Data::Ins().PnlArray;
    Sd::Set(Data::ObjectKey(damaged), Obj{damaged, ObjId::Tr_BigTree});

    Reload();
    ExpectSoundIsland();
    EXPECT_EQ(std::ranges::count(Data::Ins().ObjDic, ObjId::Tr_BigTree,
                                 [](const auto& entry) { return entry.second.BsId; }),
              1);
    // A second big tree is not put in the bag like other misplaced objects: it is removed
    // altogether, row included.
    EXPECT_FALSE(Sd::HasKey(Data::ObjectKey(damaged)));
    for (const int id : {201, 202, 229, 230, 231, 258, 259, 260}) {
        EXPECT_EQ(Data::Ins().PnlArray.at(id), panels.at(id)) << id;
    }
}

TEST_F(Loading, AnObjectWithoutLandIsUnlinkedInTheSaveToo) {
    const int tree = Plant(ObjId::Tr_Coin1, 100);
    Pnl panel = PnlMng::Ins().GetPnl(100);
    panel.LdId = Pnl::kNone;
    Sd::Set(Data::PanelKey(100), panel);

    Reload();
    EXPECT_FALSE(ObjMng::Ins().IsPut(tree));
    // The link must also go from the stored row, or the next load would meet the same
    // contradiction again.
    EXPECT_EQ(Sd::Get<Pnl>(Data::PanelKey(100)).BlId, Pnl::kNone);
}

TEST_F(Loading, NewObjectsOfARepairTakeAFreeIdAfterTheLastThereCanBe) {
    constexpr int kLast = std::numeric_limits<int>::max();
    // The highest id an int can hold is in use, so taking the last id plus one for a new object
    // would overflow.
    Sd::Set(Data::ObjectKey(kLast), Obj{kLast, ObjId::Tr_Coin1});
    Sd::Set("SAVE_OBJ_DIC", KeysOf(Data::Ins().ObjDic));
    // A land of the big tree's block that is gone must be made anew.
    Sd::Del(Data::ObjectKey(PnlMng::Ins().GetPnl(449).LdId));

    Reload();
    ExpectSoundIsland();
    const int soil = PnlMng::Ins().GetPnl(449).LdId;
    EXPECT_GE(soil, 0);
    EXPECT_EQ(ObjMng::Ins().Get(soil).BsId, ObjId::Ld_Soil);
    EXPECT_TRUE(Data::Ins().ObjDic.contains(kLast));
    // A second load must find the same game, which shows that the new land was stored under an id
    // that can be read back.
    const std::string state = GameState();
    Reload();
    EXPECT_EQ(GameState(), state);
}

TEST_F(Loading, TheBigTreesLevelIsThatOfTheTreeOnTheIsland) {
    const int tree = Plant(ObjId::Tr_Coin1, 100, 3);
    // The usual big tree is lost, and another object becomes one with level 3. Anything that looks
    // the tree up by its usual id instead of through the anchor panel would miss it.
    Sd::Del(Data::ObjectKey(kBigTreeInstance));
    Obj bigTree{tree, ObjId::Tr_BigTree};
    bigTree.Lv = 3;
    Sd::Set(Data::ObjectKey(tree), bigTree);

    Reload();
    ExpectSoundIsland();
    EXPECT_EQ(PnlMng::Ins().GetPnl(Grid::kBigTreeAnchor).BlId, tree);
    EXPECT_EQ(AcvMng::Ins().GetVal(AcvId::LvBigTree), 3);
}

TEST_F(Loading, AnOlderIslandFillsItsRecordsOnce) {
    // The row has no IsCompRcdCalc, which a new island stores as true, so the records are still to
    // be worked out from levels and purchases.
    Sd::Set("SAVE_ISLAND", R"({"lv":3,"OtherIslandList":null})");
    Sd::Set("SAVE_RCD_DIC", R"({"AllCoin":1000,"Name":0,"PlayTime":0})");
    Sd::Set("SAVE_SHOP_DIC", R"({"Ld_Soil":2,"Ld_Snow":0,"Bag_Saw":4})");
    Sd::Set("SAVE_OBJ_DIC11", R"({"Id":11,"BsId":20000,"lv":3})");

    // The second load must give the same sums, since adding the purchases again would double them.
    for (int load = 0; load < 2; ++load) {
        Reload();
        const auto& records = Data::Ins().RcdDic;
        EXPECT_EQ(records.at(RcdId::AllCoin), 1000 + 220 + 50 + 20 + 150);
        EXPECT_EQ(records.at(RcdId::AllWood), 2 + 10);
        // Level 3 stands for the 40 energy that the first two rises take.
        EXPECT_EQ(records.at(RcdId::AllEnergy), 40);
        EXPECT_EQ(records.front().first, RcdId::Name);
    }
    EXPECT_EQ(RcdMng::Ins().GetIds(), EnumValues<RcdId>());
}

TEST_F(Loading, CountlessPurchasesDoNotStallTheMigration) {
    Sd::Set("SAVE_ISLAND", "{}");
    // Adding up the prices one purchase at a time would practically never end for this count. The
    // record must come out at its ceiling.
    Sd::Set("SAVE_SHOP_DIC", R"({"Tr_Coin1":900000000000000000})");
    Reload();
    EXPECT_EQ(Data::Ins().RcdDic.at(RcdId::AllCoin), Count::kMost);
}

// Needs no loaded game. Accepting 00 or 0390 would give one panel several keys, and
// 18446744073709551617 is 2^64 + 1, which would wrap to 1 in 64 bits.
TEST(SaveKeys, ANumberIsReadOnlyAsTheGameWritesIt) {
    using namespace std::string_literals;
    // clang-format off
    const struct { std::string key; std::optional<int> panel, object; } cases[] = {
        {"SAVE_PNL_LST0",                     0,            std::nullopt},
        {"SAVE_PNL_LST840",                   840,          std::nullopt},
        {"SAVE_PNL_LST841",                   std::nullopt, std::nullopt},
        {"SAVE_PNL_LST-1",                    std::nullopt, std::nullopt},
        {"SAVE_PNL_LST+1",                    std::nullopt, std::nullopt},
        {"SAVE_PNL_LST-0",                    std::nullopt, std::nullopt},
        {"SAVE_PNL_LST00",                    std::nullopt, std::nullopt},
        {"SAVE_PNL_LST0390",                  std::nullopt, std::nullopt},
        {"SAVE_PNL_LST 390",                  std::nullopt, std::nullopt},
        {"SAVE_PNL_LST390 ",                  std::nullopt, std::nullopt},
        {"SAVE_PNL_LST390\0"s,               std::nullopt, std::nullopt},
        {"SAVE_PNL_LST390\0\0\0"s,         std::nullopt, std::nullopt},
        {"SAVE_PNL_LST",                      std::nullopt, std::nullopt},
        {"SAVE_OBJ_DIC0",                     std::nullopt, 0},
        {"SAVE_OBJ_DIC2147483647",            std::nullopt, 2147483647},
        {"SAVE_OBJ_DIC2147483648",            std::nullopt, std::nullopt},
        {"SAVE_OBJ_DIC18446744073709551617",  std::nullopt, std::nullopt},
        {"SAVE_OBJ_DIC-2147483648",           std::nullopt, std::nullopt},
        {"SAVE_OBJ_DIC05",                    std::nullopt, std::nullopt},
        {"SAVE_OBJ_DIC1e3",                   std::nullopt, std::nullopt},
        {"SAVE_OBJ_DIC0x1",                   std::nullopt, std::nullopt},
        {"SAVE_OBJ_DIC5\0"s,                 std::nullopt, std::nullopt},
        {"SAVE_OBJ_DIC",                      std::nullopt, std::nullopt},
        {"save_obj_dic5",                     std::nullopt, std::nullopt},
        {"SAVE_ISLAND",                       std::nullopt, std::nullopt},
    };
    // clang-format on
    for (const auto& [key, panel, object] : cases) {
        // PrintToString makes the zero bytes in some keys visible in a failure message.
        SCOPED_TRACE(testing::PrintToString(key));
        EXPECT_EQ(SaveKeys::PanelIdOf(key), panel);
        EXPECT_EQ(SaveKeys::ObjectIdOf(key), object);
        const bool isTable = key == "SAVE_OBJ_DIC" || key == "SAVE_ISLAND";
        // The optionals are tested for holding a value, so panel 0 and object 0 count as found.
        EXPECT_EQ(IsSaveKey(key), panel || object || isTable);
    }
    for (int id = 0; id < Grid::kPanelCount; ++id) EXPECT_EQ(SaveKeys::PanelIdOf(SaveKeys::PanelKey(id)), id);
}

}  // namespace
}  // namespace qm
