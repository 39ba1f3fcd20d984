/*
 * Plays the game at random for a long time, and feeds it randomly damaged saves, backups and visit
 * data. The play helpers go through the managers as a player would, and the state is compared or
 * checked for soundness after each reload. The damage tests accept two outcomes, refusal with
 * nothing changed or a result that can be used, and require both to occur. They stop at the first
 * failing attempt, whose number is in the trace.
 */
#include "foundation/random.hpp"
#include "foundation/text_compression.hpp"
#include "foundation/time_manager.hpp"
#include "masterdata/tables/shop_table.hpp"
#include "model/ability_manager.hpp"
#include "model/achievement_manager.hpp"
#include "model/book_manager.hpp"
#include "model/island_manager.hpp"
#include "model/leave_bonus_manager.hpp"
#include "model/quest_manager.hpp"
#include "model/record_manager.hpp"
#include "model/save/visit_copy.hpp"
#include "model/shop_manager.hpp"
#include "saved_state.hpp"
#include "support/loaded_game.hpp"
#include "support/mutator.hpp"

namespace qm {
namespace {

using namespace std::chrono_literals;

/// A player who does everything that the rules allow, to whatever game is loaded.
class LongPlay : public LoadedGame {
protected:
    // Starts with the clock, the abilities and the leave bonus, which have to be set up again
    // after each load. Every round then gathers before it claims and spends, so there is something
    // to pay with, and runs frames to let pending work finish.
    void PlayAWhile(int incomes) {
        TmMng::Ins().InitNet(TmMng::Ins().LclNow());
        AbMng::Ins().Calculation();
        LbMng::Ins().Init();
        for (int i = 0; i < incomes; ++i) {
            Gather();
            Claim();
            Spend();
            Build();
            run.Frames();
        }
    }

    /// A game with something in every table.
    BackupDictionary PlayedGame() {
        for (const ItemId material : {ItemId::Mtl_Coin, ItemId::Mtl_Wood, ItemId::Mtl_Mgm})
            Give(material, 3000);
        PlayAWhile(12);
        // Settings and quit time are written explicitly, so that the backup holds them too.
        Data::Ins().SaveSt();
        Data::Ins().SetQuitTime();
        return CollectBackup(Data::Ins());
    }

    /// Damages a few of its texts, as often a table as a panel or an object.
    BackupDictionary Mutated(BackupDictionary game) {
        // The number of entries at the front of the backup that are tables. It relies on their
        // coming before the panels and objects, and has to follow when a table is added.
        constexpr std::size_t kTables = 15;
        // Damages one to three texts. Half of the picks fall among the tables, which would
        // otherwise be rare next to hundreds of rows. The dictionary was passed by value, so the
        // caller's game stays whole for the next attempt.
        for (std::size_t left = 1 + mutator.Below(3); left > 0; --left) {
            auto entry = game.nth(mutator.Below(mutator.Below(2) == 0 ? kTables : game.size()));
            // The padding is cut off first, or much of the damage would land in bytes that are not
            // read.
            entry.value() = mutator.Mutate(entry->second.substr(0, entry->second.find('\0')));
        }
        return game;
    }

    Mutator mutator;

private:
    static void Gather() {
        Data::Ins().AddPlayTime();
        Data::Ins().SetPlayTime();
        ItemMng::Ins().DecrementTime();
        AbMng::Ins().Ab5Sec();
        IlMng::Ins().AddEnergy(AbMng::Ins().GetTapAnimalVal(BirdTypes::Energy));
        Give(ItemId::Mtl_Mgm, AbMng::Ins().GetTapAnimalVal(BirdTypes::Mgm));
        QstMng::Ins().AddVal(QstId::Animal, 2);
        RcdMng::Ins().AddVal(RcdId::TapBird, 2, true);
    }

