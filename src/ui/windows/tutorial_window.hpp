#pragma once

#include <vector>

#include "foundation/singleton.hpp"
#include "masterdata/ids/tutorial_ids.hpp"
#include "masterdata/records/tutorial_item.hpp"
#include "ui/paged_window.hpp"

namespace qm {

/// The tutorial (Ttr): steps, each with a marker and an instruction, between pages of pictures. It is open
/// for as long as the tutorial runs, and later shows each topic's help pages once.
class TutorialWin final : public Singleton<TutorialWin>, public WindowSwitchPage<TutorialItem> {
public:
    TutorialWin();
    static TutorialWin& Ing() { return Ins(); }

    /// Play begins: starts the tutorial from its first step, or unlocks everything if it is done.
    void Init();
    /// The player has reached this step. One that lies behind, or any outside the tutorial, is ignored.
    void Show(TtrId id);
    /// Shows a topic's pages, unless they have ever been shown.
    void Show(TtrNo no);
    void Localize() override;

private:
    void AfterOpenWindow() override;
    void AfterCloseWindow() override;
    void UpdatePageCont(const Node& page, const TutorialItem& item) override;

    void Enter(TtrId step);
    void OpenBg(std::vector<TutorialItem> pages);
    void SwitchBg(bool isOpen);
    void ClosePages();
    void AskForName();
    void TakeName();
    void Complete();
    void CloseAction();

    Node namePnl_ = Win.Find("NamePnl");
};

}  // namespace qm
