/*
 * Converts bytes to and from Base64 and deflate streams, and escapes text for URLs. Deflate and
 * Inflate differ only in setup: each opens a zlib stream over the input and hands it to Drain,
 * which pumps it piece by piece into a string. Damaged input or output over the limit ends in
 * CodecError, and a stop request on this thread ends Drain with Stopped.
 */
#include "engine/platform/codecs.hpp"

#include <array>

#include <fmt/core.h>
#include <openssl/evp.h>
#define ZLIB_CONST
#include <zlib.h>

#include "engine/core/c_handle.hpp"
#include "engine/core/stopping.hpp"

namespace qm {
namespace {

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

int WindowBits(Framing framing) {
    constexpr int kGzipFlag = 16;
    // In zlib, adding 16 asks for a gzip header and trailer, and a negative size for bare deflate
    // data with neither.
    return framing == Framing::Gzip ? MAX_WBITS + kGzipFlag : -MAX_WBITS;
}

z_stream StreamOver(std::string_view bytes) {
    // The stream points into `bytes`, and fields not named are zero, so zlib uses its own
    // allocator.
    return {.next_in = Bytes(bytes), .avail_in = static_cast<uInt>(bytes.size())};
}

/// Runs deflate or inflate to the end of the stream.
std::string Drain(z_stream& stream, int (*step)(z_stream*, int), int flush, std::size_t limit) {
    std::string result;
    std::array<char, 16'384> piece{};
    for (int status = Z_OK; status != Z_STREAM_END;) {
        Stopping::ThrowIfAsked();
        stream.next_out = reinterpret_cast<Bytef*>(piece.data());
        stream.avail_out = piece.size();
        status = step(&stream, flush);
        // Input cut short comes to a call that makes no progress and returns Z_BUF_ERROR, which
        // counts as damage.
        if (status != Z_OK && status != Z_STREAM_END) throw CodecError{"The compressed data is damaged"};

        const std::size_t count = piece.size() - stream.avail_out;
        // `result` never exceeds `limit`, so the subtraction cannot wrap. With a limit of 20,000,
        // a full first piece of 16,384 leaves room for 3,616.
        if (count > limit - result.size()) throw CodecError{"The compressed data is too large"};
        result.append(piece.data(), count);
    }
    return result;
}

}  // namespace

std::string EncodeBase64(std::string_view bytes) {
    // Four characters for every three bytes begun, and one for the NUL that EVP_EncodeBlock adds:
    // 5 bytes take 9, cut to 8.
    std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
    text.resize(EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size())));
    return text;
}

std::string DecodeBase64(std::string_view text) {
    std::string digits{text};
    std::erase_if(digits, [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; });

    // OpenSSL reads "=" as a zero wherever it stands, and leaves those zeros in the result.
    const std::size_t padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
    // Allows "=" only in the last `padding` places: "TQ==" passes and becomes the one byte "M",
    // while "T===" fails.
    const bool isShaped = digits.size() % 4 == 0 && digits.find('=') >= digits.size() - padding;
    std::string bytes(digits.size() / 4 * 3, '\0');
    if (!isShaped || EVP_DecodeBlock(WritableBytes(bytes), Bytes(digits), static_cast<int>(digits.size())) !=
                         static_cast<int>(bytes.size())) {
        throw CodecError{"The text is not Base64"};
    }
    bytes.resize(bytes.size() - padding);
    return bytes;
}

std::string Deflate(std::string_view bytes, Framing framing) {
    constexpr int kMemoryLevel = 8;
    auto stream = StreamOver(bytes);
    if (deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, WindowBits(framing), kMemoryLevel,
                     Z_DEFAULT_STRATEGY) != Z_OK) {
        throw std::bad_alloc{};
    }
    // Ends the stream also when Drain throws.
    const CHandle<z_stream, deflateEnd> owner{&stream};
    return Drain(stream, deflate, Z_FINISH, std::string::npos);
}

std::string Inflate(std::string_view bytes, Framing framing, std::size_t limit) {
    auto stream = StreamOver(bytes);
    if (inflateInit2(&stream, WindowBits(framing)) != Z_OK) throw std::bad_alloc{};
    const CHandle<z_stream, inflateEnd> owner{&stream};
    return Drain(stream, inflate, Z_NO_FLUSH, limit);
}

std::string EscapeUrl(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        const bool isPlain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                             c == '-' || c == '.' || c == '_' || c == '~';
        if (isPlain) {
            escaped += c;
        } else {
            // The cast keeps bytes from 0x80 up positive: C3 A9 becomes %C3%A9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        }
    }
    return escaped;
}

}  // namespace qm