    static void Claim() {
        QstMng& quests = QstMng::Ins();
        // Reward values are brought up to date before any quest is completed.
        quests.UpdateRwdVal();
        for (const int slot : quests.Ids()) {
            if (quests.Get(slot).IsClear()) quests.CompQst(slot);
        }
        for (const AcvId id : AcvMng::Ins().GetList()) AcvMng::Ins().Reward(id);
        for (const RcdId id : RcdMng::Ins().GetIds()) EXPECT_NE(RcdMng::Ins().GetDesc(id), "");
    }

    static void Spend() {
        for (const Item* item : ItemMng::Ins().GetBagList()) ItemMng::Ins().Use(item->Id);
        const auto& shop = ShopDef::ShopList();
        // The upper bound of GetVal is included, hence the - 1. For the same reason the draw from
        // 0 to 3 below hits 0 one time in four.
        ShopMng::Ins().Buy(shop.at(Rnd::GetVal(0, static_cast<int>(shop.size()) - 1)));
        if (Rnd::GetVal(0, 3) == 0) ObjMng::Ins().GachaCheckMgmCnt(1);

        // A copy of the list, so `object` stays valid while LvUp and Del change the originals.
        const std::vector<Obj> owned = ObjMng::Ins().GetList();
        if (owned.empty()) return;
        const Obj& object = owned.at(Rnd::GetVal(0, static_cast<int>(owned.size()) - 1));
        ObjMng::Ins().LvUp(object.Id);
        if (ObjMng::Ins().GetBs(object.BsId).Type == ObjBs::Types::Goods)
            ObjMng::Ins().Del(object.BsId, 1, 1);
    }

