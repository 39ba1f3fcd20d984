#pragma once

#include "foundation/singleton.hpp"
#include "masterdata/ids/dress_id.hpp"
#include "ui/paged_window.hpp"

namespace qm {

/// The dresses of an object. Nothing opens it yet; whoever does must give it a list first.
class DressWin final : public Singleton<DressWin>, public WindowSwitchPage<DressId> {
public:
    DressWin();
    void Localize() override;

    /// For the object with this instance id.
    void Open(int objId);

private:
    void InitPageCont(const Node& cell) override;
    void UpdatePageCont(const Node& cell, const DressId& dress) override;

    int slctObjId_ = 0;
};

}  // namespace qm
