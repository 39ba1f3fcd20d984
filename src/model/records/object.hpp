#pragma once

#include "masterdata/ids/obj_id.hpp"

namespace qm {

/// One object (Obj) that the player owns, on the island or in the bag. Where it stands is the panels' to say.
struct Obj {
    Obj() = default;
    Obj(int id, ObjId oId) : Id{id}, BsId{oId} {}

    /// The instance id.
    int Id = 0;
    /// The kind, whose definition is its base (Bs).
    ObjId BsId = ObjId::None;
    bool IsPut = false;
    int Lv = 1;
    /// Part of the saved form; no rule changes it.
    int ReinCnt = 0;

    /// The caller keeps the level within the definition's.
    void LvUp() { ++Lv; }
    void SetIsPut(bool isPut) { IsPut = isPut; }

    bool operator==(const Obj&) const = default;

    static void Stored(auto& self, auto member) {
        member("Id", self.Id);
        member("BsId", self.BsId);
        member("IsPut", self.IsPut);
        member("lv", self.Lv);
        member("reinCnt", self.ReinCnt);
    }
};

}  // namespace qm
