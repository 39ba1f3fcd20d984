#include <iostream>

#include "foundation/run_flags.hpp"
#include "foundation/text_compression.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/island_manager.hpp"
#include "model/lists.hpp"
#include "model/save/visit_copy.hpp"
#include "saved_state.hpp"
#include "support/loaded_game.hpp"

namespace qm {
namespace {

using namespace ::testing;

class Backups : public LoadedGame {
protected:
    Backups() {
        IlMng::Ins().SetName("Then");
        backup = CollectBackup(Data::Ins());
        IlMng::Ins().SetName("Now");
        Plant(ObjId::Tr_Coin1, 0);
        run.Frames();
    }

    void Restore(std::string_view text) {
        Data::Ins().BackUp(
            text, [this] { outcome = "restored"; }, [this] { outcome = "refused"; });
    }

    [[nodiscard]] std::string With(const std::string& key, const std::optional<std::string>& text) const {
        BackupDictionary changed = backup;
        changed.erase(key);
        if (text) changed.emplace(key, *text);
        return BackupToText(changed);
    }

    /// With no object at all, and the list as given.
    [[nodiscard]] std::string WithoutObjects(const std::optional<std::string>& list) const {
        BackupDictionary changed;
        for (const auto& [key, text] : backup) {
            if (!key.starts_with("SAVE_OBJ_DIC")) changed.emplace(key, text);
        }
        if (list) changed.emplace("SAVE_OBJ_DIC", *list);
        return BackupToText(changed);
    }

