/*
 * Keeps the item counts in the records of ItemDef and copies them to ItemDic to store them. Gains,
 * prices and resets all come down to the AddCnt that takes an id: it tells the screen of
 * materials, changes the count, saves if asked and then reports wood and coin. Boost times go
 * their own way, through ItemTime, and are stored at each change.
 */
#include "model/item_manager.hpp"

#include <algorithm>

#include "masterdata/tables/item_table.hpp"
#include "model/ability_manager.hpp"
#include "model/model_listener.hpp"
#include "model/quest_manager.hpp"
#include "model/record_manager.hpp"

namespace qm {
namespace {

// The pointers lead into the table itself, so the counts seen through them follow later changes.
std::vector<const Item*> ItemsOf(Item::Types type) {
    std::vector<const Item*> items;
    for (const auto& [id, item] : ItemDef::Items()) {
        if (item.Type == type) items.push_back(&item);
    }
    return items;
}

void CountGain(QstId quest, RcdId record, std::int64_t amount) {
    QstMng::Ins().AddVal(quest, amount);
    RcdMng::Ins().AddVal(record, amount, true);
}

}  // namespace

ItemMng::ItemMng() {
    auto& items = ItemDef::Items();
    for (const auto& [id, item] : items) {
        // A loaded time is kept, and an item that the save does not know yet starts at 0.
        data_.ItemTime.emplace(id, 0);
        // The record's own AddCnt: what is loaded has been counted in quests and records before.
        items.at(id).AddCnt(data_.ItemDic[id]);
    }
    Save(true);
    SaveTime();
}

const Item& ItemMng::Get(ItemId id) const {
    return ItemDef::Items().at(id);
}

std::vector<const Item*> ItemMng::GetMtlList() const {
    return ItemsOf(Item::Types::Mtl);
}

std::vector<const Item*> ItemMng::GetBagList() const {
    std::vector<const Item*> items = ItemsOf(Item::Types::Bag);
    std::erase_if(items, [](const Item* item) { return item->Cnt < 1; });
    return items;
}

bool ItemMng::Enough(const std::vector<ItemData>& lines) const {
    return std::ranges::all_of(lines, [this](const ItemData& line) { return Enough(line); });
}

void ItemMng::AddCnt(ItemId id, std::int64_t cnt, bool showTop, bool isSave) {
    Item& item = ItemDef::Items().at(id);
    // Taken from the sum that Count::Add allows, so that the listener and the record get the same
    // amount, which fits on top of the present count.
    const std::int64_t change = Count::Add(item.Cnt, cnt) - item.Cnt;
    if (item.Type == Item::Types::Mtl)
        ModelListener::Current().MaterialChanges(id, item.Cnt, change, showTop);
    item.AddCnt(change);
    Save(isSave);
    // Quests and records are handed the amount asked for, not the change worked out above; a price
    // arrives as a negative amount.
    if (id == ItemId::Mtl_Wood) CountGain(QstId::Wood, RcdId::AllWood, cnt);
    if (id == ItemId::Mtl_Coin) CountGain(QstId::Coin, RcdId::AllCoin, cnt);
}

void ItemMng::AddCnt(const ItemData& line, bool /*isSave*/) {
    AddCnt(line.Id, line.Cnt, false, true);
}

void ItemMng::AddCnt(const std::vector<ItemData>& lines, bool isSave) {
    for (const ItemData& line : lines) AddCnt(line, true);
    Save(isSave);
}

void ItemMng::MinusCnt(ItemId id, std::int64_t cnt, bool isSave) {
    AddCnt(id, -cnt, true, isSave);
}

void ItemMng::MinusCnt(const ItemData& line, std::int64_t cnt, bool isSave) {
    // A line of 3 taken 2 times costs 6.
    MinusCnt(line.Id, Count::Multiply(line.Cnt, cnt), isSave);
}

void ItemMng::MinusCnt(const std::vector<ItemData>& lines, std::int64_t cnt, bool isSave) {
    // The lines are not saved one by one; the save after the last stores the whole price together.
    for (const ItemData& line : lines) MinusCnt(line, cnt, false);
    Save(isSave);
}

void ItemMng::ResetMtl() {
    // Taking each count away from itself leaves 0, and going through AddCnt lets the screen
    // follow.
    for (const Item* material : GetMtlList()) AddCnt(material->Id, -material->Cnt, false, false);
    Save(true);
}

void ItemMng::Save(bool isSave) {
    if (!isSave) return;
    // Copies every count, so changes made earlier without a save go out as well.
    for (const auto& [id, item] : ItemDef::Items()) data_.ItemDic[id] = item.Cnt;
    data_.SaveItemDic();
}

void ItemMng::AddTime(ItemId id, std::int64_t time) {
    std::int64_t& seconds = data_.ItemTime.at(id);
    seconds = Count::Add(seconds, time);
    SaveTime();
    AbMng::Ins().Calculation();
}

void ItemMng::DecrementTime() {
    for (const auto& [id, seconds] : data_.ItemTime) {
        // Stops at 0, so a boost that has run out builds up no debt for the next one.
        if (seconds > 0) --data_.ItemTime.at(id);
    }
    SaveTime();
}

}  // namespace qm
