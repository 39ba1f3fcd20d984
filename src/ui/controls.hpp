#pragma once

#include <cstddef>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/core/action.hpp"
#include "engine/scene/node.hpp"
#include "masterdata/ids/lk.hpp"
#include "masterdata/records/item_data.hpp"

/// What nearly every window does with its controls.
namespace qm {

struct Label {
    std::string_view path;
    Lk text;
};

/// Writes each text below `parent` in the current language.
void SetLabels(const Node& parent, std::initializer_list<Label> labels);

/// Wires a click: the button sound, then the action.
void OnTap(const Node& button, Action action);
void OnTap(const Node& parent, std::string_view path, Action action);

/// Lets "MinusBtn" and "PlusBtn" below `row` step its slider "Sld" by one.
void WireSteppers(const Node& row);

/// Shows the n-th child of `parent` for the n-th element, through `draw(child, element)`, and hides the rest.
template <class List, class Draw>
void FillChildren(const Node& parent, const List& elements, Draw draw) {
    std::size_t index = 0;
    for (const Node& child : parent.Children()) {
        child.SetActive(index < elements.size());
        if (index < elements.size()) draw(child, elements[index++]);
    }
}

/// Fills a row of chips with a price: each has an "Img" and, at `label`, the count with its separators.
void ShowPrice(const Node& row, const std::vector<ItemData>& price, std::string_view label);

}  // namespace qm
