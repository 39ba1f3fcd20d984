#pragma once

#include <string>
#include <string_view>

#include "engine/platform/aes_cipher.hpp"
#include "foundation/singleton.hpp"

namespace qm {

/// The text cipher of the save. Its key and vector are fixed, so a key name always enciphers to the same
/// text and can be found again. It keeps the save from casual editing; it keeps no secret.
class Crypt : public Singleton<Crypt> {
public:
    Crypt();

    /// The text as the cipher takes it in: padded with zeros to whole blocks. Texts that pad alike encipher
    /// alike, so that the store holds them under one key.
    [[nodiscard]] static std::string Padded(std::string_view text);
    /// Enciphers the padded text into Base64.
    [[nodiscard]] std::string En(std::string_view text);
    /// Deciphers, leaving the padding on. Throws CodecError for a text that En cannot have made.
    [[nodiscard]] std::string De(std::string_view cryptText);

private:
    AesCipher cipher_;
};

}  // namespace qm
