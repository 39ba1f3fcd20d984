/*
 * Encrypts and decrypts whole blocks through OpenSSL, adding and removing no padding. AesCipher
 * holds one Direction for each way, each with a context keyed on construction. Every call to Apply
 * restarts the chain from the stored vector, so results do not depend on earlier calls.
 */
#include "engine/platform/aes_cipher.hpp"

#include <vector>

#include <openssl/evp.h>

#include "engine/core/c_handle.hpp"
#include "engine/platform/codecs.hpp"

namespace qm {
namespace {

void Check(bool succeeded) {
    if (!succeeded) throw std::runtime_error{"The cipher failed"};
}

}  // namespace

/// The key schedule is made once; a call only rewinds the vector.
class AesCipher::Direction {
public:
    Direction(std::string_view key, std::string_view vector, bool encrypts)
        : vector_{vector.begin(), vector.end()} {
        if (key.size() != kBlockSize || vector.size() != kBlockSize) {
            throw std::invalid_argument{"The cipher's key and vector must be 16 bytes each"};
        }
        const std::vector<unsigned char> keyBytes{key.begin(), key.end()};
        // The vector is left out here; Apply sets it before each use.
        Check(context_ && EVP_CipherInit_ex(context_.get(), EVP_aes_128_cbc(), nullptr, keyBytes.data(),
                                            nullptr, encrypts ? 1 : 0) == 1);
        // With padding on, decryption would hold back the last block and the output would not
        // match the input's length.
        EVP_CIPHER_CTX_set_padding(context_.get(), 0);
    }

    // Changes the context it shares with other calls, so one Direction must not run on two threads
    // at once.
    std::string Apply(std::string_view blocks) {
        if (blocks.size() % kBlockSize != 0) throw CodecError{"The cipher text is not whole blocks"};
        constexpr int kSameDirection = -1;
        Check(EVP_CipherInit_ex(context_.get(), nullptr, nullptr, nullptr, vector_.data(), kSameDirection) ==
              1);

        std::string result{blocks};
        auto* inPlace = reinterpret_cast<unsigned char*>(result.data());
        int written = 0;
        // Whole blocks without padding leave nothing buffered, so no final call is needed.
        Check(EVP_CipherUpdate(context_.get(), inPlace, &written, inPlace, static_cast<int>(result.size())) ==
              1);
        return result;
    }

private:
    std::vector<unsigned char> vector_;
    CHandle<EVP_CIPHER_CTX, EVP_CIPHER_CTX_free> context_{EVP_CIPHER_CTX_new()};
};

AesCipher::AesCipher(std::string_view key, std::string_view vector)
    : encrypt_{std::make_unique<Direction>(key, vector, true)},
      decrypt_{std::make_unique<Direction>(key, vector, false)} {}

// Defined here because unique_ptr needs the complete Direction to delete it.
AesCipher::~AesCipher() = default;

std::string AesCipher::Encrypt(std::string_view blocks) {
    return encrypt_->Apply(blocks);
}

std::string AesCipher::Decrypt(std::string_view blocks) {
    return decrypt_->Apply(blocks);
}

}  // namespace qm
