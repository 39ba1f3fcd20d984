#pragma once

#include <set>
#include <string>

#include "support/committed_save.hpp"
#include "support/game_faults.hpp"
#include "support/player.hpp"

namespace qm {

/// Looks at a game between its frames for all that must never be so: in the save, in memory, on the screen.
class Watchdog {
public:
    explicit Watchdog(Player& player) : player_{player}, save_{player.Host().System().DataPath()} {}

    /// After every frame. Throws at the first fault.
    void Inspect();

    [[nodiscard]] const std::set<std::string>& WindowsSeen() const { return windowsSeen_; }

private:
    void InspectTables(Faults& faults) const;
    void InspectWindows(Faults& faults);
    void InspectResources(Faults& faults);

    Player& player_;
    CommittedSave save_;
    int framesWaiting_ = 0;
    std::set<std::string> windowsSeen_;
    std::set<std::string> picturesSeen_;
};

}  // namespace qm
