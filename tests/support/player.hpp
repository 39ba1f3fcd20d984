#pragma once

#include <optional>

#include "app/game.hpp"
#include "support/saved_island.hpp"
#include "support/temp_folder.hpp"

namespace qm {

struct PlayerOptions {
    /// Sets the machine up before the first launch: its clock, language, network or display.
    std::function<void(HeadlessPlatform&)> machine;
    ServerAddresses servers = ServerAddresses::OfBuild();
    /// Otherwise every launch stops at the title's first frame.
    bool pressesStart = true;
    std::filesystem::path assets = DefaultAssetFolder();
    /// For a save that outlives the player; otherwise it has a temporary folder.
    std::optional<std::filesystem::path> dataFolder;
};

/// Plays the whole game on a headless machine, by tapping real positions on its screen. What a player
/// could not do, such as tapping a covered, hidden or unusable button, throws. Paths start below the main
/// canvas. One player's game runs at a time: Quit before another launches.
class Player {
public:
    explicit Player(const SavedIsland& island = FirstLaunch(), PlayerOptions options = {});

    [[nodiscard]] HeadlessPlatform& Host() { return platform_; }
    [[nodiscard]] Engine& GetEngine() { return game_.value().GetEngine(); }
    [[nodiscard]] World& GetWorld() { return GetEngine().GetWorld(); }

    void Launch();
    /// Waits for the title's button, presses it and waits for play to begin.
    void PressStart();
    /// As closing the window does; Kill gives no warning.
    void Quit();
    void Kill();
    void Relaunch(TimeSpan away = {});
    /// Minimises the window for this long.
    void LookAway(TimeSpan away);

    void Frames(int count = 1);
    void Wait(double seconds);
    /// Throws when that takes longer than `mostSeconds` of game time.
    void WaitUntil(const std::function<bool()>& condition, double mostSeconds = 30);

    /// For the next frame.
    void Queue(InputEvent event);
    /// Each of these takes a frame.
    void Tap(std::string_view path) { Tap(Find(path)); }
    void Tap(const Node& control);
    void TapPanel(int pnlId);
    void TapAt(Vec2 screenPoint);
    void Send(InputEvent event);
    /// Taps an input field and types into it.
    void Type(std::string_view path, const std::string& text);
    void Hold(std::string_view path, double seconds);

    [[nodiscard]] Node Find(std::string_view path);
    [[nodiscard]] bool Sees(std::string_view path);
    [[nodiscard]] bool CanTap(std::string_view path) { return CanTap(Find(path)); }
    [[nodiscard]] bool CanTap(const Node& control) { return !Obstacle(control); }
    [[nodiscard]] bool CanTapPanel(int pnlId);
    /// Of a text that is shown.
    [[nodiscard]] std::string Read(std::string_view path);
    [[nodiscard]] std::int64_t Count(ItemId id) const;
    /// Where the middle of a panel's top is, and where a point of the world is.
    [[nodiscard]] Vec2 PanelOnScreen(int pnlId);
    [[nodiscard]] Vec2 OnScreen(Vec3 worldPoint);

    /// The topmost dialog, or an empty handle; and its first text, or "".
    [[nodiscard]] Node Dialog();
    [[nodiscard]] std::string Message();
    /// These wait for the topmost dialog to open, answer it and wait for it to go.
    void Yes() { Answer("Bg/Yn/YesBtn"); }
    void No() { Answer("Bg/Yn/NoBtn"); }
    void Ok() { Answer("Bg/Ok/OkBtn"); }

    /// With a real display in `Host().Display().real`: draws one frame into a PNG or JPEG file.
    void Screenshot(const std::filesystem::path& file);

private:
    void Answer(std::string_view button);
    /// Why a tap on the middle of the control would not work it; nothing when it would.
    [[nodiscard]] std::optional<std::string> Obstacle(const Node& control);

    PlayerOptions options_;
    std::optional<TempFolder> folder_;
    HeadlessPlatform platform_{options_.dataFolder ? *options_.dataFolder : folder_.emplace().Path()};
    std::optional<Game> game_;
};

/// From the title.
void AskForBackup(Player& player, const std::string& code);

}  // namespace qm
