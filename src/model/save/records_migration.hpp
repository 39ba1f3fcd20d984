#pragma once

namespace qm {

/// For an island older than the all-time records: fills them with what its objects, purchases and level must
/// have taken, and saves them.
void MigrateRecords();

}  // namespace qm
