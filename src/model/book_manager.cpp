/*
 * Keeps the collection book in step with the table of goods, counts what has been found and
 * records new finds. The constructor completes and orders the entries before the other methods use
 * them, and changes are saved through Save.
 */
#include "model/book_manager.hpp"

#include <algorithm>
#include <stdexcept>

#include "foundation/convert.hpp"
#include "foundation/routine_runner.hpp"
#include "foundation/run_flags.hpp"
#include "foundation/shortcuts.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/lists.hpp"

namespace qm {
namespace {

constexpr float kRevealSeconds = 1;

ObjId KindOf(const std::pair<int, Book>& entry) {
    return entry.second.ObjId;
}

}  // namespace

BookMng::BookMng() {
    for (const ObjBs& goods : ObjDef::Goods()) {
        // A kind that is already in the book keeps its number and its state.
        if (std::ranges::count(entries_, goods.Id, KindOf) > 0) continue;
        const int no = Sc::GetNewId(KeysOf(entries_));
        entries_.emplace(no, Book{no, goods.Id});
    }
    std::vector<std::pair<int, Book>> byKind{entries_.begin(), entries_.end()};
    std::ranges::stable_sort(byKind, {}, KindOf);
    // Replaces the whole map, which is possible here because no reference to an entry has been
    // given out yet. The numbers stay with their entries; just the order changes.
    entries_ = OrderedMap<int, Book>{byKind.begin(), byKind.end()};
    Save();
}

int BookMng::HadCnt() const {
    return static_cast<int>(std::ranges::count_if(GetList(), &Book::IsHad));
}

int BookMng::ComplateRate() const {
    // Truncates, so 2 of 3 gives 66, and 100 appears only when the book is full.
    return static_cast<int>(static_cast<float>(HadCnt()) / static_cast<float>(MaxCnt()) * 100);
}

std::vector<const Book*> BookMng::GetList() const {
    std::vector<const Book*> list;
    for (const auto& [no, entry] : entries_) list.push_back(&entry);
    return list;
}

int BookMng::GetNo(ObjId objId) const {
    const auto entry = std::ranges::find(entries_, objId, KindOf);
    if (entry == entries_.end())
        throw std::out_of_range{"The book has no entry for " + Cvt::EnumLabel(objId)};
    return entry->first;
}

void BookMng::Add(ObjId objId) {
    Book& entry = entries_.at(GetNo(objId));
    entry.Add();
    Save();
    // The delayed call holds a reference to the entry, so entries must not be removed or rebuilt
    // while it waits.
    Ic::Ins().Do([&entry] { entry.Reveal(); }, kRevealSeconds);
}

void BookMng::Save() {
    if (!Tmp::Ins().IsTutorial) Data::Ins().SaveBookDic();
}

}  // namespace qm
