#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/singleton.hpp"
#include "masterdata/records/item.hpp"
#include "masterdata/records/item_data.hpp"
#include "model/data.hpp"

namespace qm {

/// The item manager: the counts of materials (Mtl) and bag items, their uses, and the timed boosts.
class ItemMng : public Singleton<ItemMng> {
public:
    ItemMng();
    void Init() {}

    [[nodiscard]] const Item& Get(ItemId id) const;
    [[nodiscard]] std::vector<const Item*> GetMtlList() const;
    /// The bag items of which the player holds any.
    [[nodiscard]] std::vector<const Item*> GetBagList() const;

    [[nodiscard]] bool Enough(ItemId id, std::int64_t needCnt) const { return Get(id).Cnt >= needCnt; }
    [[nodiscard]] bool Enough(const ItemData& line) const { return Enough(line.Id, line.Cnt); }
    [[nodiscard]] bool Enough(const std::vector<ItemData>& lines) const;

    /// Every change of a count comes through here. Gains of coin and wood count in quests and records.
    void AddCnt(ItemId id, std::int64_t cnt, bool showTop, bool isSave);
    /// Lines are not shown on the HUD, and are saved whatever `isSave` says.
    void AddCnt(const ItemData& line, bool isSave);
    void AddCnt(const std::vector<ItemData>& lines, bool isSave);
    /// The caller has checked the stock.
    void MinusCnt(ItemId id, std::int64_t cnt, bool isSave);
    /// Takes the price `cnt` times.
    void MinusCnt(const ItemData& line, std::int64_t cnt, bool isSave);
    void MinusCnt(const std::vector<ItemData>& lines, std::int64_t cnt, bool isSave);
    void ResetMtl();
    void Save(bool isSave);

    [[nodiscard]] bool HasUse(ItemId id) const { return Get(id).HasUse; }
    [[nodiscard]] bool CanUse(ItemId id) const { return Enough(id, 1); }
    void Use(ItemId id);
    /// Draws and grants the content of one pouch, and names it.
    std::string Gacha();
    /// Draws and grants the gift of another island's big tree, and returns the message for it.
    std::string GetOtherIslandItem();

    /// The seconds left of each item's boost.
    [[nodiscard]] const OrderedMap<ItemId, std::int64_t>& TimeDic() const { return data_.ItemTime; }
    [[nodiscard]] bool UsingItem(ItemId id) const { return TimeDic().at(id) > 0; }
    void AddTime(ItemId id, std::int64_t time);
    /// Takes one second off every running boost.
    void DecrementTime();
    void SaveTime() { data_.SaveItemTime(); }

private:
    Data& data_ = Data::Ins();
};

}  // namespace qm
