#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/records/panel.hpp"

namespace qm {

struct SaveTables;

/// The visit copy: an island as other players see it. It has a record for each panel, in which `LdId` and
/// `BlId` are kinds (`ObjId` numbers) instead of instances, and `Group` holds one number, the level of the
/// object anchored there or 0.
[[nodiscard]] std::vector<Pnl> MakeVisitCopy(const SaveTables& tables);
[[nodiscard]] std::string PackVisitCopy(const std::vector<Pnl>& copy);

/// Reads a stranger's island, or throws. Every panel of the grid is in the result under its own id, and:
/// - `LdId` is a land and `BlId` a tree or goods that this version defines, or else `Pnl::kNone`;
/// - an object has land under it, and its level is one that its kind can have;
/// - `PrntId`, where set, names a panel that has an object;
/// - heights and directions are in range.
[[nodiscard]] std::vector<Pnl> ReadVisitCopy(int dataVersion, std::string_view packed);

}  // namespace qm
