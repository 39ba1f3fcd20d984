#pragma once

#include <cstdint>
#include <string>

#include "engine/core/picture.hpp"
#include "masterdata/ids/item_id.hpp"

namespace qm {

/// A material or a bag item, with the number of it that the player holds.
struct Item {
    enum class Types { Mtl, Bag };

    static constexpr int kNoLimit = -1;

    ItemId Id;
    Types Type;
    /// The most that draws hand out and that boosts count, or `kNoLimit`. `Cnt` itself is never clamped.
    int MaxCnt;
    /// Whether the bag offers to use it.
    bool HasUse;
    std::int64_t Cnt = 0;

    void AddCnt(std::int64_t cnt) { Cnt += cnt; }
    void SetCnt(std::int64_t cnt) { Cnt = cnt; }

    [[nodiscard]] std::string Name() const;
    [[nodiscard]] std::string Desc() const;
    [[nodiscard]] Picture Img() const;
};

}  // namespace qm
