#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <string_view>

namespace qm::server {

/// A URL-encoded form, read through accessors that check each field. Whatever is malformed, missing or
/// out of bounds throws a `Refusal` with status 400.
class Form {
public:
    /// A field may come more than once, as the game's "version" does, but only with one value.
    explicit Form(std::string_view body);

    /// Any bytes, possibly none.
    [[nodiscard]] const std::string& Bytes(std::string_view name, std::size_t maxBytes) const;

    /// UTF-8 without control characters, possibly empty.
    [[nodiscard]] const std::string& Text(std::string_view name, std::size_t maxBytes) const;

    /// One or more ASCII letters and digits.
    [[nodiscard]] const std::string& Word(std::string_view name, std::size_t maxBytes) const;

    /// One or more characters of Base64, with or without line breaks. The server never unpacks it.
    [[nodiscard]] const std::string& Packed(std::string_view name, std::size_t maxBytes) const;

    [[nodiscard]] std::int64_t Number(std::string_view name, std::int64_t min = 0,
                                      std::int64_t max = std::numeric_limits<std::int64_t>::max()) const;

    /// Refuses the form on account of the named field unless the condition holds.
    static void Require(bool condition, std::string_view name);

private:
    std::map<std::string, std::string, std::less<>> fields_;
};

}  // namespace qm::server
