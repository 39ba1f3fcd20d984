#include <array>
#include <cerrno>
#include <fstream>
#include <string>

#include <sys/syscall.h>
#include <unistd.h>

/// A disk that fails on demand: a sync of a file in a folder that holds a file named "failing-disk" fails as
/// a broken disk's does, and leaves the data unsynced. When that file says "once", the disk fails that one
/// sync and then works again, as a disk may whose sync is tried again without the data that the failed one
/// lost. This takes the system's place in the server's tests, and in the real program when they preload it
/// there.
extern "C" int fdatasync(int file) {
    std::array<char, 4096> path{};
    const std::string link = "/proc/self/fd/" + std::to_string(file);
    const ssize_t size = readlink(link.c_str(), path.data(), path.size() - 1);
    const std::string name(path.data(), size > 0 ? static_cast<std::size_t>(size) : 0);
    const std::string marker = name.substr(0, name.rfind('/') + 1) + "failing-disk";
    if (size > 0 && access(marker.c_str(), F_OK) == 0) {
        std::string mode;
        std::ifstream{marker} >> mode;
        if (mode == "once") unlink(marker.c_str());
        errno = EIO;
        return -1;
    }
    return static_cast<int>(syscall(SYS_fdatasync, file));
}
