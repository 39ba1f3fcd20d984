#include "model/save/save_reader.hpp"

#include <algorithm>
#include <charconv>
#include <span>
#include <unordered_set>
#include <utility>

#include "engine/core/stopping.hpp"
#include "foundation/json.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/grid.hpp"
#include "model/save/link_repair.hpp"
#include "model/save/new_island.hpp"
#include "model/save/save_checks.hpp"
#include "model/save/save_keys.hpp"

namespace qm {
namespace {

/// A list may hold 16 million ids.
constexpr std::size_t kIdsBetweenStops = Stopping::kStepsBetweenLooks;
constexpr auto kCharsBetweenStops = static_cast<std::ptrdiff_t>(Stopping::kBytesBetweenLooks);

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
    [[nodiscard]] T Read(std::string_view key, int mostMembers = kMostJsonMembers) const {
        const std::string text = source_.text(key).value_or("");
        return text.empty() ? T{} : FromJsonText<T>(text, mostMembers);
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
            Pnl& panel = panels.emplace_back(
                text && !text->empty() ? FromJsonText<Pnl>(*text, kMostRowMembers) : Pnl{id});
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
        tables_.ObjDic = found_.hadObjects ? ReadObjects(ids) : NewIslandObjects();
        found_.objectsRead = tables_.ObjDic.size();
    }

    /// Those of the list that have a row, then any stored object that it lacks: a list lost or damaged on its
    /// own must not take the island with it. A listed id without its row has nothing to read, nor to delete.
    std::vector<int> ObjectIds() {
        const std::vector<int> listed = ReadIdList(source_.text(SAVE_OBJ_DIC).value_or(""));
        const std::vector<std::string> keys = source_.keys();
        std::unordered_set<int> stored;
        for (std::size_t at = 0; at < keys.size(); ++at) {
            Stopping::ThrowIfAskedAt(at);
            if (const std::optional<int> id = ObjectIdOf(keys[at])) stored.insert(*id);
        }
        found_.hadObjects = !listed.empty() || !stored.empty();
        std::vector<int> ids;
        for (std::size_t from = 0; from < listed.size(); from += kIdsBetweenStops) {
            Stopping::ThrowIfAsked();
            for (const int id :
                 std::span{listed}.subspan(from, std::min(kIdsBetweenStops, listed.size() - from))) {
                // Each once, in the order of the list.
                if (stored.erase(id) > 0) ids.push_back(id);
            }
        }
        std::vector<int> unlisted{stored.begin(), stored.end()};
        std::ranges::sort(unlisted);
        ids.insert(ids.end(), unlisted.begin(), unlisted.end());
        return ids;
    }

    [[noreturn]] static void RefuseIdList() { throw JsonError{"The object list is not a list of ids"}; }

    /// As a list of ids is read from JSON, but straight into numbers: a list may fill a whole backup, and a
    /// Json of millions of values takes seconds.
    static std::vector<int> ReadIdList(std::string_view text) {
        if (text.empty()) return {};
        while (text.ends_with('\0')) text.remove_suffix(1);
        if (std::optional<std::vector<int>> ids = ReadPlainIdList(text)) return std::move(*ids);
        struct Reader {
            static bool Refuse() { RefuseIdList(); }
            bool Take(bool isInRange, std::int64_t number) {
                if (depth != 1 || !isInRange) return Refuse();
                ids.push_back(static_cast<int>(number));
                return true;
            }
            bool null() { return depth == 0 || Refuse(); }
            bool start_array(std::size_t) { return ++depth == 1 || Refuse(); }
            bool end_array() { return --depth == 0; }
            bool number_integer(Json::number_integer_t number) {
                return Take(std::in_range<int>(number), number);
            }
            bool number_unsigned(Json::number_unsigned_t number) {
                return Take(std::in_range<int>(number), static_cast<std::int64_t>(number % (1u << 31)));
            }
            bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) {
                throw JsonError{error.what()};
            }
            bool boolean(bool) { return Refuse(); }
            bool number_float(Json::number_float_t, const std::string&) { return Refuse(); }
            bool string(std::string&) { return Refuse(); }
            bool binary(Json::binary_t&) { return Refuse(); }
            bool start_object(std::size_t) { return Refuse(); }
            bool key(std::string&) { return Refuse(); }
            bool end_object() { return Refuse(); }

            std::vector<int> ids;
            int depth = 0;
        } reader;
        std::ignore = ParseJsonEvents(text, reader);
        return std::move(reader.ids);
    }

    /// A list as the game writes it, and any spacing: "[" and whole numbers in range, in decimal, without a
    /// zero in front, between commas, and "]". Nothing when the text does not open with "[", which the JSON
    /// reader then reads or refuses: it also takes a byte order mark in front, and null. Anything else that
    /// opens with "[" is no list of ids to the JSON reader either, so it is refused where it is first seen,
    /// rather than read again from the start.
    static std::optional<std::vector<int>> ReadPlainIdList(std::string_view text) {
        // A number of more digits is out of range, and its other digits need no reading.
        constexpr std::ptrdiff_t kMostDigits = 11;
        std::vector<int> ids;
        const char* at = text.data();
        const char* const end = at + text.size();
        const char* nextStop = at;
        const auto lookForStop = [&] {
            if (at < nextStop) return;
            Stopping::ThrowIfAsked();
            nextStop = at + std::min(kCharsBetweenStops, end - at);
        };
        const auto skipSpace = [&] {
            while (at != end && (*at == ' ' || *at == '\t' || *at == '\n' || *at == '\r')) {
                ++at;
                lookForStop();
            }
        };
        const auto take = [&](char c) {
            skipSpace();
            if (at == end || *at != c) return false;
            ++at;
            return true;
        };
        if (!take('[')) return std::nullopt;
        if (!take(']')) {
            do {
                lookForStop();
                skipSpace();
                const char* const digits = at != end && *at == '-' ? at + 1 : at;
                if (digits == end || *digits < '0' || *digits > '9') RefuseIdList();
                if (*digits == '0' && digits + 1 != end && digits[1] >= '0' && digits[1] <= '9')
                    RefuseIdList();
                int id = 0;
                const char* const last = end - digits > kMostDigits ? digits + kMostDigits : end;
                const auto [stop, error] = std::from_chars(at, last, id);
                if (error != std::errc{} || (stop != end && (*stop == '.' || *stop == 'e' || *stop == 'E')))
                    RefuseIdList();
                at = stop;
                ids.push_back(id);
            } while (take(','));
            if (!take(']')) RefuseIdList();
        }
        skipSpace();
        // The JSON reader ends a text at a zero after its value, and reads no further.
        if (at != end && *at != '\0') RefuseIdList();
        return ids;
    }

    OrderedMap<int, Obj> ReadObjects(const std::vector<int>& ids) {
        OrderedMap<int, Obj> objects;
        objects.reserve(ids.size());
        for (const int id : ids) {
            const auto object = Read<Obj>(ObjectKey(id), kMostRowMembers);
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
