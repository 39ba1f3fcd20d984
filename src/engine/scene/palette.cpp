/*
 * Resolves colour texts to paints, by name or from hex digits, with optional shade and opacity
 * factors. The constructor reads its entries through the same ReadPaint that later callers use, so
 * an entry can build on names defined before it.
 */
#include "engine/scene/palette.hpp"

namespace qm {
namespace {

/// Takes a number that follows `mark` off the end of the value's text.
float TakeFactor(DataTree& value, char mark) {
    // Without the mark the factor is 1 and the text stays as it is.
    const std::size_t position = value.text.find(mark);
    if (position == std::string::npos) return 1;
    DataTree number = value;
    number.text.erase(0, position + 1);
    value.text.erase(position);
    return number.As<float>();
}

}  // namespace

Palette::Palette(const DataTree& colors) {
    for (const DataTree& entry : colors.items) {
        const Paint paint = entry.IsMap()
                                ? Paint{ReadPaint(entry["color"]).color, ReadPaint(entry["glow"]).color}
                                : ReadPaint(entry);
        if (!paints_.emplace(entry.key, paint).second) entry.Fail("'" + entry.key + "' is already a colour");
    }
}

Paint Palette::ReadPaint(const DataTree& value) const {
    DataTree name = value;
    // Opacity has to come off first: "red*0.8/0.5" leaves "red*0.8", then "red". The other way
    // round, the shade would be read from "0.8/0.5".
    const float opacity = TakeFactor(name, '/');
    const float shade = TakeFactor(name, '*');

    Paint paint;
    if (const auto found = paints_.find(name.text); found != paints_.end()) {
        paint = found->second;
    } else if (const auto color = Color::FromHex(name.text)) {
        paint.color = *color;
    } else {
        value.Fail("'" + name.text + "' is not a colour");
    }
    // Opacity multiplies the alpha already there, so 0.5 with "/0.5" gives 0.25. The glow is
    // shaded too, but ignores opacity.
    return {paint.color.Shaded(shade).WithAlpha(paint.color.a * opacity), paint.glow.Shaded(shade)};
}

Color Palette::Get(const DataTree& map, std::string_view key, Color fallback) const {
    const DataTree* value = map.Find(key);
    return value ? ReadPaint(*value).color : fallback;
}

}  // namespace qm
