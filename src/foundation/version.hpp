#pragma once

#include <string_view>

/// Version numbers: a release's place in the order of releases, which travels with uploaded data.
namespace qm::Ver {

/// The number of this build.
[[nodiscard]] int IntVer();
/// 0 for a version that was never released.
[[nodiscard]] int IntVer(std::string_view version);

}  // namespace qm::Ver