    static void Build() {
        const int id = Rnd::GetVal(0, Grid::kPanelCount - 1);
        const ObjId kinds[] = {ObjId::Tr_Energy1, ObjId::Tr_Coin1, ObjId::Tr_Wood1, ObjId::Gd_CastleRuins1};
        // The panel id also chooses the kind: panel 5 gets kinds[1], a coin tree.
        const ObjId kind = kinds[id % std::size(kinds)];
        if (PnlMng::Ins().CanPutLd(id, ObjMng::Ins().GetBs(kind).PnlCnt)) Plant(kind, id);
        // A panel under a wide object is handled through its owner, which holds the height and
        // direction for the whole group. This also runs if nothing could be planted.
        const int owner = PnlMng::Ins().GetPnl(id).OwnerId();
        PnlMng::Ins().UpHeight(owner, id % 2 == 0);
        PnlMng::Ins().RotateBu(owner, true);
    }
};

TEST_F(LongPlay, AWeekOfPlayReloadsToTheSameGame) {
    // 14 sittings with 12 hours between them make a week. Every second one ends with a kill, so
    // progress has to be stored as it happens and not only on quitting.
    for (int sitting = 0; sitting < 14; ++sitting) {
        PlayAWhile(40);
        const std::string state = GameState();
        if (sitting % 2 == 0) {
            Reload(12h);
        } else {
            KillAndReload(12h);
        }
        ASSERT_EQ(GameState(), state) << sitting;
        ExpectSoundIsland();
    }
    EXPECT_GT(IlMng::Ins().Lv(), Def::OTHER_IL_LV);
    EXPECT_GT(BookMng::Ins().HadCnt(), 10);
    EXPECT_THAT(Data::Ins().QuestDic, ::testing::SizeIs(3));
    for (const auto& [id, count] : Data::Ins().ItemDic) EXPECT_GE(count, 0) << EnumName(id);
}

TEST_F(LongPlay, AMutatedSaveIsPlayableOrLeftAsItWas) {
    const BackupDictionary game = PlayedGame();
    Reload();  // Ends the play, whose quit would write its time into the first damaged save.
    int loaded = 0;
    for (int attempt = 0; attempt < Mutator::Runs() && !HasFailure(); ++attempt) {
        SCOPED_TRACE(attempt);
        // Rows that the previous attempt added would otherwise survive and mix with the new save.
        Sd::DelAll();
        for (const auto& [key, text] : Mutated(game)) Sd::Set(key, text);
        const BackupDictionary before = StoredTexts();
        // Only a runtime_error counts as a refusal. Any other exception leaves the test and fails
        // it.
        try {
            Reload();
        } catch (const std::runtime_error&) {
            run.Relaunch();
            EXPECT_TRUE(StoredTexts() == before);
            continue;
        }
        ++loaded;
        ExpectSoundIsland();
        // A mended game must also bear being played and stored again, not just loaded once.
        PlayAWhile(2);
        Reload();
        ExpectSoundIsland();
        // Empties the list of heard lines, which would grow with every attempt.
        Heard();
    }
    // If every save loaded or none did, the damage would be too weak or too strong to test
    // anything.
    EXPECT_GT(loaded, 0);
    EXPECT_LT(loaded, Mutator::Runs());
}

TEST_F(LongPlay, AMutatedBackupIsRefusedOrLoads) {
    const BackupDictionary game = PlayedGame();
    int restored = 0;
    for (int attempt = 0; attempt < Mutator::Runs() && !HasFailure(); ++attempt) {
        SCOPED_TRACE(attempt);
        // Every fourth attempt damages the finished text, the others single entries before
        // packing, which get past the outer form and reach the checks of the content.
        const std::string text =
            attempt % 4 == 0 ? mutator.Mutate(BackupToText(game)) : BackupToText(Mutated(game));
        const BackupDictionary before = StoredTexts();
        // Stays empty until one of the two callbacks reports, and the loop below runs frames until
        // then.
        std::optional<bool> isRestored;
        Data::Ins().BackUp(
            text, [&] { isRestored = true; }, [&] { isRestored = false; });
        while (!isRestored) run.Frames();
        if (!*isRestored) {
            EXPECT_TRUE(StoredTexts() == before);
            continue;
        }
        ++restored;
        // A backup that was accepted has to load: an exception here fails the test.
        Reload();
        ExpectSoundIsland();
        Heard();
    }
    EXPECT_GT(restored, 0);
    EXPECT_LT(restored, Mutator::Runs());
}

TEST_F(LongPlay, MutatedVisitDataIsRefusedOrSafeToShow) {
    // Levels run from 1 to 10 over the 300 trees, as id 0 gives 1 and id 9 gives 10.
    for (int id = 0; id < 300; ++id) Plant(ObjId::Tr_Coin1, id, 1 + id % 10);
    const std::string text = ToJsonText(MakeVisitCopy(Data::Ins()));
    int shown = 0;
    for (int attempt = 0; attempt < Mutator::Runs() && !HasFailure(); ++attempt) {
        SCOPED_TRACE(attempt);
        // Every eighth attempt damages the compressed form, the others the text inside it, so that
        // the reader of the panels is reached as well.
        const std::string packed =
            attempt % 8 == 0 ? mutator.Mutate(Str::Compress(text)) : Str::Compress(mutator.Mutate(text));
        std::vector<Pnl> island;
        try {
            island = ReadVisitCopy(Def::CMP_VER, packed);
        } catch (const std::runtime_error&) {
            continue;
        }
        ++shown;
        for (int id = 0; id < Grid::kPanelCount; ++id) {
            // In visit data LdId and BlId hold kinds, not ids of objects, as the visitor does not
            // have the owner's objects. Each panel is looked up through its owner, so a bad
            // OwnerId would make at() throw.
            const Pnl& owner = island.at(island.at(id).OwnerId());
            EXPECT_TRUE(!owner.HasLd() || ObjMng::Ins().IsLd(static_cast<ObjId>(owner.LdId)));
            if (!owner.HasBl()) continue;
            // The first entry of Group has to exist wherever something stands, and must fit the
            // kind well enough to give a text.
            EXPECT_NE(ObjMng::Ins().GetAbTxt(static_cast<ObjId>(owner.BlId), owner.Group.at(0)), "");
        }
    }
    EXPECT_GT(shown, 0);
    EXPECT_LT(shown, Mutator::Runs());
}

}  // namespace
}  // namespace qm
