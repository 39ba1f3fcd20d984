/*
 * Splits marked-up text into characters and a parallel list of optional colours. Parse walks the
 * source once with a stack of open colours, and OpenedColor decides whether a tag starts at the
 * current place; what is not a tag is copied one character at a time.
 */
#include "engine/widgets/rich_text.hpp"

#include <array>

#include "engine/core/strings.hpp"

namespace qm {
namespace {

constexpr std::u32string_view kOpening = U"<color=";
constexpr std::u32string_view kClosing = U"</color>";

/// Softened to read well on a dark panel.
constexpr std::array<std::pair<std::string_view, Color>, 4> kNamedColors{{
    {"lime", Color::FromBytes(128, 240, 104)},
    {"red", Color::FromBytes(255, 112, 100)},
    {"yellow", Color::FromBytes(255, 224, 96)},
    {"white", Color{}},
}};

/// The colour of the opening tag that the text starts with.
std::optional<Color> OpenedColor(std::u32string_view text) {
    if (!text.starts_with(kOpening)) return std::nullopt;
    const std::size_t end = text.find(U'>');
    if (end == std::u32string_view::npos) return std::nullopt;

    // In "<color=lime>" the opening takes 7 characters and the bracket is at 11, which leaves the
    // 4 of "lime".
    const std::string value = EncodeUtf8(text.substr(kOpening.size(), end - kOpening.size()));
    for (const auto& [name, color] : kNamedColors) {
        if (value == name) return color;
    }
    return Color::FromHex(value);
}

}  // namespace

RichText RichText::Plain(std::string_view text) {
    RichText plain{DecodeUtf8(text)};
    // Paragraph::Draw looks up a colour for each character, so even plain text needs a list of
    // full length.
    plain.colors.resize(plain.characters.size());
    return plain;
}

RichText RichText::Parse(std::string_view text) {
    const std::u32string source = DecodeUtf8(text);
    RichText rich;
    // The empty entry at the bottom is the untagged state. It is never popped, so `back` is valid
    // throughout, and a closing tag with nothing open stays as text.
    std::vector<std::optional<Color>> open{std::nullopt};
    for (std::u32string_view rest = source; !rest.empty();) {
        if (const auto color = OpenedColor(rest)) {
            open.push_back(color);
            rest.remove_prefix(rest.find(U'>') + 1);
        } else if (rest.starts_with(kClosing) && open.size() > 1) {
            // Returns to the enclosing colour: in "<color=red>a<color=lime>b</color>c", the c is
            // red again.
            open.pop_back();
            rest.remove_prefix(kClosing.size());
        } else {
            rich.characters.push_back(rest.front());
            rich.colors.push_back(open.back());
            rest.remove_prefix(1);
        }
    }
    return rich;
}

}  // namespace qm