    BackupDictionary backup;
    std::string outcome;
};

TEST_F(Backups, HoldEveryTableAndWhatIsStoredOfTheIsland) {
    const std::vector<std::string> keys = KeysOf(backup);
    ASSERT_THAT(keys, SizeIs(15 + 9 + 1 + 12));
    EXPECT_THAT(
        (std::array{keys[0], keys[14], keys[15], keys[24], keys[36]}),
        ElementsAre("SAVE_PLAY_TIME", "SAVE_TTR_DIC", "SAVE_PNL_LST390", "SAVE_OBJ_DIC", "SAVE_OBJ_DIC11"));
    EXPECT_EQ(backup.at("SAVE_DVLP_DIC"), "");
    EXPECT_EQ(BackupToText(backup), ToJsonText(backup));
}

TEST_F(Backups, ReplaceTheGameAndNothingOfTheOldRunGetsIn) {
    Restore(BackupToText(backup));
    EXPECT_TRUE(Tmp::Ins().IsBackup);
    for (int frame = 0; frame < 100 && outcome.empty(); ++frame) {
        IlMng::Ins().SetName("During");
        run.Frames();
    }
    const auto heard = Heard();
    ASSERT_THAT(heard, SizeIs(38));
    EXPECT_EQ(heard[0], "restore began");
    EXPECT_THAT(heard[37], StartsWith("progress: 37 / 37\n"));
    EXPECT_EQ(outcome, "restored");

    IlMng::Ins().SetName("After");
    run.Relaunch();
    EXPECT_TRUE(StoredTexts() == backup);
    Load();
    EXPECT_EQ(IlMng::Ins().Name(), "Then");
}

TEST_F(Backups, AKillDuringTheCountLeavesTheOldGame) {
    const BackupDictionary before = StoredTexts();
    Restore(BackupToText(backup));
    run.Frames(36);
    run.Kill();
    run.Launch();
    EXPECT_TRUE(StoredTexts() == before);
}

TEST_F(Backups, AreRefusedUnlessTheyLoadAsAGame) {
    const BackupDictionary before = StoredTexts();
    const std::string texts[] = {
        "",
        "{}",
        "[]",
        "null",
        "\"text\"",
        R"({"SAVE_ISLAND":{"lv":1}})",
        R"({"SAVE_ISLAND":1})",
        BackupToText(backup).substr(0, 500),
        With("SAVE_ISLAND", ""),
        With("SAVE_ISLAND", R"({"lv":9999})"),
        With("SAVE_ITEM_DIC", R"({"Mtl_Coin":-1})"),
        WithoutObjects("[]"),
        WithoutObjects(std::nullopt),
        With("SAVE_PNL_LST390", std::nullopt),
        With("PADDING", std::string(17 << 20, ' ')),
    };
    for (const std::string& text : texts) {
        Restore(text);
        run.Frames();
        EXPECT_EQ(std::exchange(outcome, ""), "refused") << text.substr(0, 80);
    }
    EXPECT_FALSE(Tmp::Ins().IsBackup);
    EXPECT_TRUE(StoredTexts() == before);

    IlMng::Ins().SetName("Still here");
    Reload();
    EXPECT_EQ(IlMng::Ins().Name(), "Still here");
}

TEST_F(Backups, AFullIslandWithAFullBagTakesLessThanHalfOfTheLargestBackup) {
    constexpr int kFullBag = 10'000;
    Data::Ins().Il.Lv = Def::IL_MAX_LV;
    for (int id = 0; id < Grid::kPanelCount; ++id) {
        if (!PnlMng::Ins().GetPnl(id).HasLd()) Plant(ObjId::Tr_Coin1, id, ObjDef::MAX_LV);
    }
    const auto goods = ObjMng::Ins().GetObjBsList(ObjBs::Types::Goods);
    OrderedMap<int, Obj>& objects = Data::Ins().ObjDic;
    for (int i = 0; i < kFullBag; ++i) {
        const int id = static_cast<int>(objects.size());
        Obj object{id, goods[i % goods.size()]->Id};
        object.Lv = ObjDef::MAX_LV;
        objects.emplace(id, object);
    }
    ObjMng::Ins().SaveAll();
    for (const Item* item : ItemMng::Ins().GetBagList()) Give(item->Id, Count::kMost);
    run.Frames();

    const std::string text = BackupToText(CollectBackup(Data::Ins()));
    std::cout << "A full island with " << kFullBag << " objects in the bag: " << text.size()
              << " bytes of backup\n";
    EXPECT_LE(text.size() * 2, kLargestBackupText);
    EXPECT_EQ(Str::Decompress(Str::Compress(text), kLargestBackupText), text);
    Restore(text);
    run.Frames();
    EXPECT_TRUE(Tmp::Ins().IsBackup);
}

TEST_F(Backups, AreRefusedBeyondTheLargestBackup) {
    Restore(With("PADDING", std::string(kLargestBackupText, ' ')));
    run.Frames();
    EXPECT_EQ(outcome, "refused");
}

class VisitCopies : public LoadedGame {
protected:
    /// The new island, changed on its way.
    static std::vector<Pnl> Received(const std::function<void(std::vector<Pnl>&)>& change) {
        std::vector<Pnl> copy = MakeVisitCopy(Data::Ins());
        change(copy);
        return ReadVisitCopy(Def::CMP_VER, PackVisitCopy(copy));
    }
};

TEST_F(VisitCopies, HoldKindsAndLevelsInEitherPacking) {
    ObjMng::Ins().Get(0).Lv = 4;
    Data::Ins().UpdateOtherIslandData();
    const std::vector<Pnl>& copy = Data::Ins().OtherIslandData;
    EXPECT_THAT(copy[390], FieldsAre(390, 10'000, 1, 0, Drcts::Up, Drcts::Up, -1, ElementsAre(4)));
    EXPECT_THAT(copy[420], FieldsAre(420, 10'000, -1, 0, Drcts::Up, Drcts::Up, 390, ElementsAre(0)));
    EXPECT_THAT(copy[0], FieldsAre(0, -1, -1, 0, Drcts::Up, Drcts::Up, -1, ElementsAre(0)));

    EXPECT_EQ(ReadVisitCopy(19, PackVisitCopy(copy)), copy);
    EXPECT_EQ(ReadVisitCopy(18, Str::compression(ToJsonText(copy))), copy);
    EXPECT_THROW(std::ignore = ReadVisitCopy(18, PackVisitCopy(copy)), std::runtime_error);
}

TEST_F(VisitCopies, UnknownKindsAreLeftOut) {
    const auto island = Received([](auto& copy) {
        copy[390].BlId = 59'999;
        copy[391].LdId = 20'000;
    });
    EXPECT_TRUE(island[390].HasLd() && !island[390].HasBl());
    EXPECT_FALSE(island[391].HasLd());
    EXPECT_EQ(island[420].OwnerId(), 420);
}

TEST_F(VisitCopies, WhatWouldIndexOutOfBoundsIsRefused) {
    EXPECT_THROW(std::ignore = ReadVisitCopy(19, Str::Compress("null")), std::runtime_error);
    EXPECT_THROW(Received([](auto& copy) { copy.pop_back(); }), std::runtime_error);
    EXPECT_THROW(Received([](auto& copy) { copy[391].PrntId = 841; }), std::runtime_error);
    EXPECT_THROW(Received([](auto& copy) { copy[390].Group = {}; }), std::runtime_error);
    EXPECT_THROW(Received([](auto& copy) { copy[390].Group = {0}; }), std::runtime_error);
    EXPECT_THROW(Received([](auto& copy) { copy[390].Group = {501}; }), std::runtime_error);
}

}  // namespace
}  // namespace qm
