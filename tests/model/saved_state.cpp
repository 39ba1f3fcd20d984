/*
 * Helpers that let tests compare, check and rewrite a whole saved game. Two of them turn the store
 * or the tables in memory into values that can be compared before and after a reload, and one
 * reports broken links as test failures. The last changes object ids in memory and in the store
 * together, so that both still agree afterwards.
 */
#include "saved_state.hpp"

#include <gmock/gmock.h>

#include "foundation/json.hpp"
#include "foundation/save_store.hpp"
#include "model/data.hpp"
#include "model/lists.hpp"
#include "support/game_faults.hpp"

namespace qm {

BackupDictionary StoredTexts() {
    SaveTables tables;
    // The objects are empty and serve as keys: indexing creates an entry, which tells
    // `CollectBackup` which ids to look up.
    for (int id = 0; id < 100; ++id) tables.ObjDic[id];
    return CollectBackup(tables);
}

std::string GameState() {
    const Data& data = Data::Ins();
    Il island = data.Il;
    // The play count is cleared in a copy, so it cannot make two states differ and the running
    // game keeps its own value.
    island.PlayCnt = 0;
    std::string state;
    const auto append = [&](const auto&... tables) { ((state += ToJsonText(tables) + '\n'), ...); };
    append(data.PlayTime, data.QstRsTime, island, data.Ttr, data.BookDic, data.QuestDic, data.ItemDic,
           data.ItemTime, data.AcvDic, data.RcdDic, data.ShopDic, data.ObjDic, data.PnlArray);
    return state;
}

void ExpectSoundIsland(bool isBigTreeAtHome) {
    EXPECT_THAT(LinkFaults(Data::Ins()), testing::IsEmpty());
    if (isBigTreeAtHome) {
        EXPECT_THAT(BigTreeFaults(Data::Ins()), testing::IsEmpty());
    }
}

// `newId` must give distinct results, since `emplace` drops a second object with the same id, and
// the same result when asked again, since the panels call it too.
void RenumberObjects(const std::function<int(int)>& newId) {
    Data& data = Data::Ins();
    OrderedMap<int, Obj> renamed;
    for (const auto& [id, object] : data.ObjDic) {
        // All old keys go before any new one is written. With ids shifted up by one, object 0
        // would otherwise be stored as 1 and then be deleted when the old 1 is handled.
        Sd::Del(Data::ObjectKey(id));
        Obj moved = object;
        moved.Id = newId(id);
        renamed.emplace(moved.Id, moved);
    }
    data.ObjDic = std::move(renamed);
    for (const auto& [id, object] : data.ObjDic) Sd::Set(Data::ObjectKey(id), object);
    Sd::Set(Data::SAVE_OBJ_DIC, KeysOf(data.ObjDic));
    for (Pnl& panel : data.PnlArray) {
        // Empty panels hold no object id, so they must not be passed to `newId`.
        if (panel.HasLd()) panel.LdId = newId(panel.LdId);
        if (panel.HasBl()) panel.BlId = newId(panel.BlId);
        if (Sd::HasKey(Data::PanelKey(panel.Id))) Sd::Set(Data::PanelKey(panel.Id), panel);
    }
}

}  // namespace qm
