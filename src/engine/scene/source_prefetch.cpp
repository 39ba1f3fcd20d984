/*
 * Loads the .yaml files below a folder on one background thread while callers fetch the trees by
 * path. The two sides meet in entries_ under lock_: whichever first adds a file's entry reads that
 * file, and the other skips it or waits. Loading runs with the lock released, so a slow file does
 * not hold up a request for another.
 */
#include "engine/scene/source_prefetch.hpp"

#include <vector>

namespace qm {

SourcePrefetch::SourcePrefetch(std::filesystem::path folder)
    : folder_{std::move(folder)}, reader_{[this] { ReadAll(); }} {}

SourcePrefetch::~SourcePrefetch() {
    {
        const std::scoped_lock hold{lock_};
        isStopping_ = true;
    }
    // The thread looks at the flag between files, so this waits for the listing or for the one
    // load in progress.
    reader_.join();
}

DataTree SourcePrefetch::Take(const std::filesystem::path& file) {
    std::unique_lock hold{lock_};
    auto entry = entries_.find(file);
    if (entry == entries_.end()) {
        // Marked first, so that the thread does not read it too.
        entries_.emplace(file, Taken{});
        hold.unlock();
        return DataTree::Load(file);
    }
    // The iterator outlives the wait: a std::map keeps its iterators through insertions, and
    // nothing here erases.
    read_.wait(hold, [&entry] { return !std::holds_alternative<std::monostate>(entry->second); });
    Entry found = std::exchange(entry->second, Taken{});
    hold.unlock();

    if (auto* tree = std::get_if<DataTree>(&found)) return std::move(*tree);
    if (auto* failure = std::get_if<std::exception_ptr>(&found)) std::rethrow_exception(*failure);
    // Only a Taken entry gets here, so a repeated request goes back to the disk.
    return DataTree::Load(file);
}

void SourcePrefetch::ReadAll() {
    std::vector<std::filesystem::path> files;
    try {
        using Iterator = std::filesystem::recursive_directory_iterator;
        for (const auto& found :
             Iterator{folder_, std::filesystem::directory_options::follow_directory_symlink}) {
            if (found.path().extension() == ".yaml" && found.is_regular_file()) files.push_back(found.path());
        }
    } catch (const std::filesystem::filesystem_error&) {
        // Whatever is not read here is read when it is asked for.
    }

    for (const auto& file : files) {
        {
            const std::scoped_lock hold{lock_};
            if (isStopping_) return;
            if (!entries_.emplace(file, std::monostate{}).second) continue;
        }
        Entry read = Read(file);
        const std::scoped_lock hold{lock_};
        entries_[file] = std::move(read);
        read_.notify_all();
    }
}

SourcePrefetch::Entry SourcePrefetch::Read(const std::filesystem::path& file) {
    try {
        return DataTree::Load(file);
    } catch (...) {
        return std::current_exception();
    }
}

}  // namespace qm
