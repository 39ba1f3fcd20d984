#include "saved_state.hpp"

#include <map>

#include <gmock/gmock.h>

#include "foundation/json.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"

namespace qm {
namespace {

void ExpectSoundFootprint(const Pnl& panel) {
    const PnlMng& panels = PnlMng::Ins();
    const int side = panel.HasBl() ? ObjMng::Ins().GetBs(panel.BlId).PnlCnt : 0;
    EXPECT_TRUE(std::ranges::is_permutation(panel.Group, Grid::Covered(panel.Id, side))) << panel.Id;
    for (const int id : panel.Group) EXPECT_EQ(panels.GetPnl(id).PrntId, panel.Id);
    if (panel.PrntId == Pnl::kNone) return;
    EXPECT_THAT(panels.GetPnl(panel.PrntId).Group, ::testing::Contains(panel.Id));
    EXPECT_TRUE(panel.HasLd() && !panel.HasBl()) << panel.Id;
}

}  // namespace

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

void ExpectSoundIsland() {
    const ObjMng& objects = ObjMng::Ins();
    std::map<int, int> places;
    for (const Pnl& panel : PnlMng::Ins().PnlArray()) {
        ExpectSoundFootprint(panel);
        if (panel.HasLd()) {
            ++places[panel.LdId];
            EXPECT_EQ(objects.GetBs(panel.LdId).Type, ObjBs::Types::Land);
        }
        if (panel.HasBl()) {
            ++places[panel.BlId];
            EXPECT_TRUE(panel.HasLd() && objects.GetBs(panel.BlId).Type != ObjBs::Types::Land) << panel.Id;
        }
    }
    for (const Obj& object : objects.GetList()) {
        if (objects.IsLd(object.BsId) && !places.contains(object.Id)) continue;
        EXPECT_EQ(places[object.Id], object.IsPut ? 1 : 0) << object.Id;
    }
}

}  // namespace qm
