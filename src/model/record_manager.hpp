#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/singleton.hpp"
#include "model/data.hpp"

namespace qm {

/// The record (Rcd) manager: the island's all-time counters.
class RcdMng : public Singleton<RcdMng> {
public:
    RcdMng();

    /// A negative amount is ignored.
    void AddVal(RcdId id, std::int64_t val, bool isSave);

    [[nodiscard]] std::vector<RcdId> GetIds() const;
    [[nodiscard]] float GetCnt(RcdId id) const;
    /// The record's line in the window.
    [[nodiscard]] std::string GetDesc(RcdId id) const;

private:
    Data& data_ = Data::Ins();
};

}  // namespace qm
