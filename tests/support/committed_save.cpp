/*
 * Mirrors the committed rows of save.db in memory and decodes just those that changed. Refresh
 * compares the fresh rows with the previous ones and hands each difference to Take, which
 * deciphers it and updates a table, the id list or a single object. ObjDic is joined from list and
 * objects after that, since their rows may arrive in any order.
 */
#include "support/committed_save.hpp"

#include <utility>

#include <SQLiteCpp/Statement.h>

#include "build_settings.hpp"
#include "engine/platform/codecs.hpp"
#include "foundation/json.hpp"
#include "model/grid.hpp"
#include "model/save/save_keys.hpp"

namespace qm {
namespace {

/// A game in another process may be writing.
constexpr int kBusyMilliseconds = 60'000;

}  // namespace

CommittedSave::CommittedSave(const std::filesystem::path& dataFolder)
    : file_{(dataFolder / "save.db").string(), SQLite::OPEN_READWRITE, kBusyMilliseconds},
      cipher_{build::kCipherKey, build::kCipherVector} {
    // Take reaches panels with at(id), so they must all exist before the first Refresh.
    for (int id = 0; id < Grid::kPanelCount; ++id) tables_.PnlArray.emplace_back(id);
    Refresh();
}

bool CommittedSave::Refresh() {
    // SQLite changes this number when another connection commits. It is read before the rows, so a
    // commit that slips in between causes one more reading next time; in the reverse order it
    // would be missed.
    const int version = file_.execAndGet("PRAGMA data_version").getInt();
    if (std::exchange(version_, version) == version) return false;

    auto unseen = std::exchange(rows_, {});
    for (SQLite::Statement all{file_, "SELECT key, value FROM prefs"}; all.executeStep();) {
        const auto& [key, value] =
            *rows_.emplace(all.getColumn(0).getString(), all.getColumn(1).getString()).first;
        const auto before = unseen.extract(key);
        if (!before || before.mapped() != value) Take(key, value);
    }
    // What is left in unseen had no row this time, so it was deleted.
    for (const auto& [key, value] : unseen) Take(key, "");

    tables_.ObjDic.clear();
    for (const int id : listed_) {
        if (objects_.contains(id)) tables_.ObjDic.emplace(id, objects_[id]);
    }
    return true;
}

bool CommittedSave::ListsItsObjects() const {
    // ObjDic holds the ids common to both, so equal sizes rule out strays on either side. Ids 1,
    // 2, 2 listed with objects 1 and 2 stored give 2 against 3, hence false.
    return tables_.ObjDic.size() == listed_.size() && tables_.ObjDic.size() == objects_.size();
}

void CommittedSave::Take(const std::string& rowKey, const std::string& rowValue) {
    const std::string key = Decipher(rowKey);
    const std::string text = Decipher(rowValue);
    const auto take = [&]<class T>(std::string_view wanted, T& table) {
        if (key == wanted) table = text.empty() ? T{} : FromJsonText<T>(text);
    };
    take(SaveKeys::SAVE_PLAY_TIME, tables_.PlayTime);
    take(SaveKeys::SAVE_QUIT_TIME, tables_.QuitTime);
    take(SaveKeys::SAVE_ISLAND, tables_.Il);
    take(SaveKeys::SAVE_TUTORIAL, tables_.Ttr);
    take(SaveKeys::SAVE_BOOK_DIC, tables_.BookDic);
    take(SaveKeys::SAVE_ITEM_DIC, tables_.ItemDic);
    take(SaveKeys::SAVE_ITEM_TIME, tables_.ItemTime);
    take(SaveKeys::SAVE_RCD_DIC, tables_.RcdDic);
    take(SaveKeys::SAVE_SHOP_DIC, tables_.ShopDic);
    take(SaveKeys::SAVE_OBJ_DIC, listed_);

    if (key.starts_with(SaveKeys::SAVE_PNL_LST)) {
        const int id = std::stoi(key.substr(SaveKeys::SAVE_PNL_LST.size()));
        tables_.PnlArray.at(id) = text.empty() ? Pnl{id} : FromJsonText<Pnl>(text);
    } else if (key.starts_with(SaveKeys::SAVE_OBJ_DIC) && key != SaveKeys::SAVE_OBJ_DIC) {
        const int id = std::stoi(key.substr(SaveKeys::SAVE_OBJ_DIC.size()));
        // emplace would keep an existing entry, so the old object has to go first.
        objects_.erase(id);
        if (!text.empty()) objects_.emplace(id, FromJsonText<Obj>(text));
    }
}

std::string CommittedSave::Decipher(const std::string& stored) {
    const std::string padded = cipher_.Decrypt(DecodeBase64(stored));
    return padded.substr(0, padded.find('\0'));
}

}  // namespace qm
