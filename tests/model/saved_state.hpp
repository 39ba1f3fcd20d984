#pragma once

#include <functional>
#include <string>

#include "model/save/backup.hpp"

namespace qm {

/// The stored text of every table, every panel and the first hundred objects, loaded or not.
[[nodiscard]] BackupDictionary StoredTexts();
/// The tables in memory that a reload must give back, as one text.
[[nodiscard]] std::string GameState();
/// Panels and objects agree with each other, and the big tree stands on its block unless it was moved off.
void ExpectSoundIsland(bool isBigTreeAtHome = true);
/// Gives every object of the game the id that `newId` says, as a long play of removals and repairs may, and
/// stores it so: the objects in the same order, and the panels that are stored.
void RenumberObjects(const std::function<int(int)>& newId);

}  // namespace qm
