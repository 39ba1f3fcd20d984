#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/singleton.hpp"
#include "masterdata/records/object_base.hpp"
#include "model/data.hpp"

namespace qm {

/// The object (Obj) manager: making, levelling, recycling and digging up what the player owns.
/// An `ObjId` names a kind and an `int` an instance, which must exist. Lists are copies, and a reference to
/// an instance lasts until something is recycled.
class ObjMng : public Singleton<ObjMng> {
public:
    void Init() {}

    /// The empty definition for a kind that has none.
    [[nodiscard]] const ObjBs& GetBs(ObjId oId) const;
    [[nodiscard]] const ObjBs& GetBs(int id) const { return GetBs(Get(id).BsId); }
    /// Null unless the kind is a land.
    [[nodiscard]] const ObjBsLand* GetBsLd(ObjId oId) const;
    [[nodiscard]] bool IsLd(ObjId oId) const { return GetBsLd(oId) != nullptr; }
    [[nodiscard]] std::vector<const ObjBs*> GetObjBsList(ObjBs::Types type) const;

    [[nodiscard]] Obj& Get(int id) const { return objects_.at(id); }
    [[nodiscard]] std::vector<Obj> GetList() const;
    [[nodiscard]] std::vector<Obj> GetList(ObjBs::Types obt) const;
    [[nodiscard]] std::vector<Obj> GetList(ObjId oId, int lv) const;
    /// What the bag holds of one type, by kind and then by level.
    [[nodiscard]] std::vector<Obj> SortList(ObjBs::Types obt) const;
    [[nodiscard]] int GetCnt(ObjId oId) const;
    [[nodiscard]] int GetCntNotPuted(ObjId oId, int lv) const;
    [[nodiscard]] int GetCntNotPuted(int id) const { return GetCntNotPuted(Get(id).BsId, Get(id).Lv); }
    [[nodiscard]] bool IsPut(int id) const { return Get(id).IsPut; }
    /// Whether the instance is a land on which trees and goods may stand.
    [[nodiscard]] bool CanPutLandOn(int id) const;

    /// "Name Lv 3"; empty for `Pnl::kNone`.
    [[nodiscard]] std::string GetNameLv(int id) const;
    [[nodiscard]] std::string GetAbTxt(ObjId oId, int lv) const;
    [[nodiscard]] std::string GetAbTxt(int id) const { return GetAbTxt(Get(id).BsId, Get(id).Lv); }

    /// A new instance in the bag.
    Obj& Add(ObjId oId);
    void Put(int id) { SetIsPut(id, true); }
    void Collect(int id) { SetIsPut(id, false); }
    void SetIsPut(int id, bool isPut);

    [[nodiscard]] bool CanLvUp(int id) const;
    void LvUp(int id);

    /// The crystals that recycling pays.
    [[nodiscard]] std::int64_t GetDelCnt(ObjId oId, int lv, int cnt) const;
    /// Recycles up to `cnt` from the bag, pays for those, and says how many they were.
    int Del(ObjId oId, int lv, int cnt);

    [[nodiscard]] bool CanGacha(int cnt) const;
    /// Digs for crystals; nothing when there are too few.
    std::optional<std::vector<Obj>> GachaCheckMgmCnt(int cnt);
    /// Digs for free.
    std::vector<Obj> Gacha(int cnt);
    std::vector<Obj> Gacha(int cnt, const OrderedMap<ObjId, int>& weights);
    Obj GachaPickel() { return Gacha(1).front(); }
    /// A goods that the book lacks or, once it is full, any goods at a high level.
    Obj GachaPickelSilver();

    /// These do nothing during the tutorial.
    void Save(int id);
    void SaveAll();

private:
    Obj& AddUnsaved(ObjId oId);

    OrderedMap<int, Obj>& objects_ = Data::Ins().ObjDic;
};

}  // namespace qm
