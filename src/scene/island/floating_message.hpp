#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/node.hpp"
#include "masterdata/ids/item_id.hpp"

/// Small messages that rise from a point of the island and vanish.
namespace qm {

/// "+ 1,200" beside the item's picture.
void ShowItemMsg(ItemId item, std::int64_t count, Vec3 worldPosition);
void ShowTextMsg(const std::string& text, Vec3 worldPosition);

/// Floats a centred node of the main canvas up from a point of the world, then destroys it.
void MoveUp(const Node& message, Vec3 worldPosition, float seconds);

}  // namespace qm
