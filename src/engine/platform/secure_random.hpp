#pragma once

#include <cstdint>
#include <limits>

namespace qm {

/// A generator for the standard distributions whose numbers cannot be predicted.
struct SecureRandom {
    using result_type = std::uint64_t;

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }
    result_type operator()() const;
};

}  // namespace qm
