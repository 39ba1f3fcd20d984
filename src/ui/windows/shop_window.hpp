#pragma once

#include "foundation/singleton.hpp"
#include "masterdata/records/shop.hpp"
#include "ui/paged_window.hpp"
#include "ui/tab_row.hpp"

namespace qm {

/// The shop's shelves. The buying is done in the detail dialog.
class ShopWin final : public Singleton<ShopWin>, public WindowSwitchPage<const Shop*> {
public:
    ShopWin();
    void Localize() override;

    /// Lists the tab from its first page.
    void SwitchTab(Tab::Types tab);
    /// After purchases, which change prices and may sell an entry out.
    void UpdatePageBySubWin() { UpdatePage(); }

    /// The selected (Slct) entry: the one last tapped.
    const Shop* SlctShop = nullptr;

private:
    void AfterOpenWindow() override { SwitchTab(Tab::Types::ObjLd); }
    void InitPageCont(const Node& cell) override;
    void UpdatePageCont(const Node& cell, const Shop* const& entry) override;

    void OnClickTabBtn(Tab::Types tab);

    TabRow tabs_{Bg.Find("Tab"), [this](Tab::Types tab) { OnClickTabBtn(tab); }};
};

}  // namespace qm
