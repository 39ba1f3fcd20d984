#pragma once

#include <string>
#include <string_view>

#include "engine/platform/system_services.hpp"

/// Utilities: the switches of the device and the application.
namespace qm::Ut {

[[nodiscard]] SystemLanguage Lng();
[[nodiscard]] std::string Ver();

[[nodiscard]] int Fps();
void SetFps(int fps);
void SetSleep(bool isNeverSleep);
void SetDebugLog(bool logEnabled);
void SetMultiTouch(bool enabled);
void SetvSyncCount(int count);

/// Ends the application when this frame is over.
void Quit();

void OpenBrowser(const std::string& url);
void OpenMail(std::string_view to, std::string_view subject, std::string_view message);

/// Named stopwatches, which report to the log.
void SwStart(const std::string& name);
void SwStop(const std::string& name);

}  // namespace qm::Ut

/// What a phone says about itself, as far as a desktop has an answer.
namespace qm::UtAndroid {

[[nodiscard]] std::string DevId();
/// 0: this is not Android.
[[nodiscard]] constexpr int ApiVersion() {
    return 0;
}

}  // namespace qm::UtAndroid
