#pragma once

#include <string>

#include "foundation/singleton.hpp"

namespace qm {

/// Temporary state: what the parts of the game tell each other while it runs. None of it is saved.
class Tmp : public Singleton<Tmp> {
public:
    enum class Modes { None, Move, Collect };

    /// What a tap on the island does.
    [[nodiscard]] Modes Mode() const { return mode_; }
    void SetMode(Modes mode) { mode_ = mode; }

    /// The start-up step now running, for the error report.
    int ErrNo = 0;
    /// A window or a held rotate button owns the screen, so camera gestures are off.
    bool IsOpenWin = false;
    bool IsOnCmrRotate = false;
    bool IsTutorial = false;
    /// The main loop stands still for good: a backup is being restored or the game is quitting.
    bool IsBackup = false;
    bool IsBalloonFever = false;
    bool IsOtherIsland = false;
    std::string OtherIslandId;
    /// As the server's time reply reported it.
    std::string NewestVer = "---";

private:
    Modes mode_ = Modes::None;
};

}  // namespace qm
