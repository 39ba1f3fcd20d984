#pragma once

#include <optional>
#include <string>

#include "engine/widgets/canvas.hpp"
#include "model/data.hpp"
#include "support/player.hpp"

/// Plays the tutorial from nothing but what it shows.
namespace qm {

inline const std::string kTutorial = "Window/TutorialWin/";

inline TtrId Step() {
    return Data::Ins().Ttr.Id;
}

/// Where the current step's marker points, if it points anywhere.
inline std::optional<Vec2> Marked(Player& player) {
    const Node spot = player.Find(kTutorial + "Main/" + std::string{EnumName(Step())} + "/Spot");
    if (!spot || !spot.IsShown()) return std::nullopt;
    return Canvas::ScreenBox(spot).Centre();
}

/// Does the one thing that the screen asks for.
inline void FollowTheGuide(Player& player) {
    if (const Node dialog = player.Dialog()) {
        player.Wait(0.4);
        if (dialog) player.Tap(dialog.Find(dialog.Find("Bg/Ok").IsActive() ? "Bg/Ok/OkBtn" : "Bg/Yn/YesBtn"));
    } else if (player.Sees(kTutorial + "NamePnl")) {
        player.Type(kTutorial + "NamePnl/NameIf", "x");
        player.Tap(kTutorial + "NamePnl/Ok/Btn");
    } else if (player.Sees(kTutorial + "Bg")) {
        player.Tap(kTutorial +
                   (player.Sees(kTutorial + "Bg/CloseBtn") ? "Bg/CloseBtn" : "Bg/SwBtn/RightBtn"));
    } else if (const auto point = Marked(player)) {
        player.TapAt(*point);
    }
    player.Wait(0.4);
}

}  // namespace qm
