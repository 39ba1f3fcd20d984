#include "foundation/version.hpp"

#include <algorithm>
#include <array>

#include "build_settings.hpp"

namespace qm::Ver {
namespace {

constexpr auto kReleases = std::to_array<std::string_view>({
    "1.0.0", "1.0.1", "1.0.2",  "1.0.3",  "1.0.4",  "1.1.0",  "1.1.1",  "1.1.2",  "1.2.0",
    "1.2.1", "1.3.0", "1.3.1",  "1.3.2",  "1.4.0",  "1.5.0",  "1.5.1",  "1.6.0",  "1.7.0",
    "1.8.0", "1.9.0", "1.10.0", "1.10.1", "1.11.0", "1.12.0", "1.12.1", "1.12.2",
});

// An unlisted build would send number 0 with its gzip data, which readers would take for raw deflate.
static_assert(std::ranges::count(kReleases, build::kVersion) == 1, "Add this version to kReleases");

}  // namespace

int IntVer() {
    return IntVer(build::kVersion);
}

int IntVer(std::string_view version) {
    const auto* found = std::ranges::find(kReleases, version);
    return found == kReleases.end() ? 0 : static_cast<int>(found - kReleases.begin()) + 1;
}

}  // namespace qm::Ver
