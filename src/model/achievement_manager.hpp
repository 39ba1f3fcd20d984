#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/singleton.hpp"
#include "masterdata/records/achievement.hpp"
#include "model/data.hpp"

namespace qm {

/// The achievement (Acv) manager. It keeps only the level reached in each; progress is measured when asked.
class AcvMng : public Singleton<AcvMng> {
public:
    AcvMng();

    [[nodiscard]] std::vector<AcvId> GetList() const;
    [[nodiscard]] const Acv& Get(AcvId id) const;

    // At the level reached.
    [[nodiscard]] bool GetIsMaxLv(AcvId id) const { return Get(id).IsMaxLv(Level(id)); }
    [[nodiscard]] std::int64_t GetNeedVal(AcvId id) const { return Get(id).GetNeedVal(Level(id)); }
    [[nodiscard]] const std::vector<ItemData>& GetReward(AcvId id) const {
        return Get(id).GetReward(Level(id));
    }
    [[nodiscard]] std::string GetDesc(AcvId id) const;

    /// The value that the achievement measures.
    [[nodiscard]] float GetVal(AcvId id) const;
    /// The progress from the previous goal to the current one; 1 or more when that is reached.
    [[nodiscard]] float GetCompVal(AcvId id) const;
    [[nodiscard]] bool CanGet(AcvId id) const { return !GetIsMaxLv(id) && GetCompVal(id) >= 1; }
    /// Claims one level, if it can be claimed.
    void Reward(AcvId id);

private:
    [[nodiscard]] int Level(AcvId id) const { return data_.AcvDic.at(id); }

    Data& data_ = Data::Ins();
};

}  // namespace qm
