#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace qm {

/// AES-128 in CBC mode over whole blocks, every call starting from the same vector.
class AesCipher {
public:
    static constexpr std::size_t kBlockSize = 16;

    /// The key and the vector are one block each.
    AesCipher(std::string_view key, std::string_view vector);
    ~AesCipher();

    /// Both throw CodecError unless the input is a whole number of blocks.
    [[nodiscard]] std::string Encrypt(std::string_view blocks);
    [[nodiscard]] std::string Decrypt(std::string_view blocks);

private:
    class Direction;

    std::unique_ptr<Direction> encrypt_;
    std::unique_ptr<Direction> decrypt_;
};

}  // namespace qm
