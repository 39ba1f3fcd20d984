#pragma once

#include <map>
#include <string>

#include "engine/core/action.hpp"
#include "foundation/singleton.hpp"
#include "services/server_replies.hpp"
#include "ui/window.hpp"

namespace qm {

/// A listed island, with its texts as they are shown.
struct UserData {
    std::string Name;
    std::string Lv;
    /// Empty for an island that was listed without one.
    std::string PlayerTime;
    /// The packed visit copy, and its version.
    std::string Data;
    int Ver = 0;
};

/// The list of other players' islands, and the switch between home and a visit. The list is kept while the
/// player is away.
class OtherWin final : public Singleton<OtherWin>, public Window {
public:
    OtherWin();
    void Localize() override;

    /// Fetches and shows the list, behind the wait window. `ngAc` may be empty.
    void GetOtherIsland(const Action& ngAc);
    /// Puts up the screen of home, with this list open, or else that of the island being visited.
    void SwWindow(bool isOpen);
    /// Shows or hides the island's objects and the weather (Wt), which are off screen during a crossing.
    static void SwObjWt(bool isShown);
    /// Ends the crossing back, once the player's own island stands again.
    void ArriveHome();

private:
    void AfterOpenWindow() override;
    void AfterCloseWindow() override { fetchesOnOpening_ = true; }

    void UpdatePage(const IslandList& islands);
    void StartVisit(const std::string& id);

    bool fetchesOnOpening_ = true;
    /// By id, which is also the name of the island's row.
    std::map<std::string, UserData> islandDic_;
};

}  // namespace qm
