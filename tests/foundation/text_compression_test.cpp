/*
 * Checks the two packed forms of a text, gzip in plain Base64 and raw deflate in Base64 with line
 * breaks, against output of gzip itself and against each other's absence of tolerance: a text in
 * the wrong form is refused.
 */
#include "foundation/text_compression.hpp"

#include <gmock/gmock.h>

#include "engine/platform/codecs.hpp"

namespace qm {
namespace {

// Gives the same text as seq -s, 1 last, for example "1,2,3" for 3.
std::string NumbersUpTo(int last) {
    std::string text = "1";
    for (int i = 2; i <= last; ++i) text += ',' + std::to_string(i);
    return text;
}

// gzip -c island.txt | base64: the header holds a name and a time.
constexpr std::string_view kGzip = "H4sICGexL2sAA2lzbGFuZC50eHQACyzNzMnJTS1KVXjcuO7p5m0AaEuH8hAAAAA=";
// seq -s, 1 60 through gzip -n, without its header and trailer.
constexpr std::string_view kRawDeflate =
    "Dc7JAcAwEMLAhvQwsPjov7GkAY2ECUPZHC4PLSRkFDSoaKODLnp4YWHj4MHFGx988SOLiPzJkCEl\r\nmxxyyWMWI8bMLw5TZjOHucyj"
    "i4qahv5DpZseeuljrw8=\r\n";

// Version 19 selects gzip and 18 raw deflate; the form is not guessed from the data, so a mismatch
// throws.
TEST(Str, ReadsWhatGzipWroteByTheDataVersion) {
    EXPECT_EQ(Str::Unpack(kGzip, 19), "Quillmere の島");
    EXPECT_EQ(Str::Unpack(kRawDeflate, 18), NumbersUpTo(60));
    EXPECT_THROW(std::ignore = Str::Unpack(kGzip, 18), CodecError);
    EXPECT_THROW(std::ignore = Str::Unpack(kRawDeflate, 19), CodecError);
}

TEST(Str, BothFormsGiveTheTextBack) {
    // About 289,000 characters, well beyond deflate's window of 32 KiB.
    const std::string longText = NumbersUpTo(50'000);
    // The explicit length of 5 keeps the two zeros after the 3 bytes of the letter.
    for (const std::string& text : {std::string{}, std::string{"島\0\0", 5}, longText}) {
        EXPECT_EQ(Str::Decompress(Str::Compress(text)), text);
        EXPECT_EQ(Str::decompression(Str::compression(text)), text);
    }
    EXPECT_EQ(Str::Compress(longText).find_first_of("\r\n"), std::string::npos);
    EXPECT_EQ(Str::compression(longText).find("\r\n"), 76U);
}

TEST(Str, RefusesDamagedTextsAndBombs) {
    std::string wrongChecksum = DecodeBase64(kGzip);
    // A gzip text ends in 4 bytes of checksum and 4 of length, so this flips a bit in the checksum
    // while the data still unpacks.
    wrongChecksum[wrongChecksum.size() - 5] ^= 1;
    const std::string bomb = Str::Compress(std::string(Str::kLargestUnpacked + 1, 'x'));
    for (const std::string& packed : std::vector<std::string>{
             "", "====", "#not", std::string{kGzip.substr(0, 40)}, EncodeBase64(wrongChecksum), bomb}) {
        EXPECT_THROW(std::ignore = Str::Decompress(packed), CodecError) << packed.substr(0, 20);
    }
}

}  // namespace
}  // namespace qm
