/*
 * Mixes a text, eight bytes at a time, into four 64-bit words started from the key, and folds them
 * into one hash. Words are put together byte by byte, so the result does not depend on the
 * machine's byte order. Hashes can be compared only when made under the same key.
 */
#include "server/keyed_hash.hpp"

#include <bit>
#include <random>

namespace qm::server {
namespace {

constexpr int kBitsPerByte = 8;
constexpr std::size_t kWordBytes = 8;

struct State {
    std::uint64_t v0;
    std::uint64_t v1;
    std::uint64_t v2;
    std::uint64_t v3;

    void Round() {
        // NOLINTBEGIN(*-magic-numbers): the rotations of the algorithm.
        v0 += v1;
        v1 = std::rotl(v1, 13) ^ v0;
        v0 = std::rotl(v0, 32);
        v2 += v3;
        v3 = std::rotl(v3, 16) ^ v2;
        v0 += v3;
        v3 = std::rotl(v3, 21) ^ v0;
        v2 += v1;
        v1 = std::rotl(v1, 17) ^ v2;
        v2 = std::rotl(v2, 32);
        // NOLINTEND(*-magic-numbers)
    }

    void Absorb(std::uint64_t word) {
        v3 ^= word;
        Round();
        Round();
        v0 ^= word;
    }
};

/// Up to eight bytes, the first the lowest.
std::uint64_t LittleEndian(std::string_view bytes) {
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Goes through unsigned char, since a negative char would set all the higher bits when
        // widened.
        word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (i * kBitsPerByte);
    }
    return word;
}

}  // namespace

KeyedHash::Key KeyedHash::RandomKey() {
    std::random_device source;
    const auto half = [&] { return (std::uint64_t{source()} << 32U) | source(); };
    return {half(), half()};
}

std::uint64_t KeyedHash::operator()(std::string_view text) const {
    // NOLINTBEGIN(*-magic-numbers): the constants of the algorithm.
    State state{key_[0] ^ 0x736f6d6570736575U, key_[1] ^ 0x646f72616e646f6dU, key_[0] ^ 0x6c7967656e657261U,
                key_[1] ^ 0x7465646279746573U};
    std::size_t at = 0;
    for (; at + kWordBytes <= text.size(); at += kWordBytes)
        state.Absorb(LittleEndian(text.substr(at, kWordBytes)));
    // At most seven bytes are left here, so the top byte is free for the low byte of the length: a
    // text of ten bytes leaves two, with 0x0A on top. This word is absorbed even when nothing is
    // left, and it tells apart texts that differ only in trailing zero bytes.
    state.Absorb(LittleEndian(text.substr(at)) | (std::uint64_t{text.size() & 0xFFU} << 56U));
    state.v2 ^= 0xFFU;
    for (int i = 0; i < 4; ++i) state.Round();
    // NOLINTEND(*-magic-numbers)
    return state.v0 ^ state.v1 ^ state.v2 ^ state.v3;
}

}  // namespace qm::server
