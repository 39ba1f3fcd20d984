#pragma once

#include <filesystem>

namespace qm::bench {

/// The figure `server_us`: wall time divided by requests, in microseconds, for an even mix of the five
/// scripts from 8 clients over loopback, with 100,000 players stored. Throws if a request fails.
///
/// The database, about 900 MB, is made in the given folder and removed afterwards. Choose a folder on a real
/// disk, since waiting for backups to reach it is part of the figure.
[[nodiscard]] double MeasureServerMicroseconds(const std::filesystem::path& scratchFolder);

}  // namespace qm::bench
