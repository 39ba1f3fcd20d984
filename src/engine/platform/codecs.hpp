#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace qm {

/// The input is not what the decoder takes.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Standard alphabet, padded, on one line.
[[nodiscard]] std::string EncodeBase64(std::string_view bytes);
/// Skips white space.
[[nodiscard]] std::string DecodeBase64(std::string_view text);

/// What surrounds a deflate stream.
enum class Framing { Gzip, Raw };

[[nodiscard]] std::string Deflate(std::string_view bytes, Framing framing);
/// Fails on a damaged or cut stream, and as soon as the result outgrows `limit` bytes.
[[nodiscard]] std::string Inflate(std::string_view bytes, Framing framing, std::size_t limit);

/// Percent-encodes every byte but letters, digits and "-._~".
[[nodiscard]] std::string EscapeUrl(std::string_view text);

}  // namespace qm
