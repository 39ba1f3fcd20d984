#pragma once

#include <vector>

#include "foundation/singleton.hpp"
#include "model/data.hpp"

namespace qm {

/// The manager of the collection book, which has an entry for every kind of goods. References to entries
/// last for the run.
class BookMng : public Singleton<BookMng> {
public:
    BookMng();

    [[nodiscard]] int MaxCnt() const { return static_cast<int>(entries_.size()); }
    [[nodiscard]] int HadCnt() const;
    /// In whole percent.
    [[nodiscard]] int ComplateRate() const;

    [[nodiscard]] const Book& Get(int no) const { return entries_.at(no); }
    /// By kind.
    [[nodiscard]] std::vector<const Book*> GetList() const;
    /// Throws std::out_of_range unless the kind is a goods.
    [[nodiscard]] int GetNo(ObjId objId) const;
    [[nodiscard]] bool IsNew(ObjId objId) const { return !Get(GetNo(objId)).IsHad(); }

    /// Saves the find at once, but shows it only a second later, so that the dig's result still sees it as
    /// new.
    void Add(ObjId objId);
    /// Does nothing during the tutorial.
    void Save();

private:
    OrderedMap<int, Book>& entries_ = Data::Ins().BookDic;
};

}  // namespace qm
