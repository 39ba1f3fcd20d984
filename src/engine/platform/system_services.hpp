#pragma once

#include <filesystem>
#include <string>

#include "engine/core/interface.hpp"
#include "engine/scene/input.hpp"

namespace qm {

enum class SystemLanguage { English, Japanese, Other };

/// What the operating system knows and does for the game, text entry and the clipboard included.
class SystemServices : public Interface, public TextEntry {
public:
    [[nodiscard]] virtual SystemLanguage Language() const = 0;
    /// Where the save and the screenshots are kept.
    [[nodiscard]] virtual std::filesystem::path DataPath() const = 0;
    /// Random, made once and kept in the data folder.
    [[nodiscard]] virtual std::string DeviceId() const = 0;

    /// Hands a web or mail link to the user's program for it; false when that could not be done.
    virtual bool OpenUrl(const std::string& url) = 0;
    virtual bool OpenFile(const std::filesystem::path& file) = 0;

    /// A message box of the system's, for when the game cannot show its own.
    virtual void Alert(const std::string& message) = 0;
    virtual void SetNeverSleep(bool neverSleep) = 0;
};

}  // namespace qm
