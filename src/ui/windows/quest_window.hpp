#pragma once

#include "foundation/singleton.hpp"
#include "ui/paged_window.hpp"

namespace qm {

/// The board of the daily quests (Qst), by slot. It stays open only on server time, and offers to connect
/// otherwise.
class QstWin final : public Singleton<QstWin>, public WindowSwitchPage<int> {
public:
    QstWin();
    void Localize() override;

private:
    void AfterOpenWindow() override;
    void AfterCloseWindow() override { StopRefreshing(); }
    void InitPageCont(const Node& row) override;
    void UpdatePageCont(const Node& row, const int& slot) override;

    void OfferToConnect();
    void Claim(int slot);
};

}  // namespace qm
