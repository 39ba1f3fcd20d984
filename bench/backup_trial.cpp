// How long the trial of a backup takes, for the worst backups that the server keeps and the trial's bounds
// allow: as many keys or as much text as a backup may hold, filled with what costs the reading and the repair
// most. It prints one line a backup, and the slowest last.

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <string>

#include <fmt/core.h>

#include "foundation/json.hpp"
#include "foundation/text_compression.hpp"
#include "masterdata/tables/object_table.hpp"
#include "model/grid.hpp"
#include "model/save/backup.hpp"
#include "model/save/new_island.hpp"
#include "model/save/save_keys.hpp"
#include "model/save/save_reader.hpp"
#include "model/save/save_tables.hpp"

namespace {

using namespace qm;
using Clock = std::chrono::steady_clock;

/// A new island as it is stored, ready to be filled.
BackupDictionary NewIsland() {
    SaveTables game;
    game.PnlArray.clear();
    for (int id = 0; id < Grid::kPanelCount; ++id) game.PnlArray.emplace_back(id);
    LayNewIsland(game.PnlArray);
    game.ObjDic = NewIslandObjects();

    BackupDictionary backup;
    for (const std::string_view key :
         {SaveKeys::SAVE_PLAY_TIME, SaveKeys::SAVE_QST_RESET_TIME, SaveKeys::SAVE_QUIT_TIME,
          SaveKeys::SAVE_ISLAND, SaveKeys::SAVE_SETTING, SaveKeys::SAVE_TUTORIAL, SaveKeys::SAVE_BOOK_DIC,
          SaveKeys::SAVE_QUEST_DIC, SaveKeys::SAVE_ITEM_DIC, SaveKeys::SAVE_ITEM_TIME, SaveKeys::SAVE_ACV_DIC,
          SaveKeys::SAVE_RCD_DIC, SaveKeys::SAVE_SHOP_DIC, SaveKeys::SAVE_DVLP_DIC, SaveKeys::SAVE_TTR_DIC}) {
        backup.emplace(key, "");
    }
    backup[std::string{SaveKeys::SAVE_ISLAND}] = ToJsonText(game.Il);
    for (const Pnl& panel : game.PnlArray) {
        if (panel.HasLd()) backup.emplace(SaveKeys::PanelKey(panel.Id), ToJsonText(panel));
    }
    for (const auto& [id, object] : game.ObjDic) backup.emplace(SaveKeys::ObjectKey(id), ToJsonText(object));
    return backup;
}

/// The id list of every stored object, in the order of the keys.
void ListObjects(BackupDictionary& backup) {
    std::vector<int> ids;
    for (const auto& [key, text] : backup) {
        if (key.starts_with(SaveKeys::SAVE_OBJ_DIC) && key != SaveKeys::SAVE_OBJ_DIC)
            ids.push_back(std::stoi(key.substr(SaveKeys::SAVE_OBJ_DIC.size())));
    }
    backup[std::string{SaveKeys::SAVE_OBJ_DIC}] = ToJsonText(ids);
}

/// Objects made by `make` from id 12 on, until the backup has the most keys or would pass the largest text.
/// `room` keys are left for the panels.
BackupDictionary Filled(const std::function<Obj(int)>& make,
                        const std::function<std::string(const Obj&)>& text, std::size_t room = 0) {
    BackupDictionary backup = NewIsland();
    backup.emplace(SaveKeys::SAVE_OBJ_DIC, "");
    std::size_t size = BackupToText(backup).size() + room * 200;
    for (int id = 12; backup.size() + room < kMostBackupKeys; ++id) {
        std::string value = text(make(id));
        std::string key = SaveKeys::ObjectKey(id);
        // With the list, which holds each id once: at most 12 bytes an id.
        size += ToJsonText(key).size() + ToJsonText(value).size() + 2 + 12;
        if (size > kLargestBackupText) break;
        backup.emplace(std::move(key), std::move(value));
    }
    ListObjects(backup);
    return backup;
}

std::string Plain(const Obj& object) {
    return ToJsonText(object);
}

Obj OfKind(int id, ObjId kind, bool isPut) {
    Obj object{id, kind};
    object.SetIsPut(isPut);
    return object;
}

/// A list that fills the text by itself.
BackupDictionary WithList(const std::function<int(int)>& idAt) {
    BackupDictionary backup = NewIsland();
    std::string list = "[";
    const std::size_t room = kLargestBackupText - BackupToText(backup).size() - 64;
    for (int at = 0; list.size() < room; ++at) list += std::to_string(idAt(at)) + ',';
    list.back() = ']';
    backup.emplace(SaveKeys::SAVE_OBJ_DIC, list);
    return backup;
}

/// Every panel stored and holding a big tree of its own on a land of its own, none of them where the big
/// tree stands: every link is broken.
BackupDictionary BigTreesEverywhere() {
    BackupDictionary backup =
        Filled([](int id) { return OfKind(id, ObjId::Tr_BigTree, true); }, Plain, Grid::kPanelCount);
    for (int id = 0; id < Grid::kPanelCount; ++id) {
        Pnl panel{id};
        panel.LdId = 12 + 2 * id;
        panel.BlId = 13 + 2 * id;
        panel.PrntId = (id + 1) % Grid::kPanelCount;
        panel.Group = Grid::Fits(id, 3) ? Grid::Covered(id, 3) : std::vector<int>{};
        backup[SaveKeys::PanelKey(id)] = ToJsonText(panel);
    }
    return backup;
}

/// Records of as many members as a row may have, most of them unknown.
std::string Wide(const Obj& object) {
    std::string text = ToJsonText(object);
    text.pop_back();
    for (int member = 0; member < kMostRowMembers - 5; ++member) text += fmt::format(",\"{}\":0", member);
    return text + '}';
}

double SecondsOf(Clock::duration span) {
    return std::chrono::duration<double>{span}.count();
}

}  // namespace

