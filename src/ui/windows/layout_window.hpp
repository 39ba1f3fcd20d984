#pragma once

#include "foundation/singleton.hpp"
#include "model/records/panel.hpp"
#include "ui/paged_window.hpp"
#include "ui/tab_row.hpp"
#include "ui/windows/layout_item.hpp"

namespace qm {

/// Layout mode: the player picks from the bag's list and taps the island to place, or taps what is placed
/// to collect it or change it for the pick.
class LayoutWin final : public Singleton<LayoutWin>, public WindowSwitchPage<LayoutItem> {
public:
    LayoutWin();
    void Init() {}
    void Localize() override;

    [[nodiscard]] bool IsLayoutMode() const { return IsOpen(); }
    /// The pick: the first instance of an entry, or `Pnl::kNone`.
    [[nodiscard]] int BagSlctObjId() const { return pick_; }

    /// The tutorial brings these out one by one: the tree and goods tabs and, for `Item`, the close button.
    void ShowBtn(Tab::Types type);
    /// Switches the tab.
    void SetView(Tab::Types tab);
    /// The pick has been placed: the next of its entry takes over, if there is one.
    void UpdateCont();

    /// Describes a placed instance, or hides the description when it is of that one already.
    void UpdatePnlInfo(int id);
    void ClosePnlInfo();

private:
    void AfterOpenWindow() override;
    void AfterCloseWindow() override;
    void InitPageCont(const Node& cell) override;
    void UpdatePageCont(const Node& cell, const LayoutItem& entry) override;

    void OnClickTabBtn(Tab::Types tab);
    void TapCell(int id);
    /// `Pnl::kNone` drops the pick.
    void Pick(int id);
    void MarkPlaces() const;
    /// Each is hidden when there is no pick.
    void UpdateBagInfo() const;
    void UpdateTabMsg() const;

    void UpdateViewList();
    void UpdatePnlBtnList();
    [[nodiscard]] bool CanChange() const;
    void Change();
    void Collect();
    void CollectAll();

    TabRow tabs_{Bg.Find("Tab"), [this](Tab::Types tab) { OnClickTabBtn(tab); }};
    Node tabMsg_ = Bg.Find("Tab/Msg");
    Node pnlInfo_ = Bg.Find("InfoGr/PnlInfo");
    Node bagInfo_ = Bg.Find("InfoGr/BagInfo");
    Tab::Types tab_ = Tab::Types::ObjLd;
    int pick_ = Pnl::kNone;
    /// The instance that `pnlInfo_` describes.
    int described_ = Pnl::kNone;
};

}  // namespace qm
