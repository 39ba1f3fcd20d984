/*
 * Turns settings into the sizes, margins and arrangement of nodes. Short forms are widened on
 * reading, so that one value can serve both axes or opposite sides, and keys that are left out
 * keep their defaults.
 */
#include "engine/widgets/rect.hpp"

namespace qm {
namespace {

Length ReadLength(const DataTree& value) {
    if (value.text == "fill") return {Length::Kind::Fill};
    if (value.text == "fit") return {Length::Kind::Fit};
    return {Length::Kind::Fixed, value.As<float>()};
}

// The fallback is the caller's, since Layout centres across the flow but starts at 0 along it.
float ReadAlignment(const DataTree& settings, std::string_view key, float fallback) {
    if (!settings.Find(key)) return fallback;
    return settings.Choose<float>(key, {{"start", 0.f}, {"center", 0.5f}, {"end", 1.f}});
}

}  // namespace

Insets Insets::Read(const DataTree& settings, std::string_view key) {
    const DataTree* value = settings.Find(key);
    if (!value) return {};
    // Four numbers go left, top, right, bottom. Otherwise opposite sides are equal: [10, 20] keeps
    // 10 free at the left and right, and 20 at the top and bottom.
    if (std::ssize(value->items) != Vec4::length()) return {value->As<Vec2>(), value->As<Vec2>()};
    const auto sides = value->As<Vec4>();
    return {{sides[0], sides[1]}, {sides[2], sides[3]}};
}

// The second fraction counts downwards, so "bottom-left" is {0, 1}, although y grows upwards in a
// box.
Vec2 ReadAnchor(const DataTree& settings, std::string_view key) {
    // clang-format off
    return settings.Choose<Vec2>(key, {
        {"center", {0.5f, 0.5f}}, {"left",        {0, 0.5f}}, {"right",        {1, 0.5f}},
        {"top",    {0.5f, 0}},    {"top-left",    {0, 0}},    {"top-right",    {1, 0}},
        {"bottom", {0.5f, 1}},    {"bottom-left", {0, 1}},    {"bottom-right", {1, 1}}});
    // clang-format on
}

Rect::Rect(const DataTree& settings) : margin{Insets::Read(settings, "margin")} {
    min = settings.Get("min", min);
    max = settings.Get("max", max);
    // Stays empty without the key, for having an anchor at all takes the node out of the flow.
    if (settings.Find("anchor")) anchor = ReadAnchor(settings, "anchor");

    const DataTree* lengths = settings.Find("size");
    if (!lengths) return;
    if (lengths->IsScalar()) {
        // A single "fit" or number applies to both width and height.
        size.fill(ReadLength(*lengths));
    } else if (lengths->List().size() == size.size()) {
        size = {ReadLength(lengths->items[0]), ReadLength(lengths->items[1])};
    } else {
        lengths->Fail("expected a width and a height");
    }
}

Layout::Layout(const DataTree& settings)
    : flow{settings.Choose<Flow>(
          "flow",
          {{"stack", Flow::Stack}, {"row", Flow::Row}, {"column", Flow::Column}, {"grid", Flow::Grid}})},
      gap{settings.Get("gap", Vec2{0})},
      padding{Insets::Read(settings, "padding")},
      align{ReadAlignment(settings, "align", 0.5f)},
      justify{ReadAlignment(settings, "justify", 0)},
      columns{settings.Get("columns", 1)},
      rows{settings.Get("rows", 0)} {
    // Checked whatever the flow is, not only for a grid.
    if (columns < 1) settings.Fail("a grid needs at least one column");
}

}  // namespace qm
