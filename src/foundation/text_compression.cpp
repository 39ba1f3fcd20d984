/*
 * Packs text by deflating and then encoding as Base64, and reads it back in reverse. The two forms
 * differ in framing, so Unpack picks the reader by data version.
 */
#include "foundation/text_compression.hpp"

#include "engine/platform/codecs.hpp"

namespace qm::Str {

std::string Compress(std::string_view text) {
    return EncodeBase64(Deflate(text, Framing::Gzip));
}

std::string Decompress(std::string_view packed, std::size_t largest) {
    return Inflate(DecodeBase64(packed), Framing::Gzip, largest);
}

std::string compression(std::string_view text) {
    if (text.empty()) return {};
    constexpr std::size_t kLineLength = 76;
    const std::string digits = EncodeBase64(Deflate(text, Framing::Raw));
    std::string lines;
    for (std::size_t start = 0; start < digits.size(); start += kLineLength) {
        // Breaks stand between lines only: 100 digits give lines of 76 and 24 with nothing after
        // the last.
        if (start > 0) lines += "\r\n";
        lines.append(digits, start, kLineLength);
    }
    return lines;
}

std::string decompression(std::string_view packed, std::size_t largest) {
    if (packed.empty()) return {};
    return Inflate(DecodeBase64(packed), Framing::Raw, largest);
}

std::string Unpack(std::string_view packed, int dataVersion, std::size_t largest) {
    // Version 18 is read as raw deflate, 19 as gzip.
    return dataVersion >= kFirstGzipVersion ? Decompress(packed, largest) : decompression(packed, largest);
}

}  // namespace qm::Str
