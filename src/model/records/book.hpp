#pragma once

#include "masterdata/ids/obj_id.hpp"
#include "model/counts.hpp"

namespace qm {

/// One entry of the collection book: a kind of goods and how often it has been obtained.
struct Book {
    Book() = default;
    Book(int no, qm::ObjId objId) : No{no}, ObjId{objId} {}

    int No = 0;
    qm::ObjId ObjId = qm::ObjId::None;
    /// Every find, from the moment it is made, so that quitting cannot lose one.
    int StoredCnt = 0;
    /// The finds that the book does not show yet, which lets the dig's result mark them as new.
    int HiddenCnt = 0;

    [[nodiscard]] int TotalCnt() const { return StoredCnt - HiddenCnt; }
    [[nodiscard]] bool IsHad() const { return TotalCnt() > 0; }

    /// Counts a find, hidden until `Reveal`.
    void Add() {
        Count::Increment(StoredCnt);
        ++HiddenCnt;
    }
    void Reveal() { --HiddenCnt; }

    static void Stored(auto& self, auto member) {
        member("No", self.No);
        member("ObjId", self.ObjId);
        member("totalCnt", self.StoredCnt);
    }
};

}  // namespace qm
