#pragma once

#include <string>
#include <string_view>

#include <fmt/core.h>

namespace qm {

[[nodiscard]] std::string FormatList(std::string_view pattern, fmt::format_args arguments);

/// Fills the placeholders of a text: {0} is the first argument, {1:00} the second in at least two digits.
/// Arguments may go unused; a placeholder without one throws.
template <class... Arguments>
[[nodiscard]] std::string Format(std::string_view pattern, const Arguments&... arguments) {
    return FormatList(pattern, fmt::make_format_args(arguments...));
}

}  // namespace qm
