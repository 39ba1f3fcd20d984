#pragma once

#include <condition_variable>
#include <exception>
#include <filesystem>
#include <map>
#include <mutex>
#include <thread>
#include <variant>

#include "engine/core/data_tree.hpp"

namespace qm {

/// Reads every YAML file under a folder on a thread of its own, so that a launch which needs them finds
/// most of them read while it does other work. A file that is asked for before the thread has come to it is
/// read by the one who asks, and what a file cannot be read for is thrown to the one who asks for it, as if
/// it had been read then.
class SourcePrefetch {
public:
    explicit SourcePrefetch(std::filesystem::path folder);
    ~SourcePrefetch();
    SourcePrefetch(const SourcePrefetch&) = delete;
    SourcePrefetch& operator=(const SourcePrefetch&) = delete;

    /// The tree of a YAML file, as the thread read it if it has come to it, else read now; a file that is
    /// asked for again is read again.
    [[nodiscard]] DataTree Take(const std::filesystem::path& file);

private:
    struct Taken {};
    /// Being read, read, failed, or handed over.
    using Entry = std::variant<std::monostate, DataTree, std::exception_ptr, Taken>;

    void ReadAll();
    [[nodiscard]] static Entry Read(const std::filesystem::path& file);

    std::filesystem::path folder_;
    std::mutex lock_;
    std::condition_variable read_;
    std::map<std::filesystem::path, Entry> entries_;  ///< By file, from when one side begins reading it.
    bool isStopping_ = false;
    std::thread reader_;  ///< Last, so that it starts when the rest is ready.
};

}  // namespace qm
