/*
 * Starts xdg-open for a link or a file as a process in its own session and remembers its id, so
 * that a later start can collect it once it has ended.
 */
#include "engine/platform/desktop/opener.hpp"

#include <array>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/c_handle.hpp"

namespace qm {

bool Opener::OpenUrl(const std::string& url) {
    return (url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:")) &&
           Start(url);
}

bool Opener::OpenFile(const std::filesystem::path& file) {
    // An absolute path cannot be taken for an option.
    return Start(std::filesystem::absolute(file));
}

bool Opener::Start(std::string target) {
    // A result of 0 means still running. Other children are dropped from the list, and collecting
    // them here keeps ended ones from staying behind as zombies.
    std::erase_if(started_, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

    // Detached, the browser outlives the game and the game's terminal.
    posix_spawnattr_t attributes{};
    posix_spawnattr_init(&attributes);
    const CHandle<posix_spawnattr_t, posix_spawnattr_destroy> owner{&attributes};
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSID);

    std::string program = "xdg-open";
    const std::array<char*, 3> arguments{program.data(), target.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns the error number itself, so 0 is success.
    if (posix_spawnp(&child, program.c_str(), nullptr, &attributes, arguments.data(), environ) != 0)
        return false;
    started_.push_back(child);
    return true;
}

}  // namespace qm
