#pragma once

#include <vector>

#include "foundation/singleton.hpp"
#include "model/records/object.hpp"
#include "ui/window.hpp"

namespace qm {

/// Digging (Gacha) for goods. It has three views: the dig buttons, the grid of several finds, and the info
/// panel for one.
class GachaWin final : public Singleton<GachaWin>, public Window {
public:
    GachaWin();
    void Localize() override;

    /// Opens on the one object that a pickaxe brought, and closes with its panel.
    void OpenInfo(int objId);

private:
    void AfterOpenWindow() override;

    void UpdateMainBtn();
    void AskToDig(int count);
    void Dig(int count);

    void ShowGrid(const std::vector<Obj>& finds);
    void CloseGrid();
    void UpdateInfoPnl(int objId);
    void CloseInfoPnl();

    void SwitchInfoPnl(bool isShown) { infoPnl_.SetActive(isShown); }
    /// The dig buttons and the window's close button.
    void SwitchBg(bool isShown);

    Node infoPnl_;
    Node getPnl_;
    /// The last dig was a single one.
    bool isOne_ = false;
    /// The window was opened by `OpenInfo`.
    bool isShowInfo_ = false;
};

}  // namespace qm
