/*
 * Walks a window tour once in English and once in Japanese, saving a JPEG at each stop.
 */
#include "engine/platform/desktop/gl_display.hpp"
#include "gallery.hpp"
#include "support/window_tour.hpp"

namespace qm::gallery {
namespace {

void DrawTour(const std::filesystem::path& folder, void (WindowTour::*walk)()) {
    GlDisplay display{{.isHidden = true}};
    const auto useDisplay = [&display](HeadlessPlatform& machine) {
        machine.Display().real = &display;
        machine.Display().isDrawing = false;
    };
    // Both languages share the display, but each gets a new tour.
    for (const auto& [language, code] :
         {std::pair{SystemLanguage::English, "en"}, {SystemLanguage::Japanese, "ja"}}) {
        const std::filesystem::path pictures = folder / code;
        // Also creates missing parents, such as windows for windows/en.
        std::filesystem::create_directories(pictures);
        // The callback refers to the local path, which is declared before the tour and so outlives
        // it.
        WindowTour tour{language, useDisplay, [&](Player& player, const std::string& stop) {
                            player.Screenshot(pictures / (stop + ".jpg"));
                        }};
        (tour.*walk)();
    }
}

}  // namespace

void DrawWindows(const std::filesystem::path& folder) {
    DrawTour(folder / "windows", &WindowTour::Windows);
}

void DrawCatalogue(const std::filesystem::path& folder) {
    DrawTour(folder / "catalogue", &WindowTour::Catalogue);
}

}  // namespace qm::gallery
