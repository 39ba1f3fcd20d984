#pragma once

#include <filesystem>
#include <map>
#include <string>

#include <SQLiteCpp/Database.h>

#include "engine/platform/aes_cipher.hpp"
#include "model/save/save_tables.hpp"

namespace qm {

/// What a kill would leave: the records of a save file as they are committed, without the repairs of a load.
/// It looks through a connection of its own, so a game may be playing on the file. A run must be under way.
class CommittedSave {
public:
    explicit CommittedSave(const std::filesystem::path& dataFolder);

    /// Catches up with the file, and says whether anything has been committed since the last time.
    bool Refresh();

    /// Holds the objects that are both listed and stored.
    [[nodiscard]] const SaveTables& Tables() const { return tables_; }
    /// The id list names every stored object and no other.
    [[nodiscard]] bool ListsItsObjects() const;
    [[nodiscard]] bool IsEmpty() const { return rows_.empty(); }

private:
    /// An empty value stands for a deleted row.
    void Take(const std::string& rowKey, const std::string& rowValue);
    [[nodiscard]] std::string Decipher(const std::string& stored);

    SQLite::Database file_;
    AesCipher cipher_;
    int version_ = -1;
    std::map<std::string, std::string> rows_;

    std::vector<int> listed_;
    std::map<int, Obj> objects_;
    SaveTables tables_;
};

}  // namespace qm
