#include "server/keyed_hash.hpp"

#include <gmock/gmock.h>

namespace qm::server {
namespace {

TEST(KeyedHash, GivesThePublishedValuesOfItsAlgorithm) {
    // The key 00 01 02 ... 0f, and messages 00 01 02 ... of each length.
    const KeyedHash hash({0x0706050403020100U, 0x0f0e0d0c0b0a0908U});
    const std::vector<std::pair<std::size_t, std::uint64_t>> cases = {
        {0, 0x726fdb47dd0e0e31U},  {7, 0xab0200f58b01d137U},  {8, 0x93f5f5799a932462U},
        {15, 0xa129ca6149be45e5U}, {16, 0x3f2acc7f57c29bdbU}, {63, 0x958a324ceb064572U}};
    for (const auto& [length, expected] : cases) {
        std::string message;
        for (std::size_t i = 0; i < length; ++i) message += static_cast<char>(i);
        EXPECT_EQ(hash(message), expected) << length;
    }
}

}  // namespace
}  // namespace qm::server
