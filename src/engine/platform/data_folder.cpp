/*
 * Finds, creates and locks the game's data folder, then reads the device id kept in it or makes
 * one. The lock comes before the id, so two games that start at once cannot each write their own.
 */
#include "engine/platform/data_folder.hpp"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fmt/core.h>
#include <sys/file.h>

#include "engine/platform/secure_random.hpp"

namespace qm {
namespace {

constexpr std::size_t kDeviceIdLength = 16;

std::string KeptDeviceId(const std::filesystem::path& file) {
    std::string id;
    std::ifstream{file} >> id;
    // A missing file leaves the id empty, so it fails this check like a cut one and a new id is
    // made.
    if (id.size() == kDeviceIdLength) return id;

    // Zeros fill the width: 0x2a becomes 000000000000002a, which passes the length check at the
    // next start.
    id = fmt::format("{:0{}x}", SecureRandom{}(), kDeviceIdLength);
    if (!(std::ofstream{file} << id << '\n' << std::flush)) {
        throw std::runtime_error{"Cannot write " + file.string()};
    }
    return id;
}

}  // namespace

DataFolder::DataFolder(const std::filesystem::path& path) : path_{std::filesystem::absolute(path)} {
    const std::string unusable = "Cannot use the data folder " + path_.string();
    std::error_code error;
    std::filesystem::create_directories(path_, error);
    if (error) throw std::system_error{error, unusable};

    // "e" keeps the lock out of the programs that the game starts.
    lock_.reset(std::fopen((path_ / "lock").c_str(), "ae"));
    // Whichever call fails leaves its reason in errno; EWOULDBLOCK comes from flock when another
    // game holds the lock.
    if (!lock_ || flock(fileno(lock_.get()), LOCK_EX | LOCK_NB) != 0) {
        if (errno != EWOULDBLOCK) throw std::system_error{errno, std::generic_category(), unusable};
        throw std::runtime_error{"Quillmere is already running with the data folder " + path_.string()};
    }
    deviceId_ = KeptDeviceId(path_ / "device-id");
}

std::filesystem::path DataFolder::DefaultPath() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative path counts as unset, as the XDG rules have it.
    if (data && *data == '/') return std::filesystem::path{data} / "quillmere";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::filesystem::path{home} / ".local/share/quillmere";
    throw std::runtime_error{"There is no home folder to save in; name a data folder with --data-dir"};
}

}  // namespace qm
