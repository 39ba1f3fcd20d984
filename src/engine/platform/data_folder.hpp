#pragma once

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/c_handle.hpp"

namespace qm {

/// The folder of one installation's save. It is locked while this object lives, so that two games cannot
/// overwrite each other's island.
class DataFolder {
public:
    /// Makes the folder if need be. Throws, with a message for the player, when it cannot be had.
    explicit DataFolder(const std::filesystem::path& path);

    /// "quillmere" in the user's XDG data folder.
    [[nodiscard]] static std::filesystem::path DefaultPath();

    [[nodiscard]] const std::filesystem::path& Path() const { return path_; }
    [[nodiscard]] std::filesystem::path SaveFile() const { return path_ / "save.db"; }
    /// Sixteen random hexadecimal digits, made once. It is kept outside the save, which a restore replaces.
    [[nodiscard]] const std::string& DeviceId() const { return deviceId_; }

private:
    static void Close(std::FILE* file) { std::fclose(file); }

    std::filesystem::path path_;
    CHandle<std::FILE, Close> lock_;
    std::string deviceId_;
};

}  // namespace qm
