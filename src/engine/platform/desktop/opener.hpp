#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <sys/types.h>

namespace qm {

/// Hands links and files to the desktop's `xdg-open`, without a shell and without waiting for it.
class Opener {
public:
    /// Only web and mail links. False when it is neither or the program could not be started.
    bool OpenUrl(const std::string& url);
    bool OpenFile(const std::filesystem::path& file);

private:
    bool Start(std::string target);

    std::vector<pid_t> started_;
};

}  // namespace qm
