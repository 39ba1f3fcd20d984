#pragma once

#include <functional>

#include "engine/scene/node.hpp"
#include "masterdata/records/tab.hpp"

namespace qm {

/// A window's row of tabs: those of "LdBtn", "TrBtn", "GdBtn" and "ItBtn" that its layout has.
class TabRow {
public:
    /// `onTap` decides whether a tap counts, so the sound is left to it.
    TabRow(Node row, const std::function<void(Tab::Types)>& onTap);

    /// The current tab is the one that cannot be tapped.
    void Select(Tab::Types current) const;
    void Localize() const;

private:
    Node row_;
};

}  // namespace qm
