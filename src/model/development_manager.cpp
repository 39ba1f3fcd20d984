/*
 * Runs upgrades that are paid for at the start, stamped with the time and raised a level once the
 * wait is over.
 */
#include "model/development_manager.hpp"

#include "foundation/time_manager.hpp"
#include "model/item_manager.hpp"

namespace qm {

DvlpMng::DvlpMng() {
    // An entry that is already in the dictionary stays as it is; emplace adds only the ids that
    // are missing.
    for (const auto& [id, base] : DvlpDef::DvlpBs()) data_.DvlpDic.emplace(id, Dvlp{.Id = id});
}

std::int64_t DvlpMng::GetAtTime(DvlpId id) const {
    const TmMng& clock = TmMng::Ins();
    return clock.DiffNow(Get(id).GetCmpTime(clock.IsNetTime()));
}

void DvlpMng::Start(DvlpId id) {
    if (!ItemMng::Ins().Enough(GetNeedItem(id))) return;
    ItemMng::Ins().MinusCnt(GetNeedItem(id), 1, true);
    const TmMng& clock = TmMng::Ins();
    // Both times are noted, since GetAtTime picks the clock by whether network time is there when
    // it is asked.
    data_.DvlpDic.at(id).SetTime(clock.IsNetTime(), clock.NetNow(), clock.LclNow());
    data_.SaveDvlpDic();
}

void DvlpMng::LvUp(DvlpId id) {
    if (!CanLvUp(id)) return;
    data_.DvlpDic.at(id).LvUp();
    data_.SaveDvlpDic();
}

}  // namespace qm
