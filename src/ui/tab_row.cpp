/*
 * Drives a row of tabs from one table that pairs each button's node name with its tab and label. A
 * row may lack some of the buttons, as names that are not found are skipped.
 */
#include "ui/tab_row.hpp"

#include <array>

#include "foundation/ui_lookup.hpp"
#include "ui/controls.hpp"

namespace qm {
namespace {

struct TabButton {
    std::string_view name;
    Tab::Types tab;
    Lk label;
};

constexpr std::array<TabButton, 4> kButtons{{
    {"LdBtn", Tab::Types::ObjLd, Lk::Land},
    {"TrBtn", Tab::Types::ObjTr, Lk::Tree},
    {"GdBtn", Tab::Types::ObjGd, Lk::Goods},
    {"ItBtn", Tab::Types::Item, Lk::Item},
}};

}  // namespace

TabRow::TabRow(Node row, const std::function<void(Tab::Types)>& onTap) : row_{std::move(row)} {
    for (const TabButton& button : kButtons) {
        if (const Node node = row_.Find(button.name)) {
            // Each handler keeps its own copy of `onTap`, since the parameter may be gone by the
            // time of a tap.
            Ugui::SetBtnOnClk(node, [onTap, tab = button.tab] { onTap(tab); });
        }
    }
}

void TabRow::Select(Tab::Types current) const {
    for (const TabButton& button : kButtons) {
        // The current tab's button is the one that cannot be clicked; the others are enabled again
        // in the same pass.
        if (const Node node = row_.Find(button.name)) Ugui::SetIntrct(node, button.tab != current);
    }
}

void TabRow::Localize() const {
    for (const TabButton& button : kButtons) {
        if (const Node node = row_.Find(button.name)) SetLabels(node, {{"Text", button.label}});
    }
}

}  // namespace qm
