#pragma once

#include <cstdlib>

#include "foundation/convert.hpp"

namespace qm {

/// How long a randomised test goes on: briefly, unless a variable of the environment asks for more.
[[nodiscard]] inline int Effort(const char* variable, int usual) {
    const char* asked = std::getenv(variable);
    return asked ? Cvt::Str2Int(asked) : usual;
}

/// The same on every run, unless QUILLMERE_SEED asks for other luck.
[[nodiscard]] inline unsigned TestSeed() {
    return static_cast<unsigned>(Effort("QUILLMERE_SEED", 20240603));
}

}  // namespace qm
