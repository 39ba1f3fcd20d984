/*
 * Answers questions about the player's objects and changes them, working directly on the table
 * that `Data` holds, so a change is visible at once and stored in a separate step. `Save` hands
 * one changed instance to `Data`, while `Del` rebuilds the table and passes on the removed ids.
 * Facts about a kind come from `ObjDef`; level and placement come from the instance. Levelling
 * takes its price and recycling makes its payment through `ItemMng`.
 */
#include "model/object_manager.hpp"

#include <algorithm>
#include <limits>

#include "foundation/format.hpp"
#include "foundation/run_flags.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/item_manager.hpp"
#include "model/lists.hpp"

namespace qm {
namespace {

constexpr int kCrystalsPerRarity = 5;
constexpr int kCrystalsPerLevel = 20;
/// Recycling pays for each level above this one.
constexpr int kUnpaidLevels = 4;

// Wraps to 0 after the largest int, where adding 1 would be signed overflow.
int NextId(int id) {
    return id == std::numeric_limits<int>::max() ? 0 : id + 1;
}

bool IsInBag(const Obj& object, ObjId kind, int lv) {
    return object.BsId == kind && object.Lv == lv && !object.IsPut;
}

}  // namespace

const ObjBs& ObjMng::GetBs(ObjId oId) const {
    return ObjDef::Get(oId);
}

const ObjBsLand* ObjMng::GetBsLd(ObjId oId) const {
    const auto land = std::ranges::find(ObjDef::Lands(), oId, &ObjBs::Id);
    return land == ObjDef::Lands().end() ? nullptr : &*land;
}

std::vector<const ObjBs*> ObjMng::GetObjBsList(ObjBs::Types type) const {
    return ValuesOf(ObjDef::AllList(), [&](const ObjBs* base) { return base->Type == type; });
}

std::vector<Obj> ObjMng::GetList() const {
    return ValuesOf(objects_, [](const Obj&) { return true; });
}

std::vector<Obj> ObjMng::GetList(ObjBs::Types obt) const {
    return ValuesOf(objects_, [&](const Obj& object) { return GetBs(object.BsId).Type == obt; });
}

std::vector<Obj> ObjMng::GetList(ObjId oId, int lv) const {
    return ValuesOf(objects_, [&](const Obj& object) { return object.BsId == oId && object.Lv == lv; });
}

std::vector<Obj> ObjMng::SortList(ObjBs::Types obt) const {
    std::vector<Obj> list = GetList(obt);
    // What stands on the island is dropped before sorting. The sort is stable, so objects of equal
    // kind and level keep their table order.
    std::erase_if(list, [](const Obj& object) { return object.IsPut; });
    std::ranges::stable_sort(list, {}, [](const Obj& object) { return std::pair{object.BsId, object.Lv}; });
    return list;
}

int ObjMng::GetCnt(ObjId oId) const {
    return static_cast<int>(
        std::ranges::count_if(objects_, [&](const auto& entry) { return entry.second.BsId == oId; }));
}

int ObjMng::GetCntNotPuted(ObjId oId, int lv) const {
    return static_cast<int>(
        std::ranges::count_if(objects_, [&](const auto& entry) { return IsInBag(entry.second, oId, lv); }));
}

bool ObjMng::CanPutLandOn(int id) const {
    const ObjBsLand* land = GetBsLd(Get(id).BsId);
    return land && land->CanPutOn();
}

std::string ObjMng::GetNameLv(int id) const {
    // `kNone` has to be tested first, because it names no instance that `Get` could find.
    return id == Pnl::kNone ? "" : Format("{0} Lv {1}", GetBs(id).Name(), Get(id).Lv);
}

std::string ObjMng::GetAbTxt(ObjId oId, int lv) const {
    std::string text;
    for (const Ab& ab : GetBs(oId).Abs) text += Format(ab.Desc(), ab.ValAt(lv));
    return text;
}

Obj& ObjMng::Add(ObjId oId) {
    Obj& object = AddUnsaved(oId);
    Save(object.Id);
    return object;
}

Obj& ObjMng::AddUnsaved(ObjId oId) {
    // The search starts one past the last entry's id and skips ids in use: after entries 3 and 7
    // the new id is 8.
    int id = objects_.empty() ? 0 : NextId(objects_.back().first);
    while (objects_.contains(id)) id = NextId(id);
    return objects_.emplace(id, Obj{id, oId}).first.value();
}

void ObjMng::SetIsPut(int id, bool isPut) {
    Get(id).SetIsPut(isPut);
    Save(id);
}

bool ObjMng::CanLvUp(int id) const {
    const int lv = Get(id).Lv;
    // The level is compared first, so the price is looked up only below the top level.
    return lv < GetBs(id).MaxLv() && ItemMng::Ins().Enough(GetBs(id).LvUpItems.at(lv));
}

void ObjMng::LvUp(int id) {
    if (!CanLvUp(id)) return;
    // The price is the entry at the current level. Raising the level before this line would charge
    // for the following step instead.
    ItemMng::Ins().MinusCnt(GetBs(id).LvUpItems.at(Get(id).Lv), 1, true);
    Get(id).LvUp();
    Save(id);
}

std::int64_t ObjMng::GetDelCnt(ObjId oId, int lv, int cnt) const {
    const ObjBs& base = GetBs(oId);
    if (base.Type != ObjBs::Types::Goods) return 0;
    // A goods with `Rare` 3 at level 6 pays 3 * 5 + 2 * 20 = 55, and two of them pay 110. Up to
    // level 4 only the rarity counts.
    const int each = base.Rare * kCrystalsPerRarity + std::max(lv - kUnpaidLevels, 0) * kCrystalsPerLevel;
    return std::int64_t{each} * cnt;
}

int ObjMng::Del(ObjId oId, int lv, int cnt) {
    // Erasing from an ordered map moves all that follows, so the table is rebuilt in one pass instead.
    OrderedMap<int, Obj> kept;
    std::vector<int> removed;
    for (const auto& [id, object] : objects_) {
        // Once `cnt` are found, further matches are kept. Instances that are put on the island
        // never match.
        if (std::ssize(removed) < cnt && IsInBag(object, oId, lv)) {
            removed.push_back(id);
        } else {
            kept.emplace(id, object);
        }
    }
    const auto count = static_cast<int>(removed.size());
    // The payment follows the number found, not the number asked for: asking for 5 with 3 in the
    // bag pays for 3.
    ItemMng::Ins().AddCnt(ItemId::Mtl_Mgm, GetDelCnt(oId, lv, count), true, true);
    objects_ = std::move(kept);
    Data::Ins().DelObj(removed);
    return count;
}

void ObjMng::Save(int id) {
    if (!Tmp::Ins().IsTutorial) Data::Ins().SaveObj(Get(id));
}

void ObjMng::SaveAll() {
    for (const auto& [id, object] : objects_) Save(id);
}

}  // namespace qm