int main(int argc, char** argv) {
    // A word of a name runs only those backups.
    const std::string only = argc > 1 ? argv[1] : "";
    const std::pair<const char*, std::function<BackupDictionary()>> backups[] = {
        {"goods in the bag",
         [] { return Filled([](int id) { return OfKind(id, ObjId::Tr_Coin1, false); }, Plain); }},
        {"all big trees",
         [] { return Filled([](int id) { return OfKind(id, ObjId::Tr_BigTree, false); }, Plain); }},
        {"all big trees, placed on every panel", BigTreesEverywhere},
        {"all soil, placed on no panel",
         [] { return Filled([](int id) { return OfKind(id, ObjId::Ld_Soil, true); }, Plain); }},
        {"all of an unknown kind",
         [] { return Filled([](int id) { return OfKind(id, static_cast<ObjId>(59'999), true); }, Plain); }},
        {"all unlisted",
         [] {
             BackupDictionary backup =
                 Filled([](int id) { return OfKind(id, ObjId::Tr_Coin1, false); }, Plain);
             backup[std::string{SaveKeys::SAVE_OBJ_DIC}] = "[0]";
             return backup;
         }},
        {"records of the most members",
         [] { return Filled([](int id) { return OfKind(id, ObjId::Tr_Coin1, false); }, Wide); }},
        {"one id listed again and again", [] { return WithList([](int) { return 0; }); }},
        {"listed ids that are not stored", [] { return WithList([](int at) { return at; }); }},
    };
    double slowest = 0;
    for (const auto& [name, make] : backups) {
        if (std::string_view{name}.find(only) == std::string_view::npos) continue;
        const BackupDictionary backup = make();
        const std::string text = BackupToText(backup);
        const std::string packed = Str::Compress(text);
        const auto start = Clock::now();
        std::string outcome = "accepted";
        Clock::time_point unpacked;
        try {
            const std::string read = Str::Decompress(packed, kLargestBackupText);
            unpacked = Clock::now();
            std::ignore = ReadBackup(read);
        } catch (const std::exception& refusal) {
            outcome = std::string{"refused: "} + refusal.what();
        }
        const double seconds = SecondsOf(Clock::now() - start);
        slowest = std::max(slowest, seconds);
        std::cout << fmt::format(
                         "{}: {} keys, {:.1f} MiB of text, {:.2f} MiB packed: {:.3f} s, of which {:.3f} s "
                         "unpacking, {}\n",
                         name, backup.size(), text.size() / 1048576.0, packed.size() / 1048576.0, seconds,
                         SecondsOf(unpacked - start), outcome)
                  << std::flush;
    }
    std::cout << fmt::format("slowest: {:.3f} s\n", slowest);
}
