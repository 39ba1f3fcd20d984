/*
 * Cuts and trims text without copying, and converts between UTF-8 and code points. Split and Trim
 * return views into the caller's text, which must outlive them. Decoding takes one code point at a
 * time off the front, and both directions share the table of first code points per length.
 */
#include "engine/core/strings.hpp"

#include <array>
#include <bit>

namespace qm {
namespace {

constexpr char32_t kReplacement = 0xFFFD;
constexpr char32_t kLastCodePoint = 0x10FFFF;

/// The lowest code point that needs 1, 2, 3 and 4 bytes.
constexpr std::array<char32_t, 4> kFirstOfLength{0, 0x80, 0x800, 0x10000};

/// Takes one code point off the front of a text that is not empty.
char32_t TakeCodePoint(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    // The leading ones give the length: 0 for ASCII, 2 to 4 for a sequence; 1 marks a stray
    // continuation byte.
    const int length = std::countl_one(lead);
    if (length == 0) return lead;
    if (length == 1 || length > 4) return kReplacement;

    char32_t code = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i) {
        // The offending byte stays in the text and starts the next code point: E2 41 decodes to
        // U+FFFD, then "A".
        if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
        code = code << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    const bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
    // Rejects overlong forms too: C0 80 yields 0, below the 0x80 that two bytes must reach.
    return code < kFirstOfLength[length - 1] || code > kLastCodePoint || isSurrogate ? kReplacement : code;
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> fields;
    while (true) {
        const auto end = text.find(separator);
        fields.push_back(text.substr(0, end));
        if (end == std::string_view::npos) return fields;
        text.remove_prefix(end + 1);
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\n\v\f\r";
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::u32string DecodeUtf8(std::string_view text) {
    std::u32string decoded;
    while (!text.empty()) decoded += TakeCodePoint(text);
    return decoded;
}

std::string EncodeUtf8(std::u32string_view text) {
    std::string encoded;
    for (const char32_t code : text) {
        int tail = 3;
        while (code < kFirstOfLength[tail]) --tail;
        // U+20AC has tail 2: the low byte of 0xFF80 >> 2 is E0, so the bytes are E2 82 AC.
        const int leadBits = tail == 0 ? 0 : 0xFF80 >> tail;
        encoded += static_cast<char>(leadBits | code >> 6 * tail);
        while (tail-- > 0) encoded += static_cast<char>(0x80 | (code >> 6 * tail & 0x3F));
    }
    return encoded;
}

}  // namespace qm
