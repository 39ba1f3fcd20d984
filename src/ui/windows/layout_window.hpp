#pragma once

#include <string>
#include <vector>

#include "foundation/singleton.hpp"
#include "masterdata/records/tab.hpp"
#include "model/records/panel.hpp"
#include "ui/paged_window.hpp"

namespace qm {

/// The unplaced objects of one kind and level.
struct LayoutItem {
    qm::ObjId ObjId;
    int Lv;
    /// Instance ids, never none.
    std::vector<int> Ids;
};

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
    void SetView(ObjBs::Types type);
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

    void TapTab(ObjBs::Types type);
    void TapCell(int id);
    void Pick(int id);
    void Unpick();
    void MarkPlaces() const;
    void UpdateViewList();
    void UpdatePnlBtnList();
    [[nodiscard]] bool CanChange() const;
    void Change();
    void Collect();
    void CollectAll();

    Node tabs_ = Bg.Find("Tab");
    Node tabMsg_ = tabs_.Find("Msg");
    Node pnlInfo_ = Bg.Find("InfoGr/PnlInfo");
    Node bagInfo_ = Bg.Find("InfoGr/BagInfo");
    ObjBs::Types tab_ = ObjBs::Types::Land;
    int pick_ = Pnl::kNone;
    /// The instance that `pnlInfo_` describes.
    int described_ = Pnl::kNone;
};

}  // namespace qm
