#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/save/save_tables.hpp"

namespace qm {

/// The numbers under which a failed load is reported. The steps not named here each read one key.
namespace LoadStep {
inline constexpr int kPanels = 15;
inline constexpr int kObjects = 16;
inline constexpr int kMigration = 19;
}  // namespace LoadStep

/// A panel has 8 members and an object 5; this leaves room for what a later version may add. A record's
/// members are found one by one in a list as it is read, so a thousand members in each of thousands of rows
/// would take seconds.
inline constexpr int kMostRowMembers = 32;

/// Where a game is read from: the store, or a backup that is being tried out.
struct SaveSource {
    /// The stored text of a key, if there is one.
    std::function<std::optional<std::string>(std::string_view key)> text;
    /// Every key that is there.
    std::function<std::vector<std::string>()> keys;
};

/// Where the tables that were read differ from their source.
struct SaveFindings {
    /// When false, those of a new island stand in. A panel that is stored is enough: the repair mends the
    /// rest.
    bool hadPanels = false;
    bool hadObjects = false;
    /// Read from the list and the stored objects, before any repair.
    std::size_t objectsRead = 0;
    bool hadCountsOutOfRange = false;
    /// Stored, but empty or of a kind that this version does not define; or a second big tree. A listed id
    /// without its row is left out of the list as well, and has no row to delete.
    std::vector<int> droppedObjects;
    std::vector<int> mendedPanels;
    /// Repaired or made; to be saved after the dropped ones are deleted, whose ids they may take.
    std::vector<int> mendedObjects;
};

/// Reads, checks and repairs a whole game, and writes nothing. It throws a std::runtime_error for what it
/// cannot read, with `step` at the number of that step and the tables of the earlier steps filled.
[[nodiscard]] SaveFindings ReadSave(const SaveSource& source, SaveTables& tables, int& step);

}  // namespace qm
