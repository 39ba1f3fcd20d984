/*
 * Spends bag items and draws the random gifts. Use checks the stock, carries out the item's effect
 * and only then takes one away; the gold and platinum pickaxes, the sound test and ids without a
 * use return before that. What is drawn goes in through AddCnt, so it is shown and saved like
 * other gains.
 */
#include "foundation/convert.hpp"
#include "foundation/format.hpp"
#include "foundation/random.hpp"
#include "foundation/shortcuts.hpp"
#include "masterdata/tables/item_table.hpp"
#include "model/ability_manager.hpp"
#include "model/item_manager.hpp"
#include "model/model_listener.hpp"
#include "model/object_manager.hpp"

namespace qm {
namespace {

constexpr std::int64_t kFeatherSeconds = 180;
constexpr int kFeathersPerPouch = 5;
constexpr int kPickaxesPerPouch = 4;
constexpr int kMostFeathersPerGift = 2;

bool IsFeather(ItemId id) {
    return id == ItemId::Bag_FeatherBrown || id == ItemId::Bag_FeatherYellow || id == ItemId::Bag_FeatherBlue;
}

// kNoLimit marks an item that has no limit, so it is ruled out before the count is compared.
bool IsFull(const Item& item) {
    return item.MaxCnt != Item::kNoLimit && item.Cnt >= item.MaxCnt;
}

ItemId DrawFromPouch() {
    // The rates are weights: were they 3 and 7, a draw of 1, 2 or 3 would give a pickaxe and a
    // higher one an item of the other list.
    const bool isPickaxe = Rnd::GetVal(1, ItemDef::PickelRate + ItemDef::ItemRate) <= ItemDef::PickelRate;
    return Rnd::GetVal(isPickaxe ? ItemDef::PouchPickel() : ItemDef::PouchItem());
}

int CountPerPouch(ItemId id) {
    if (IsFeather(id)) return kFeathersPerPouch;
    return id == ItemId::Bag_Pickel ? kPickaxesPerPouch : 1;
}

}  // namespace

void ItemMng::Use(ItemId id) {
    if (!CanUse(id)) return;
    ModelListener& listener = ModelListener::Current();
    switch (id) {
        case ItemId::Bag_ItemPouch:
            listener.ShowMessage(Format(Lm::Get(Lk::MsgGet2), Gacha()));
            AbMng::Ins().Calculation();
            break;
        case ItemId::Bag_Pickel: listener.ShowDugGoods(ObjMng::Ins().GachaPickel().Id); break;
        case ItemId::Bag_PickelSilver: listener.ShowDugGoods(ObjMng::Ins().GachaPickelSilver().Id); break;
        case ItemId::Bag_FeatherBrown:
        case ItemId::Bag_FeatherYellow:
        case ItemId::Bag_FeatherBlue: AddTime(id, kFeatherSeconds); break;

        // These are not used up here.
        case ItemId::Bag_PickelGold:
        case ItemId::Bag_PickelPlatinum: listener.ChooseGoods(id); return;
        case ItemId::Bag_SoundTest: listener.OpenSoundTest(); return;
        default: Sc::Log("無効なItemId:" + Cvt::EnumLabel(id)); return;
    }
    MinusCnt(id, 1, true);
}

std::string ItemMng::Gacha() {
    // A full item is drawn again, its kind included, until one with room comes up. The pouch lists
    // therefore have to offer at least one item that is not full.
    ItemId id = DrawFromPouch();
    while (IsFull(Get(id))) id = DrawFromPouch();
    const int count = CountPerPouch(id);
    AddCnt(id, count, true, true);
    return Format(Lm::Get(Lk::SpwName), Get(id).Name(), count);
}

std::string ItemMng::GetOtherIslandItem() {
    const ItemId id = Rnd::GetVal(ItemDef::OtherIslandItem());
    // The pouch counts do not apply here: feathers come in a drawn number and anything else
    // singly.
    const int count = IsFeather(id) ? Rnd::GetVal(1, kMostFeathersPerGift) : 1;
    AddCnt(id, count, true, true);
    return Format(Lm::Get(Lk::MsgGet), Get(id).Name(), count);
}

}  // namespace qm
