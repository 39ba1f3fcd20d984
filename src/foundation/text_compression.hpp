#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Strings packed for the road: backups, islands to visit and error reports, as compressed Base64.
/// The readers throw CodecError for a text that is damaged or too large.
namespace qm::Str {

/// Packed texts come from other players, so a small one must not be able to fill the memory. Readers that
/// know what they expect stop sooner.
inline constexpr std::size_t kLargestUnpacked = std::size_t{64} << 20;
/// Data of earlier versions is raw deflate.
inline constexpr int kFirstGzipVersion = 19;

/// Gzip, on one line.
[[nodiscard]] std::string Compress(std::string_view text);
/// These stop as soon as the text outgrows `largest` bytes.
[[nodiscard]] std::string Decompress(std::string_view packed, std::size_t largest = kLargestUnpacked);

/// The older form: raw deflate, in lines of 76 characters. The empty text stands for itself.
[[nodiscard]] std::string compression(std::string_view text);
[[nodiscard]] std::string decompression(std::string_view packed, std::size_t largest = kLargestUnpacked);

/// Reads with the codec of the data version that came with the text.
[[nodiscard]] std::string Unpack(std::string_view packed, int dataVersion,
                                 std::size_t largest = kLargestUnpacked);

}  // namespace qm::Str
