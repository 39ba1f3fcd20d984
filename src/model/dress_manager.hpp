#pragma once

#include "foundation/singleton.hpp"
#include "model/data.hpp"

namespace qm {

/// How many of each dress the player holds. The counts start at 0 in every run and are never saved.
class DressMng : public Singleton<DressMng> {
public:
    DressMng() {
        for (const DressId id : EnumValues<DressId>()) counts_[id] = 0;
    }

    [[nodiscard]] int GetCnt(DressId id) const { return counts_.contains(id) ? counts_.at(id) : 0; }
    void Increment(DressId id) { Add(id, 1); }
    void Decrement(DressId id) { Add(id, -1); }

private:
    void Add(DressId id, int change) {
        if (id != DressId::Default) counts_[id] += change;
    }

    OrderedMap<DressId, int>& counts_ = Data::Ins().DrsDic;
};

}  // namespace qm
