#pragma once

#include <functional>

#include "engine/scene/node.hpp"
#include "masterdata/records/tab.hpp"

namespace qm {

/// A window's row of tabs: those of "LdBtn", "TrBtn", "GdBtn" and "ItBtn" that its layout has.
class TabRow {
public:
    /// A tap plays the button sound and then calls `onTap`.
    TabRow(Node row, const std::function<void(Tab::Types)>& onTap);

    /// The current tab is the one that cannot be tapped.
    void Select(Tab::Types current) const;
    void Localize() const;

private:
    Node row_;
};

}  // namespace qm
