#include "foundation/json.hpp"

#include <fmt/core.h>

#include "engine/core/stopping.hpp"

namespace qm {
namespace {

constexpr int kDeepestNesting = 64;

/// A text of a backup may fill 32 MiB.
constexpr std::size_t kCharsBetweenStops = Stopping::kBytesBetweenLooks;

/// Building an object copies its members recursively and looks each up in a list, so another player's text
/// could overflow the stack or take minutes.
void RefuseCostlyShape(std::string_view text, int mostMembers) {
    int depth = 0;
    int members = 0;
    bool isInString = false;
    for (std::size_t i = 0, nextStop = kCharsBetweenStops; i < text.size(); ++i) {
        if (i >= nextStop) {
            Stopping::ThrowIfAsked();
            nextStop = i + kCharsBetweenStops;
        }
        const char c = text[i];
        if (c == '"') {
            isInString = !isInString;
        } else if (isInString) {
            if (c == '\\') ++i;
        } else if (c == '[' || c == '{') {
            if (++depth > kDeepestNesting) throw JsonError{"The JSON text is nested too deeply"};
        } else if (c == ']' || c == '}') {
            --depth;
        } else if (c == ':') {
            if (++members > mostMembers) throw JsonError{"The JSON text has too many members"};
        }
    }
}

}  // namespace

Json ParseJson(std::string_view text, int mostMembers) {
    Stopping::ThrowIfAsked();
    while (text.ends_with('\0')) text.remove_suffix(1);
    RefuseCostlyShape(text, mostMembers);
    Json json;
    try {
        // The library's own builder, so that what it built before a stop or an error is ours to take apart.
        nlohmann::detail::json_sax_dom_parser<Json> builder{json};
        std::ignore = ParseJsonEvents(text, builder);
    } catch (const Json::exception& error) {
        json_detail::TakeApart(json);
        throw JsonError{error.what()};
    } catch (...) {
        json_detail::TakeApart(json);
        throw;
    }
    return json;
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void json_detail::TakeApart(Json& json) noexcept {
    if (json.is_array()) {
        Json::array_t& values = json.get_ref<Json::array_t&>();
        for (Json& value : values) {
            if (value.is_structured()) TakeApart(value);
        }
        Json::array_t{}.swap(values);
    } else if (json.is_object()) {
        for (auto& [key, value] : json.get_ref<Json::object_t&>()) {
            if (value.is_structured()) TakeApart(value);
        }
    }
}

void json_detail::Expect(bool fits, std::string_view expected, const Json& found) {
    if (!fits)
        throw JsonError{fmt::format("Expected {} in JSON, found this {}", expected, found.type_name())};
}

}  // namespace qm
