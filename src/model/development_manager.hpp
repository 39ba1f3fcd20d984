#pragma once

#include <cstdint>
#include <vector>

#include "foundation/singleton.hpp"
#include "model/data.hpp"

namespace qm {

/// The development (Dvlp) manager: upgrades that are paid in items and ready after a wait. None is defined
/// yet.
class DvlpMng : public Singleton<DvlpMng> {
public:
    DvlpMng();

    [[nodiscard]] const Dvlp& Get(DvlpId id) const { return data_.DvlpDic.at(id); }
    [[nodiscard]] const DvlpBs& GetBs(DvlpId id) const { return DvlpDef::DvlpBs().at(id); }
    [[nodiscard]] const std::vector<ItemData>& GetNeedItem(DvlpId id) const {
        return GetBs(id).NeedItems.at(Get(id).Lv);
    }
    [[nodiscard]] std::int64_t GetNeedTime(DvlpId id) const { return GetBs(id).NeedTimes.at(Get(id).Lv); }
    /// Whole seconds until it is ready; negative once that has passed.
    [[nodiscard]] std::int64_t GetAtTime(DvlpId id) const;
    [[nodiscard]] bool CanLvUp(DvlpId id) const { return GetAtTime(id) <= 0; }

    /// Pays and starts the wait, if the player has the price.
    void Start(DvlpId id);
    void LvUp(DvlpId id);

private:
    Data& data_ = Data::Ins();
};

}  // namespace qm
