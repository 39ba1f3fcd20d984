#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace qm {

/// Cuts at every separator; empty fields count, so the result is never empty.
[[nodiscard]] std::vector<std::string_view> Split(std::string_view text, char separator);

/// Without the white space at either end.
[[nodiscard]] std::string_view Trim(std::string_view text);

/// Bytes that are not UTF-8 become U+FFFD.
[[nodiscard]] std::u32string DecodeUtf8(std::string_view text);
[[nodiscard]] std::string EncodeUtf8(std::u32string_view text);

}  // namespace qm
