#include "model/save/save_reader.hpp"

#include <algorithm>
#include <set>

#include "foundation/json.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/grid.hpp"
#include "model/save/link_repair.hpp"
#include "model/save/new_island.hpp"
#include "model/save/save_checks.hpp"
#include "model/save/save_keys.hpp"

namespace qm {
namespace {

class SaveReader : SaveKeys {
public:
    SaveReader(const SaveSource& source, SaveTables& tables, int& step)
        : source_{source}, tables_{tables}, step_{step} {}

    SaveFindings Run() {
        // clang-format off
        ReadTable( 1, SAVE_PLAY_TIME,      tables_.PlayTime);
        ReadTable( 2, SAVE_QST_RESET_TIME, tables_.QstRsTime);
        ReadTable( 3, SAVE_QUIT_TIME,      tables_.QuitTime);
        ReadTable( 4, SAVE_ISLAND,         tables_.Il);
        ReadTable( 5, SAVE_SETTING,        tables_.St);
        ReadTable( 6, SAVE_TUTORIAL,       tables_.Ttr);
        ReadTable( 7, SAVE_BOOK_DIC,       tables_.BookDic);
        ReadTable( 8, SAVE_QUEST_DIC,      tables_.QuestDic);
        ReadTable( 9, SAVE_ITEM_DIC,       tables_.ItemDic);
        ReadTable(10, SAVE_ITEM_TIME,      tables_.ItemTime);
        ReadTable(11, SAVE_ACV_DIC,        tables_.AcvDic);
        ReadTable(12, SAVE_RCD_DIC,        tables_.RcdDic);
        ReadTable(13, SAVE_SHOP_DIC,       tables_.ShopDic);
        ReadTable(20, SAVE_DRS_DIC,        tables_.DrsDic);
        ReadPanels();
        ReadObjects();
        auto [panels, objects, dropped] = RepairLinks(tables_);
        found_.mendedPanels = std::move(panels);
        found_.mendedObjects = std::move(objects);
        found_.droppedObjects.insert(found_.droppedObjects.end(), dropped.begin(), dropped.end());
        OrderRecords();
        ReadTable(18, SAVE_TTR_DIC,        tables_.TtrDic);
        // clang-format on
        found_.hadCountsOutOfRange = checker_.HasClamped();
        return found_;
    }

private:
    template <class T>
    [[nodiscard]] T Read(std::string_view key, T whenAbsent = {}) const {
        const std::string text = source_.text(key).value_or("");
        return text.empty() ? std::move(whenAbsent) : FromJsonText<T>(text);
    }

    template <class T>
    void ReadTable(int step, std::string_view key, T& table) {
        step_ = step;
        T value = Read<T>(key);
        checker_.Check(value);
        table = std::move(value);
    }

    void ReadPanels() {
        step_ = LoadStep::kPanels;
        std::vector<Pnl> panels;
        for (int id = 0; id < Grid::kPanelCount; ++id) {
            const std::optional<std::string> text = source_.text(PanelKey(id));
            found_.hadPanels |= text.has_value();
            Pnl& panel = panels.emplace_back(text && !text->empty() ? FromJsonText<Pnl>(*text) : Pnl{id});
            Require(panel.Id == id, "A panel is under the wrong key");
            Require(std::ranges::all_of(panel.Group, Grid::Contains), "A footprint is off the grid");
            CheckPanel(panel);
        }
        // A lost row of the big tree's block is damage like any other, which the repair mends from the rest:
        // the ids of a new island's centre may be the lands of other panels by now.
        if (found_.hadPanels) {
            panels.at(Grid::kBigTreeAnchor).Group = BigTreeGroup();
        } else {
            LayNewIsland(panels);
        }
        tables_.PnlArray = std::move(panels);
    }

    void ReadObjects() {
        step_ = LoadStep::kObjects;
        const std::vector<int> ids = ObjectIds();
        found_.hadObjects = !ids.empty();
        tables_.ObjDic = found_.hadObjects ? ReadObjects(ids) : NewIslandObjects();
        found_.objectsRead = tables_.ObjDic.size();
    }

    /// Those of the list, then any stored object that it lacks: a list lost or damaged on its own must not
    /// take the island with it.
    std::vector<int> ObjectIds() {
        const auto listed = Read<std::vector<int>>(SAVE_OBJ_DIC);
        std::vector<int> ids;
        std::set<int> known;
        for (const int id : listed) {
            if (known.insert(id).second) ids.push_back(id);
        }
        std::set<int> unlisted;
        for (const std::string& key : source_.keys()) {
            const std::optional<int> id = ObjectIdOf(key);
            if (id && !known.contains(*id)) unlisted.insert(*id);
        }
        ids.insert(ids.end(), unlisted.begin(), unlisted.end());
        return ids;
    }

    OrderedMap<int, Obj> ReadObjects(const std::vector<int>& ids) {
        OrderedMap<int, Obj> objects;
        for (const int id : ids) {
            const auto object = Read<Obj>(ObjectKey(id));
            if (!ObjDef::AllList().contains(object.BsId)) {
                found_.droppedObjects.push_back(id);
                continue;
            }
            Require(object.Id == id && id >= 0, "An object is under the wrong key");
            CheckLevel(object.BsId, object.Lv);
            objects.emplace(id, object);
        }
        return objects;
    }

    /// The window lists the records in the table's order, where one added by an update went to the end.
    void OrderRecords() {
        std::vector<std::pair<RcdId, std::int64_t>> records{tables_.RcdDic.begin(), tables_.RcdDic.end()};
        std::ranges::sort(records);
        tables_.RcdDic = {records.begin(), records.end()};
    }

    const SaveSource& source_;
    SaveTables& tables_;
    int& step_;
    SaveChecker checker_;
    SaveFindings found_;
};

}  // namespace

SaveFindings ReadSave(const SaveSource& source, SaveTables& tables, int& step) {
    return SaveReader{source, tables, step}.Run();
}

}  // namespace qm
