#pragma once

#include <string>

#include "engine/scene/routine.hpp"
#include "foundation/singleton.hpp"
#include "model/records/settings.hpp"
#include "ui/window.hpp"

namespace qm {

/// The picture of the game's name under "Img/", written in a language; where none is chosen yet, in the
/// device's.
[[nodiscard]] std::string WordmarkName(LngTypes language);

/// The title (Ttl): a short opening, then the start button and the restore of a backup.
class TtlWin final : public Singleton<TtlWin>, public Window {
public:
    /// Starts the opening.
    TtlWin();
    void Localize() override;

private:
    Routine PlayOpening();
    Routine StartGame();
    void AskForCode();

    Node logo_ = Win.Find("Logo");
    Node startBtn_ = Win.Find("StartBtn");
    Node backupPnl_ = Win.Find("BackupPnl");
};

}  // namespace qm
