/*
 * Answers the game's requests to the desktop through environment variables and SDL: language,
 * alerts, screen saver, text entry and clipboard. Alerts and fatal errors share one path, which
 * writes to stderr and adds a message box if stderr seems unread.
 */
#include "engine/platform/desktop/desktop_system.hpp"

#include <cstdlib>
#include <iostream>

#include <SDL.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/c_handle.hpp"

namespace qm {
namespace {

/// A terminal or a script reads it; a desktop's launcher sends it to the journal or to nowhere.
bool IsStderrRead() {
    struct stat target {};
    return isatty(STDERR_FILENO) ||
           (fstat(STDERR_FILENO, &target) == 0 && (S_ISFIFO(target.st_mode) || S_ISREG(target.st_mode)));
}

}  // namespace

SystemLanguage DesktopSystem::Language() const {
    for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        const std::string_view locale{value};
        // Cuts "ja_JP.UTF-8" down to "ja"; a value with no separator stays whole. The first
        // variable that is not empty decides, even if the answer is Other.
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@:"));
        if (language == "ja") return SystemLanguage::Japanese;
        return language == "en" ? SystemLanguage::English : SystemLanguage::Other;
    }
    return SystemLanguage::Other;
}

void DesktopSystem::Alert(const std::string& message) {
    ReportFatalError(message);
}

void DesktopSystem::SetNeverSleep(bool neverSleep) {
    if (neverSleep) {
        // SDL keeps a switch and not a count, so a single false undoes any number of trues.
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

void DesktopSystem::BeginTextEntry(Box screenBox) {
    const ScreenMetrics screen = window_.Metrics();
    // Pixels count from the bottom, so the box's upper edge is max.y. In a window of 1280x720
    // points and 2560x1440 pixels, a box from (200, 100) to (600, 200) becomes a field at (100,
    // 620), 200 wide and 50 high.
    const glm::ivec2 topLeft = screen.ToPoints({screenBox.min.x, screenBox.max.y});
    const glm::ivec2 bottomRight = screen.ToPoints({screenBox.max.x, screenBox.min.y});
    const SDL_Rect field{topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
    SDL_SetTextInputRect(&field);
    SDL_StartTextInput();
}

void DesktopSystem::EndTextEntry() {
    SDL_StopTextInput();
}

std::string DesktopSystem::Clipboard() {
    // SDL hands over the text's ownership; the returned string is a copy made before the handle
    // frees it.
    const CHandle<char, SDL_free> text{SDL_GetClipboardText()};
    return text ? text.get() : "";
}

void DesktopSystem::SetClipboard(const std::string& text) {
    SDL_SetClipboardText(text.c_str());
}

void ReportFatalError(const std::string& message) {
    std::cerr << "quillmere: " << message << '\n';
    if (!IsStderrRead())
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Quillmere", message.c_str(), nullptr);
}

}  // namespace qm
