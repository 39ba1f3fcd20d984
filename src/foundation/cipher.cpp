/*
 * Turns texts into Base64 of their enciphered, zero-padded bytes, and back.
 */
#include "foundation/cipher.hpp"

#include "build_settings.hpp"
#include "engine/core/strings.hpp"
#include "engine/platform/codecs.hpp"

namespace qm {

constexpr std::size_t kBlock = AesCipher::kBlockSize;
static_assert(build::kCipherKey.size() == kBlock && build::kCipherVector.size() == kBlock,
              "QUILLMERE_CIPHER_KEY and QUILLMERE_CIPHER_IV must be 16 ASCII characters each");

Crypt::Crypt() : cipher_{build::kCipherKey, build::kCipherVector} {}

std::string Crypt::Padded(std::string_view text) {
    std::string padded{text};
    // Rounds up to whole blocks of 16: 5 bytes become 16, 16 stay 16, 17 become 32, and an empty
    // text stays empty.
    padded.resize((text.size() + kBlock - 1) / kBlock * kBlock, '\0');
    return padded;
}

std::string Crypt::En(std::string_view text) {
    return EncodeBase64(cipher_.Encrypt(Padded(text)));
}

// A text of 3 bytes comes back as 16, with 13 zeros that the caller has to drop, as ParseJson
// does.
std::string Crypt::De(std::string_view cryptText) {
    return EncodeUtf8(DecodeUtf8(cipher_.Decrypt(DecodeBase64(cryptText))));
}

}  // namespace qm
