#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/action.hpp"
#include "engine/scene/routine.hpp"
#include "foundation/ordered_map.hpp"

namespace qm {

struct SaveTables;

/// The largest packed backup that the server keeps.
inline constexpr std::size_t kLargestPackedBackup = std::size_t{2} << 20;
/// Unpacking and reading a backup stop beyond these. A goods in the bag takes 130 bytes of text and 10 to 13
/// packed, so the server keeps a bag of 160,000 to 200,000 goods, 21 to 27 MiB of text. These leave room
/// above that, so that what the server keeps is what a restore takes.
inline constexpr std::size_t kLargestBackupText = std::size_t{32} << 20;
inline constexpr std::size_t kMostBackupKeys = 250'000;

/// A backup: the deciphered text of every saved key.
using BackupDictionary = OrderedMap<std::string, std::string>;

/// A name that the game stores a table, a panel or an object under, written as the game writes it.
[[nodiscard]] bool IsSaveKey(std::string_view key);

/// From the store; `tables` only say which objects there are.
[[nodiscard]] BackupDictionary CollectBackup(const SaveTables& tables);
/// One JSON object, not yet packed.
[[nodiscard]] std::string BackupToText(const BackupDictionary& backup);
/// For the server; nothing when the server would not keep it or a restore would refuse it for its size.
[[nodiscard]] std::optional<std::string> PackBackup(const BackupDictionary& backup);
/// Throws unless the text is a backup that would load as a game once it is stored, and puts what it would
/// load in `tried`. It reaches nothing of the run, so that it may be done off the main thread.
[[nodiscard]] BackupDictionary ReadBackup(std::string_view text, SaveTables& tried);
[[nodiscard]] BackupDictionary ReadBackup(std::string_view text);
/// Replaces the store's content in one transaction over as many frames as it takes, a few milliseconds of
/// writing each, freezes the store, and calls `done` after the commit.
Routine RestoreBackup(BackupDictionary backup, Action done);

}  // namespace qm
