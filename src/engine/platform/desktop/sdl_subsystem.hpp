#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace qm {

/// Says what could not be done, followed by SDL's reason.
class SdlError : public std::runtime_error {
public:
    explicit SdlError(const std::string& what);
};

/// Keeps one of SDL's subsystems running.
class SdlSubsystem {
public:
    /// Throws an SdlError that opens with `failure`.
    SdlSubsystem(std::uint32_t flag, const std::string& failure);
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;
    ~SdlSubsystem();

private:
    std::uint32_t flag_;
};

}  // namespace qm
