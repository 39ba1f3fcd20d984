#pragma once

#include <functional>
#include <optional>
#include <string>

#include "support/player.hpp"

namespace qm {

/// A walk past everything that the interface can show, with the largest numbers and the longest names. The
/// layout test inspects each stop, and the gallery draws it.
class WindowTour {
public:
    /// Called while the stop is on screen and at rest. Names are unique, and suit a file.
    using Visitor = std::function<void(Player&, const std::string& stop)>;

    /// `machine` sets the display up.
    WindowTour(SystemLanguage language, std::function<void(HeadlessPlatform&)> machine, Visitor visitor);

    /// Each window in each of its states, from the title to the late game, and each dialog's text.
    void Windows();
    /// Each object and item, wherever its name, description or effect is shown.
    void Catalogue();

private:
    static constexpr std::int64_t kFifteenDigits = 888'888'888'888'888;

    void Begin(const SavedIsland& island);
    void BeginLateGame();
    void Stop(const std::string& name);
    /// The last page stays open.
    void StopOnEachPage(const std::string& name, const std::string& window);
    /// Stops at the topmost dialog, and takes it away unanswered.
    void StopAtDialog(const std::string& name);
    void Close(const std::string& window);
    /// As many of the widest characters as an island's name can have.
    [[nodiscard]] std::string LongestName() const;

    void Title();
    void Tutorial();
    void Beginner();
    void Hud();
    void Building();
    void Shelves(const std::string& name, const std::string& window, const std::vector<std::string>& tabs);
    void Bag();
    void Digging();
    void Quests();
    void Menu();
    void Visit();
    void Dialogs();

    SystemLanguage language_;
    std::function<void(HeadlessPlatform&)> machine_;
    Visitor visitor_;
    std::optional<Player> player_;
};

}  // namespace qm
