#include "model/save/backup.hpp"

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "engine/core/stopping.hpp"
#include "foundation/cipher.hpp"
#include "foundation/format.hpp"
#include "foundation/save_store.hpp"
#include "foundation/text_compression.hpp"
#include "masterdata/language_manager.hpp"
#include "model/grid.hpp"
#include "model/model_listener.hpp"
#include "model/save/save_checks.hpp"
#include "model/save/save_keys.hpp"
#include "model/save/save_reader.hpp"

namespace qm {
namespace {

constexpr std::array kTableKeys{
    SaveKeys::SAVE_PLAY_TIME, SaveKeys::SAVE_QST_RESET_TIME, SaveKeys::SAVE_QUIT_TIME,
    SaveKeys::SAVE_ISLAND,    SaveKeys::SAVE_SETTING,        SaveKeys::SAVE_TUTORIAL,
    SaveKeys::SAVE_BOOK_DIC,  SaveKeys::SAVE_QUEST_DIC,      SaveKeys::SAVE_ITEM_DIC,
    SaveKeys::SAVE_ITEM_TIME, SaveKeys::SAVE_ACV_DIC,        SaveKeys::SAVE_RCD_DIC,
    SaveKeys::SAVE_SHOP_DIC,  SaveKeys::SAVE_DVLP_DIC,       SaveKeys::SAVE_TTR_DIC};

/// Takes the members one by one as the parser meets them, straight into the dictionary. A Json object would
/// look each of the thousands of keys up in a list.
class DictionaryReader {
public:
    using Number = Json::number_integer_t;

    [[nodiscard]] BackupDictionary Read(std::string_view text) && {
        std::ignore = ParseJsonEvents(text, *this);
        Require(isWhole_, "A backup is not an object of texts");
        return std::move(backup_);
    }

    bool start_object(std::size_t) {
        Require(!isOpen_ && !isWhole_, "A backup is not an object of texts");
        isOpen_ = true;
        return true;
    }
    bool end_object() {
        isOpen_ = false;
        isWhole_ = true;
        return true;
    }
    bool key(std::string& key) {
        Stopping::ThrowIfAsked();
        key_ = std::move(key);
        return true;
    }
    bool string(std::string& text) {
        Require(isOpen_, "A backup is not an object of texts");
        backup_[key_] = std::move(text);
        Require(backup_.size() <= kMostBackupKeys, "A backup has too many keys");
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) {
        throw SaveError{"A backup is not JSON"};
    }
    // Anything else is not a text in the one object.
    bool null() { return Refuse(); }
    bool boolean(bool) { return Refuse(); }
    bool number_integer(Number) { return Refuse(); }
    bool number_unsigned(Json::number_unsigned_t) { return Refuse(); }
    bool number_float(Json::number_float_t, const std::string&) { return Refuse(); }
    bool binary(Json::binary_t&) { return Refuse(); }
    bool start_array(std::size_t) { return Refuse(); }
    bool end_array() { return Refuse(); }

private:
    static bool Refuse() { throw SaveError{"A backup is not an object of texts"}; }

    BackupDictionary backup_;
    std::string key_;
    bool isOpen_ = false;
    bool isWhole_ = false;
};

}  // namespace

bool IsSaveKey(std::string_view key) {
    if (std::ranges::find(kTableKeys, key) != kTableKeys.end()) return true;
    if (key == SaveKeys::SAVE_DRS_DIC || key == SaveKeys::SAVE_OBJ_DIC) return true;
    return SaveKeys::PanelIdOf(key) || SaveKeys::ObjectIdOf(key);
}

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

std::optional<std::string> PackBackup(const BackupDictionary& backup) {
    if (backup.size() > kMostBackupKeys) return std::nullopt;
    const std::string text = BackupToText(backup);
    if (text.size() > kLargestBackupText) return std::nullopt;
    std::string packed = Str::Compress(text);
    if (packed.size() > kLargestPackedBackup) return std::nullopt;
    return packed;
}

BackupDictionary ReadBackup(std::string_view text, SaveTables& tried) {
    Require(text.size() <= kLargestBackupText, "A backup is too large");
    BackupDictionary backup = DictionaryReader{}.Read(text);
    // The restore writes every pair as it is, so the trial must read what the store will then hold: the
    // cipher pads keys, and "K" and "K\0" would be one key, the later pair winning. A key that the game does
    // not save under is refused as well, rather than left out: no backup of the game holds one, so the text
    // is damaged or not a backup of this game, and the player's own save is worth more than a guess.
    // No save key ends in a zero, so no two of them are stored as one.
    std::size_t checked = 0;
    for (const auto& [key, value] : backup) {
        Stopping::ThrowIfAskedAt(checked++);
        Require(!key.ends_with('\0'), "A backup holds a key that may be stored as another");
        Require(IsSaveKey(key), "A backup holds a key that the game does not save under");
    }
    const auto source = [&](std::string_view key) -> std::optional<std::string> {
        const auto entry = backup.find(std::string{key});
        if (entry == backup.end()) return std::nullopt;
        return Crypt::Padded(entry->second);
    };

    // Save keys have no zeros to lose, so the store will list them as they are here.
    const auto keys = [&] {
        std::vector<std::string> listed;
        listed.reserve(backup.size());
        for (const auto& [key, value] : backup) {
            Stopping::ThrowIfAskedAt(listed.size());
            listed.push_back(key);
        }
        return listed;
    };

    int step = 0;
    const SaveFindings found = ReadSave({.text = source, .keys = keys}, tried, step);
    // The load would fill these gaps with a new island, and that must not take the place of the player's.
    // Every load stores the big tree's anchor, so a backup without it is damaged too.
    const bool hasIsland = !source(SaveKeys::SAVE_ISLAND).value_or("").empty();
    const bool hasAnchor = backup.contains(SaveKeys::PanelKey(Grid::kBigTreeAnchor));
    Require(hasIsland && hasAnchor && found.hadPanels && found.hadObjects && found.objectsRead > 0,
            "A backup holds no game");
    Require(!found.hadCountsOutOfRange, "A backup holds a count that is out of range");
    return backup;
}

BackupDictionary ReadBackup(std::string_view text) {
    SaveTables tried;
    return ReadBackup(text, tried);
}

Routine RestoreBackup(BackupDictionary backup, Action done) {
    // As many keys in each frame as fit in a few milliseconds: a key a frame would keep a large backup's
    // player waiting for an hour, and all of them at once would stop the frames for a second.
    constexpr std::chrono::milliseconds kWritingEachFrame{5};
    ModelListener& listener = ModelListener::Current();
    auto hold = Sd::Hold();
    Sd::DelAll();

    std::size_t written = 0;
    for (auto next = backup.begin(); next != backup.end();) {
        co_await NextFrame();
        if (written == 0) listener.RestoreBegan();
        const auto end = std::chrono::steady_clock::now() + kWritingEachFrame;
        do {
            Sd::Set(next->first, next->second);
            ++written;
        } while (++next != backup.end() && std::chrono::steady_clock::now() < end);
        listener.RestoreProgressed(Format(Lm::Get(Lk::MsgBackupSaving), written, backup.size()));
    }
    hold.Keep();
    Sd::Freeze();
    co_await NextFrame();
    CallIfSet(done);
}

}  // namespace qm
