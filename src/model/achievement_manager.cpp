/*
 * Measures achievements against values that other managers hold and hands out their rewards level
 * by level. The goal, the reward and the description all depend on the level stored in AcvDic, so
 * raising that level in Reward moves them on together.
 */
#include "model/achievement_manager.hpp"

#include "foundation/format.hpp"
#include "foundation/shortcuts.hpp"
#include "masterdata/tables/achievement_table.hpp"
#include "model/book_manager.hpp"
#include "model/grid.hpp"
#include "model/island_manager.hpp"
#include "model/item_manager.hpp"
#include "model/lists.hpp"
#include "model/object_manager.hpp"
#include "model/panel_manager.hpp"
#include "model/record_manager.hpp"

namespace qm {

AcvMng::AcvMng() {
    // A level already stored is kept; an id without one starts at 0, so that Level can look up
    // every listed id without throwing.
    for (const AcvId id : GetList()) data_.AcvDic.emplace(id, 0);
    data_.SaveAcvDic();
}

std::vector<AcvId> AcvMng::GetList() const {
    return KeysOf(AcvDef::Acvs());
}

const Acv& AcvMng::Get(AcvId id) const {
    return AcvDef::Acvs().at(id);
}

std::string AcvMng::GetDesc(AcvId id) const {
    return Format(Get(id).Desc(), GetNeedVal(id));
}

float AcvMng::GetVal(AcvId id) const {
    switch (id) {
        case AcvId::LvIsland: return static_cast<float>(IlMng::Ins().Lv());
        case AcvId::LvBigTree:
            return static_cast<float>(ObjMng::Ins().Get(PnlMng::Ins().GetPnl(Grid::kBigTreeAnchor).BlId).Lv);
        case AcvId::TapBalloon: return RcdMng::Ins().GetCnt(RcdId::TapBalloon);
        case AcvId::TapBird: return RcdMng::Ins().GetCnt(RcdId::TapBird);
        case AcvId::ClearQst: return RcdMng::Ins().GetCnt(RcdId::ClearQst);
        case AcvId::GetGoods: return RcdMng::Ins().GetCnt(RcdId::GetGoods);
        case AcvId::BookCnt: return static_cast<float>(BookMng::Ins().HadCnt());
        default: Sc::Log("未実装"); return 0;
    }
}

float AcvMng::GetCompVal(AcvId id) const {
    const int lv = Level(id);
    const auto previous = static_cast<float>(lv > 0 ? Get(id).GetNeedVal(lv - 1) : 0);
    // With a previous goal of 10, a current one of 30 and a value of 25, this is 15 / 20 = 0.75.
    return (GetVal(id) - previous) / (static_cast<float>(GetNeedVal(id)) - previous);
}

void AcvMng::Reward(AcvId id) {
    if (!CanGet(id)) return;
    // The reward is looked up by the current level, so it must be given before the level rises.
    // The measured value is not reset, so a value beyond the next goal too lets a second call
    // claim that level.
    ItemMng::Ins().AddCnt(GetReward(id), true);
    ++data_.AcvDic.at(id);
    data_.SaveAcvDic();
}

}  // namespace qm
