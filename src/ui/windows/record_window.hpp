#pragma once

#include "foundation/singleton.hpp"
#include "masterdata/ids/rcd_id.hpp"
#include "ui/paged_window.hpp"

namespace qm {

/// The island's records (Rcd), as they stood when their page was drawn.
class RcdWin final : public Singleton<RcdWin>, public WindowSwitchPage<RcdId> {
public:
    RcdWin();
    void Localize() override;

private:
    void AfterOpenWindow() override { UpdatePage(); }
    void UpdatePageCont(const Node& row, const RcdId& id) override;
};

}  // namespace qm
