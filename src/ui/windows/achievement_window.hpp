#pragma once

#include "foundation/singleton.hpp"
#include "masterdata/ids/acv_id.hpp"
#include "ui/paged_window.hpp"

namespace qm {

/// The achievements (Acv) and their progress. A row is the button that claims its reward.
class AcvWin final : public Singleton<AcvWin>, public WindowSwitchPage<AcvId> {
public:
    AcvWin();
    void Localize() override;

private:
    void AfterOpenWindow() override { StartRefreshing(); }
    void AfterCloseWindow() override { StopRefreshing(); }
    void InitPageCont(const Node& row) override;
    void UpdatePageCont(const Node& row, const AcvId& id) override;

    void Claim(AcvId id);
};

}  // namespace qm
