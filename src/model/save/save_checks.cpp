/*
 * Checks the records read from a save, one kind at a time, before they are used. A value that
 * makes no sense throws a SaveError through Require and ends the check, while a count or volume
 * that is merely too large is clamped in place. The book is also rebuilt without the entries that
 * cannot be kept.
 */
#include "model/save/save_checks.hpp"

#include <algorithm>
#include <set>
#include <string>

#include "masterdata/tables/achievement_table.hpp"
#include "masterdata/tables/object_table.hpp"
#include "masterdata/tables/quest_table.hpp"
#include "model/grid.hpp"
#include "model/quest_manager.hpp"

namespace qm {
namespace {

bool IsWithin(int value, int least, int most) {
    return value >= least && value <= most;
}

// A number that matches no enumerator has an empty name.
bool IsMember(NamedEnum auto value) {
    return !EnumName(value).empty();
}

}  // namespace

void Require(bool holds, std::string_view otherwise) {
    if (!holds) throw SaveError{std::string{otherwise}};
}

void CheckPanel(const Pnl& panel) {
    Require(IsWithin(panel.LdHeight, Grid::kLowestHeight, Grid::kHighestHeight), "A height is out of range");
    Require(IsMember(panel.LdDrct) && IsMember(panel.BlDrct), "A direction is out of range");
    Require(Grid::Contains(panel.OwnerId()), "A panel's anchor is off the grid");
}

void CheckLevel(ObjId kind, int lv) {
    // Lands have no levels and stay at the first.
    const int highest = std::max(ObjDef::Get(kind).MaxLv(), ObjDef::FIRST_LV);
    Require(IsWithin(lv, ObjDef::FIRST_LV, highest), "An object's level is out of range");
}

void SaveChecker::Check(Il& island) {
    Require(IsWithin(island.Lv, 1, Def::IL_MAX_LV), "The island's level is out of range");
    Check(island.Energy);
    Check(island.AllMgm);
    Clamp(island.PlayCnt);
}

void SaveChecker::Check(St& settings) {
    Require(IsMember(settings.Lng), "The language is unknown");
    // A wrong volume does not cost the player the save: 14 becomes 10.
    for (int* volume : {&settings.Bgm, &settings.Es, &settings.Se}) Clamp(*volume, St::kFullVolume);
}

void SaveChecker::Check(OrderedMap<int, Book>& book) {
    OrderedMap<int, Book> kept;
    std::set<ObjId> kinds;
    // Each entry is a copy, so the clamped count reaches the book only through `kept`. A wrong
    // number throws even for an entry that would be dropped.
    for (auto [no, entry] : book) {
        Require(entry.No == no && no >= 1, "A book entry is under the wrong number");
        Clamp(entry.StoredCnt);
        // Like an object, an entry whose goods this version lacks is dropped.
        const bool isGoods = ObjDef::Get(entry.ObjId).Type == ObjBs::Types::Goods;
        // Of two entries for the same goods, the first in the map stays. Numbers are not closed
        // up, so dropping 2 from 1, 2, 3 leaves 1 and 3.
        if (isGoods && kinds.insert(entry.ObjId).second) kept.emplace(no, entry);
    }
    book = std::move(kept);
}

void SaveChecker::Check(OrderedMap<int, Qst>& quests) {
    for (const auto& entry : quests) {
        const int slot = entry.first;
        Qst& quest = quests.at(slot);
        Require(quest.No == slot && IsWithin(slot, 0, QstMng::QstCnt - 1), "A quest is in the wrong slot");
        Require(QstDef::QstBsDic().contains(quest.QstId), "A quest is of an unknown kind");
        Require(QstRwdDef::QstRwdBsDic().contains(quest.QstRwdId), "A quest has an unknown reward");
        for (auto* count : {&quest.QstVal, &quest.QstRwdVal, &quest.QstRwdRate}) Check(*count);
        // Older saves can hold a target of 0, which could never be cleared.
        quest.QstVal = std::max<std::int64_t>(quest.QstVal, 1);
        // This must follow the raising of the target, which is its limit: a quest with target 0
        // and progress 5 ends as 1 of 1, and ValPer never divides by zero.
        Clamp(quest.Val, quest.QstVal);
    }
}

void SaveChecker::Check(OrderedMap<AcvId, int>& levels) {
    for (const auto& [id, lv] : levels) {
        Require(IsMember(id), "An achievement is unknown");
        // A named achievement without a table entry keeps its level unchecked, as there are no
        // rewards to measure it against.
        if (!AcvDef::Acvs().contains(id)) continue;
        // With 3 rewards, the levels 0 to 2 pass.
        Require(lv >= 0 && lv < std::ssize(AcvDef::Acvs().at(id).reward),
                "An achievement's level is out of range");
    }
}

}  // namespace qm
