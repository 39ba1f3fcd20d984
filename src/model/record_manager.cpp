/*
 * Keeps one counter for each record id in the table that `Data` holds, and turns a record into its
 * line of text.
 */
#include "model/record_manager.hpp"

#include "foundation/convert.hpp"
#include "foundation/format.hpp"
#include "masterdata/language_manager.hpp"
#include "model/island_manager.hpp"
#include "model/lists.hpp"

namespace qm {

RcdMng::RcdMng() {
    // `emplace` leaves existing entries alone, so stored counts survive and only missing ids start
    // at 0. `AddVal` relies on each id having an entry.
    for (const RcdId id : EnumValues<RcdId>()) data_.RcdDic.emplace(id, 0);
    data_.SaveRcdDic();
}

void RcdMng::AddVal(RcdId id, std::int64_t val, bool isSave) {
    if (val < 0) return;
    std::int64_t& count = data_.RcdDic.at(id);
    count = Count::Add(count, val);
    if (isSave) data_.SaveRcdDic();
}

std::vector<RcdId> RcdMng::GetIds() const {
    return KeysOf(data_.RcdDic);
}

float RcdMng::GetCnt(RcdId id) const {
    // A float holds whole numbers exactly only up to 16,777,216; larger counts may be rounded.
    return data_.RcdDic.contains(id) ? static_cast<float>(data_.RcdDic.at(id)) : 0;
}

std::string RcdMng::GetDesc(RcdId id) const {
    const std::string pattern = Lm::RcdDesc(id);
    switch (id) {
        // The name and the play time come from elsewhere, not from their counters.
        case RcdId::Name: return Format(pattern, IlMng::Ins().Name());
        case RcdId::PlayTime: return Format(pattern, Cvt::Long2TimeStr(data_.PlayTime));
        default: return Format(pattern, Cvt::Long2CommaStr(data_.RcdDic.at(id)));
    }
}

}  // namespace qm
