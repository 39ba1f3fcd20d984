#pragma once

#include "engine/platform/data_folder.hpp"
#include "engine/platform/desktop/gl_window.hpp"
#include "engine/platform/desktop/opener.hpp"
#include "engine/platform/system_services.hpp"

namespace qm {

/// The services of a Linux desktop.
class DesktopSystem : public SystemServices {
public:
    DesktopSystem(const DataFolder& folder, const GlWindow& window) : folder_{folder}, window_{window} {}

    [[nodiscard]] SystemLanguage Language() const override;
    [[nodiscard]] std::filesystem::path DataPath() const override { return folder_.Path(); }
    [[nodiscard]] std::string DeviceId() const override { return folder_.DeviceId(); }
    bool OpenUrl(const std::string& url) override { return opener_.OpenUrl(url); }
    bool OpenFile(const std::filesystem::path& file) override { return opener_.OpenFile(file); }
    void Alert(const std::string& message) override;
    void SetNeverSleep(bool neverSleep) override;

    void BeginTextEntry(Box screenBox) override;
    void EndTextEntry() override;
    [[nodiscard]] std::string Clipboard() override;
    void SetClipboard(const std::string& text) override;

private:
    const DataFolder& folder_;
    const GlWindow& window_;
    Opener opener_;
};

/// Tells the player why the game cannot go on: on stderr, and in a message box when nobody reads that.
void ReportFatalError(const std::string& message);

}  // namespace qm
