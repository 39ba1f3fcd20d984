#pragma once

#include <string_view>

namespace qm {

/// How badly a line break before `text[index]` reads: 0 after a sentence, and about 1, which is also what an
/// empty line costs, inside a word. Japanese may be broken nearly anywhere, so its phrases are guessed from
/// particles and changes of script.
[[nodiscard]] float BreakCost(std::u32string_view text, std::size_t index);

}  // namespace qm
