#include "model/save/backup.hpp"

#include <array>

#include "foundation/format.hpp"
#include "foundation/save_store.hpp"
#include "masterdata/language_manager.hpp"
#include "model/grid.hpp"
#include "model/lists.hpp"
#include "model/model_listener.hpp"
#include "model/save/save_checks.hpp"
#include "model/save/save_keys.hpp"
#include "model/save/save_reader.hpp"

namespace qm {
namespace {

constexpr std::size_t kMostKeys = 150'000;

constexpr std::array kTableKeys{
    SaveKeys::SAVE_PLAY_TIME, SaveKeys::SAVE_QST_RESET_TIME, SaveKeys::SAVE_QUIT_TIME,
    SaveKeys::SAVE_ISLAND,    SaveKeys::SAVE_SETTING,        SaveKeys::SAVE_TUTORIAL,
    SaveKeys::SAVE_BOOK_DIC,  SaveKeys::SAVE_QUEST_DIC,      SaveKeys::SAVE_ITEM_DIC,
    SaveKeys::SAVE_ITEM_TIME, SaveKeys::SAVE_ACV_DIC,        SaveKeys::SAVE_RCD_DIC,
    SaveKeys::SAVE_SHOP_DIC,  SaveKeys::SAVE_DVLP_DIC,       SaveKeys::SAVE_TTR_DIC};

/// Takes the members one by one as the parser meets them. A Json object would look each of the thousands of
/// keys up in a list.
BackupDictionary ParseDictionary(std::string_view text) {
    using Event = Json::parse_event_t;
    BackupDictionary backup;
    std::string key;
    const auto take = [&](int depth, Event event, Json& parsed) {
        if (depth == 0 && (event == Event::object_start || event == Event::object_end)) return true;
        Require(depth == 1 && parsed.is_string(), "A backup is not an object of texts");
        if (event == Event::key) {
            parsed.get_to(key);
        } else {
            backup[key] = parsed.get<std::string>();
            Require(backup.size() <= kMostKeys, "A backup has too many keys");
        }
        return false;
    };
    Require(nlohmann::json::accept(text), "A backup is not JSON");
    std::ignore = Json::parse(text, take);
    return backup;
}

}  // namespace

BackupDictionary CollectBackup(const SaveTables& tables) {
    BackupDictionary backup;
    const auto carry = [&](std::string_view key) { backup.emplace(key, Sd::Get(key)); };
    const auto carryIfStored = [&](const std::string& key) {
        if (std::string text; Sd::Get(key, text)) backup.emplace(key, std::move(text));
    };
    for (const std::string_view key : kTableKeys) carry(key);
    for (int id = 0; id < Grid::kPanelCount; ++id) carryIfStored(SaveKeys::PanelKey(id));
    carry(SaveKeys::SAVE_OBJ_DIC);
    for (const auto& [id, object] : tables.ObjDic) carryIfStored(SaveKeys::ObjectKey(id));
    return backup;
}

std::string BackupToText(const BackupDictionary& backup) {
    std::string members;
    for (const auto& [key, text] : backup) {
        if (!members.empty()) members += ',';
        members += ToJsonText(key) + ':' + ToJsonText(text);
    }
    return '{' + members + '}';
}

BackupDictionary ReadBackup(std::string_view text) {
    Require(text.size() <= kLargestBackupText, "A backup is too large");
    BackupDictionary backup = ParseDictionary(text);
    const auto source = [&](std::string_view key) {
        const auto entry = backup.find(std::string{key});
        return entry == backup.end() ? std::nullopt : std::optional{entry->second};
    };

    const auto keys = [&] { return KeysOf(backup); };

    SaveTables game;
    int step = 0;
    const SaveFindings found = ReadSave({.text = source, .keys = keys}, game, step);
    // The load would fill these gaps with a new island, and that must not take the place of the player's.
    const bool hasIsland = !source(SaveKeys::SAVE_ISLAND).value_or("").empty();
    Require(hasIsland && found.hadPanels && found.hadObjects && found.objectsRead > 0,
            "A backup holds no game");
    Require(!found.hadCountsOutOfRange, "A backup holds a count that is out of range");
    return backup;
}

Routine RestoreBackup(BackupDictionary backup, Action done) {
    ModelListener& listener = ModelListener::Current();
    auto hold = Sd::Hold();
    Sd::DelAll();

    std::size_t written = 0;
    for (const auto& [key, text] : backup) {
        co_await NextFrame();
        if (written == 0) listener.RestoreBegan();
        Sd::Set(key, text);
        listener.RestoreProgressed(Format(Lm::Get(Lk::MsgBackupSaving), ++written, backup.size()));
    }
    hold.Keep();
    Sd::Freeze();
    co_await NextFrame();
    CallIfSet(done);
}

}  // namespace qm
