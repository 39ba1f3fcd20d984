#pragma once

#include "foundation/singleton.hpp"
#include "ui/paged_window.hpp"
#include "ui/tab_row.hpp"
#include "ui/windows/bag_item.hpp"

namespace qm {

/// What the player holds and has not placed. A tap on an entry opens the detail dialog.
class BagWin final : public Singleton<BagWin>, public WindowSwitchPage<BagItem> {
public:
    BagWin();
    void Localize() override;

    /// Lists the tab afresh, from its first page.
    void SwitchTab(Tab::Types tab);
    /// After something was used or recycled.
    void UpdatePageFromSubWin() { SwitchTab(slctTab_); }

private:
    void AfterOpenWindow() override { SwitchTab(Tab::Types::ObjLd); }
    void InitPageCont(const Node& cell) override;
    void UpdatePageCont(const Node& cell, const BagItem& entry) override;

    void OnClickTabBtn(Tab::Types tab);

    TabRow tabs_{Bg.Find("Tab"), [this](Tab::Types tab) { OnClickTabBtn(tab); }};
    Tab::Types slctTab_ = Tab::Types::ObjLd;
};

}  // namespace qm
