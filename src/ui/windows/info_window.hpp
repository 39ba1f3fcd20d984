#pragma once

#include <string>

#include "foundation/singleton.hpp"
#include "ui/window.hpp"

namespace qm {

/// Describes the panel that is selected on the island, and levels up, collects, moves, turns, raises and
/// lowers what stands there.
class InfoWin final : public Singleton<InfoWin>, public Window {
public:
    InfoWin();

    /// For the instances of a land (Ld) and of the object (Bl) on it; either may be `Pnl::kNone`.
    void Open(int ldId, int blId);
    void Localize() override;
    /// Takes the hints and the HUD's line away. The selection stays.
    void LeaveMoveMode();

private:
    void AfterOpenWindow() override;
    void AfterCloseWindow() override;

    void ShowNextLevel(int objId);
    void LevelUp();
    void SwitchMoveMode();
    void Collect();

    Node buttons_ = Bg.Find("BtnList");
    /// The HUD knows a line by its text, which depends on the language.
    std::string moveLine_;
};

}  // namespace qm
