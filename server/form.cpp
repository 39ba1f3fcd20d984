/*
 * Splits a URL-encoded body into unescaped names and values once, in the constructor, so that the
 * accessors only look up and check. Each accessor goes through Bytes, which demands that the field
 * is there and not too long, and then tests the content in its own way; Require turns a failed
 * test into a Refusal. The references handed out point into the form's own map and last no longer
 * than it.
 */
#include "server/form.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>

#include <fmt/format.h>

#include "server/refusal.hpp"

namespace qm::server {
namespace {

constexpr std::size_t kMaxFields = 32;
// Enough for the longest 64-bit value, -9223372036854775808: 19 digits and a sign. Longer text is
// refused before it is parsed, even if only padded with zeros.
constexpr std::size_t kMaxNumberBytes = 20;

/// The set of ASCII letters, digits and the given signs, as a table because backups are long.
class Alphabet {
public:
    constexpr explicit Alphabet(std::string_view signs) {
        for (const unsigned char c : signs) has_[c] = true;
        for (int c = '0'; c <= '9'; ++c) has_[c] = true;
        for (int c = 'A'; c <= 'Z'; ++c) has_[c] = has_[c - 'A' + 'a'] = true;
    }

    [[nodiscard]] bool Spells(std::string_view text) const {
        // Empty text needs its own check because all_of accepts an empty range. The unsigned
        // parameter keeps bytes from 0x80 up from becoming negative indexes.
        return !text.empty() && std::ranges::all_of(text, [this](unsigned char c) { return has_[c]; });
    }

private:
    std::array<bool, 256> has_{};
};

constexpr Alphabet kWordAlphabet{""};
constexpr Alphabet kBase64Alphabet{"+/=\r\n"};

template <typename Integer>
bool ParseWhole(std::string_view text, Integer& value, int base) {
    const char* const end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // from_chars succeeds on a leading number alone, so "12x" is caught only by comparing where it
    // stopped. Empty text and overflow come back as errors.
    return error == std::errc{} && stop == end;
}

std::string Unescape(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            bytes += text[i] == '+' ? ' ' : text[i];
            continue;
        }
        // Near the end substr gives fewer than two characters, so a final "%4" is refused. As byte
        // is unsigned, "%-1" is refused too.
        const std::string_view digits = text.substr(i + 1, 2);
        unsigned char byte = 0;
        if (digits.size() != 2 || !ParseWhole(digits, byte, 16)) {
            throw Refusal(Status::BadRequest, "the form has a broken escape");
        }
        bytes += static_cast<char>(byte);
        i += digits.size();
    }
    return bytes;
}

bool IsPrintableUtf8(std::string_view text) {
    // By the number of leading ones in a sequence's first byte. One alone marks a continuation byte.
    constexpr std::array<char32_t, 5> kLowest{U' ', 0, 0xA0, 0x800, 0x10000};
    while (!text.empty()) {
        const auto first = static_cast<unsigned char>(text.front());
        const auto ones = static_cast<std::size_t>(std::countl_one(first));
        const std::size_t length = std::max<std::size_t>(ones, 1);
        if (ones == 1 || ones >= kLowest.size() || length > text.size()) return false;

        char32_t point = first & (0x7FU >> ones);
        for (const unsigned char next : text.substr(1, length - 1)) {
            if (std::countl_one(next) != 1) return false;
            point = point << 6U | (next & 0x3FU);
        }
        const bool isSurrogate = point >= 0xD800 && point <= 0xDFFF;
        // The lowest point for each length refuses overlong forms as well as control characters:
        // C0 AF decodes to 0x2F, below 0xA0. By contrast C3 A9 gives 3 << 6 | 0x29 = 0xE9 and
        // passes.
        if (point < kLowest[ones] || point == U'\x7F' || isSurrogate || point > 0x10FFFF) return false;
        text.remove_prefix(length);
    }
    return true;
}

}  // namespace

Form::Form(std::string_view body) {
    for (std::size_t count = 1; !body.empty(); ++count) {
        if (count > kMaxFields) throw Refusal(Status::BadRequest, "the form has too many fields");
        const std::string_view pair = body.substr(0, body.find('&'));
        // The last pair may have no '&' after it, so the min keeps the removal within the body.
        body.remove_prefix(std::min(pair.size() + 1, body.size()));

        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos) throw Refusal(Status::BadRequest, "a field has no value");
        // A backup is most of the body, so its value is moved in rather than copied.
        std::string value = Unescape(pair.substr(equals + 1));
        // Names are compared unescaped, so "%61=1&a=2" is one field with two values and is
        // refused.
        const auto [field, isNew] = fields_.try_emplace(Unescape(pair.substr(0, equals)));
        if (isNew) {
            field->second = std::move(value);
        } else if (field->second != value) {
            throw Refusal(Status::BadRequest, "a field has two values");
        }
    }
}

// The limit applies to the unescaped value: "%41" counts as one byte.
const std::string& Form::Bytes(std::string_view name, std::size_t maxBytes) const {
    const auto field = fields_.find(name);
    Require(field != fields_.end() && field->second.size() <= maxBytes, name);
    return field->second;
}

const std::string& Form::Text(std::string_view name, std::size_t maxBytes) const {
    const std::string& value = Bytes(name, maxBytes);
    Require(IsPrintableUtf8(value), name);
    return value;
}

const std::string& Form::Word(std::string_view name, std::size_t maxBytes) const {
    const std::string& value = Bytes(name, maxBytes);
    Require(kWordAlphabet.Spells(value), name);
    return value;
}

const std::string& Form::Packed(std::string_view name, std::size_t maxBytes) const {
    const std::string& value = Bytes(name, maxBytes);
    // A '+' sent unescaped became a blank in Unescape and fails here; it has to arrive as %2B.
    Require(kBase64Alphabet.Spells(value), name);
    return value;
}

std::int64_t Form::Number(std::string_view name, std::int64_t min, std::int64_t max) const {
    std::int64_t value = 0;
    Require(ParseWhole(Bytes(name, kMaxNumberBytes), value, 10) && value >= min && value <= max, name);
    return value;
}

void Form::Require(bool condition, std::string_view name) {
    if (!condition) throw Refusal(Status::BadRequest, fmt::format("\"{}\" is missing or malformed", name));
}

}  // namespace qm::server
