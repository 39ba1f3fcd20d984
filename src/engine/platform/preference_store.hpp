#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/action.hpp"

namespace qm {

/// The save could not be opened, read or written.
class StoreError : public std::runtime_error {
public:
    enum class Kind { Read, Write };

    explicit StoreError(const std::string& what, Kind kind = Kind::Read)
        : std::runtime_error{what}, kind_{kind} {}

    /// Whether the save could be read but not written: the file is sound, and moving it aside would not help.
    [[nodiscard]] bool IsWrite() const { return kind_ == Kind::Write; }

private:
    Kind kind_;
};

/// Texts under keys, in one SQLite file. A write can be read back at once and reaches the file with the next
/// Flush, together with all the others or not at all. After one failed write every later write and Flush
/// fails too, so that catching the error can never let half of a change through.
class PreferenceStore {
public:
    /// Keeps one transaction open across frames. Unless it is kept, what was written under it is undone.
    class Hold {
    public:
        explicit Hold(PreferenceStore& store);
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
        ~Hold();

        /// Ends the hold; its writes go out with the next Flush.
        void Keep();

    private:
        PreferenceStore* store_;
    };

    /// Throws a write error, before it touches anything, when the file, its folder or SQLite's files beside
    /// it cannot be written.
    explicit PreferenceStore(std::filesystem::path file);
    ~PreferenceStore();

    [[nodiscard]] std::optional<std::string> Get(const std::string& key) const;
    [[nodiscard]] bool Has(const std::string& key) const { return Get(key).has_value(); }
    /// Every key there is, in no particular order.
    [[nodiscard]] std::vector<std::string> Keys() const;
    void Put(const std::string& key, const std::string& value);
    void Delete(const std::string& key);
    void DeleteAll();

    /// Commits what was written, unless a hold is open. The engine calls it at the end of each frame.
    void Flush();
    /// Flushes, then makes all that is committed survive a power cut.
    void Checkpoint();

    /// Ignores every write from now on; those made before still go out with the next Flush.
    void Freeze() { isFrozen_ = true; }
    /// Undoes all that is not committed, and freezes.
    void Abandon() noexcept;

private:
    struct Database;

    void Write(const Action& change);
    void AbandonIfFails(const Action& step);

    std::filesystem::path file_;
    std::unique_ptr<Database> database_;
    std::optional<StoreError> failure_;
    bool isHeld_ = false;
    bool isFrozen_ = false;
};

}  // namespace qm
