#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/core/action.hpp"
#include "engine/scene/routine.hpp"
#include "foundation/ordered_map.hpp"

namespace qm {

struct SaveTables;

/// A full island with a bag of 10,000 objects at the highest level takes two fifths of this (1.6 MiB).
/// Unpacking and reading a backup stop beyond it.
inline constexpr std::size_t kLargestBackupText = std::size_t{4} << 20;

/// A backup: the deciphered text of every saved key.
using BackupDictionary = OrderedMap<std::string, std::string>;

/// From the store; `tables` only say which objects there are.
[[nodiscard]] BackupDictionary CollectBackup(const SaveTables& tables);
/// One JSON object, not yet packed.
[[nodiscard]] std::string BackupToText(const BackupDictionary& backup);
/// Throws unless the text is a backup that would load as a game.
[[nodiscard]] BackupDictionary ReadBackup(std::string_view text);
/// Replaces the store's content in one transaction, freezes the store, and calls `done` after the commit.
Routine RestoreBackup(BackupDictionary backup, Action done);

}  // namespace qm
