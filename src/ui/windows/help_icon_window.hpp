#pragma once

#include "foundation/singleton.hpp"
#include "masterdata/ids/help_icon_id.hpp"
#include "ui/paged_window.hpp"

namespace qm {

/// Explains the HUD's icons (Ic), and can take its own button off the HUD.
class HelpIcWin final : public Singleton<HelpIcWin>, public WindowSwitchPage<HelpIconId> {
public:
    HelpIcWin();
    void Localize() override;

private:
    void AfterOpenWindow() override;
    void AfterCloseWindow() override;
    void UpdatePageCont(const Node& row, const HelpIconId& id) override;
};

}  // namespace qm
