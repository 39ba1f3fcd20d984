#include "saved_state.hpp"

#include <gmock/gmock.h>

#include "foundation/json.hpp"
#include "model/data.hpp"
#include "support/game_faults.hpp"

namespace qm {

BackupDictionary StoredTexts() {
    SaveTables tables;
    for (int id = 0; id < 100; ++id) tables.ObjDic[id];
    return CollectBackup(tables);
}

std::string GameState() {
    const Data& data = Data::Ins();
    Il island = data.Il;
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

}  // namespace qm
