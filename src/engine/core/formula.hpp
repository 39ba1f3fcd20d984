#pragma once

#include <functional>
#include <string_view>

namespace qm {

/// Works out arithmetic such as "0.4 * cos(i * 60) + 1": numbers, names, + - * / %, brackets, and the
/// functions sin, cos (of degrees) and floor. Throws std::invalid_argument when it does not read.
[[nodiscard]] double Evaluate(std::string_view formula,
                              const std::function<double(std::string_view)>& valueOf);

}  // namespace qm
