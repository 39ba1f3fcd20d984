// How long the trial of a backup takes, for the worst backups that the server keeps and the trial's bounds
// allow: as many keys or as much text as a backup may hold, filled with what costs the reading and the repair
// most; and how long a quit that comes at any moment of the trial waits for it to stop. It prints two lines a
// backup, and the slowest trial and the longest wait last.

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/stopping.hpp"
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

/// `key` holding `head`, `unit` again and again and `tail`, as much as the text of the backup may hold. None
/// of them is escaped in the backup's text.
BackupDictionary FilledWith(std::string_view key, const std::string& head, std::string_view unit,
                            const std::string& tail) {
    BackupDictionary backup = NewIsland();
    ListObjects(backup);
    std::string& text = backup[std::string{key}];
    text = head + tail;
    const std::size_t units = (kLargestBackupText - BackupToText(backup).size()) / unit.size();
    text.resize(head.size());
    for (std::size_t left = units; left > 0; --left) text += unit;
    text += tail;
    return backup;
}

/// The big tree's panel with a footprint of itself again and again, as long as the text may hold.
BackupDictionary LongFootprint() {
    const std::string key = SaveKeys::PanelKey(Grid::kBigTreeAnchor);
    const std::string panel = NewIsland().at(key);
    const std::string anchor = std::to_string(Grid::kBigTreeAnchor);
    const std::string group = "\"Group\":[";
    return FilledWith(key, panel.substr(0, panel.find(group) + group.size()), anchor + ',', anchor + "]}");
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

/// Unpacks and tries the backup, as a restore does.
void Try(const std::string& packed, std::optional<BackupDictionary>& read) {
    read = ReadBackup(Str::Decompress(packed, kLargestBackupText));
}

/// How long a quit that comes `after` the trial began waits for it: the trial runs on a thread of its own, as
/// in the game, which the quit asks to stop and waits for, and what it read goes with it.
Clock::duration StopWait(const std::string& packed, Clock::duration after) {
    struct Trial {
        std::optional<BackupDictionary> read;
        /// Last, so that it is stopped and joined before the rest goes.
        std::jthread thread;
    };
    const auto start = Clock::now();
    auto trial = std::make_unique<Trial>();
    trial->thread = std::jthread{[&packed, &read = trial->read](std::stop_token stop) {
        const Stopping::Scope scope{std::move(stop)};
        try {
            Try(packed, read);
        } catch (const std::exception&) {
            // Stopped, or refused before the stop.
        }
    }};
    std::this_thread::sleep_until(start + after);
    const auto asked = Clock::now();
    trial.reset();
    return Clock::now() - asked;
}

/// The longest and the middle wait of quits at moments spread evenly over a trial of `length`.
std::pair<Clock::duration, Clock::duration> StopWaits(const std::string& packed, Clock::duration length) {
    constexpr int kMoments = 50;
    std::vector<Clock::duration> waits;
    for (int moment = 0; moment < kMoments; ++moment)
        waits.push_back(StopWait(packed, length * moment / kMoments));
    std::ranges::sort(waits);
    return {waits.back(), waits[waits.size() / 2]};
}

double MillisecondsOf(Clock::duration span) {
    return std::chrono::duration<double, std::milli>{span}.count();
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
        // Object lists not as the game writes them: not a list at its very end, one for the JSON reader, and
        // spacing.
        {"one id listed again and again, and a fraction last",
         [] { return FilledWith(SaveKeys::SAVE_OBJ_DIC, "[", "0,", "0.5]"); }},
        {"one id listed again and again, after a byte order mark",
         [] { return FilledWith(SaveKeys::SAVE_OBJ_DIC, "\xEF\xBB\xBF[", "0,", "0]"); }},
        {"an object list of spaces", [] { return FilledWith(SaveKeys::SAVE_OBJ_DIC, "[", " ", "0]"); }},
        // Tables of one list, spacing or text.
        {"a table of one long list", [] { return FilledWith(SaveKeys::SAVE_PLAY_TIME, "[", "0,", "0]"); }},
        {"a table of spaces", [] { return FilledWith(SaveKeys::SAVE_ISLAND, "", " ", "{}"); }},
        {"a table of one long text", [] { return FilledWith(SaveKeys::SAVE_ISLAND, "\"", "a", "\""); }},
        {"a panel of one long footprint", LongFootprint},
    };
    double slowest = 0;
    Clock::duration longestWait{};
    Clock::duration longestKeptWait{};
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
        const Clock::duration length = Clock::now() - start;
        const double seconds = SecondsOf(length);
        slowest = std::max(slowest, seconds);
        std::cout << fmt::format(
                         "{}: {} keys, {:.1f} MiB of text, {:.2f} MiB packed: {:.3f} s, of which {:.3f} s "
                         "unpacking, {}\n",
                         name, backup.size(), text.size() / 1048576.0, packed.size() / 1048576.0, seconds,
                         SecondsOf(unpacked - start), outcome)
                  << std::flush;
        const auto [longest, middle] = StopWaits(packed, length);
        longestWait = std::max(longestWait, longest);
        if (packed.size() <= kLargestPackedBackup) longestKeptWait = std::max(longestKeptWait, longest);
        std::cout
            << fmt::format(
                   "    a quit waits at most {:.1f} ms for the trial to stop, {:.1f} ms in the middle\n",
                   MillisecondsOf(longest), MillisecondsOf(middle))
            << std::flush;
    }
    std::cout << fmt::format("slowest: {:.3f} s\n", slowest);
    std::cout << fmt::format("longest wait for a stop: {:.1f} ms, {:.1f} ms for what the server keeps\n",
                             MillisecondsOf(longestWait), MillisecondsOf(longestKeptWait));
}
