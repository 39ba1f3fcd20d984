#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/core/data_tree.hpp"

namespace qm {

using Parameters = std::map<std::string, DataTree, std::less<>>;

/// Gives the unexpanded content of the file that a `use` names.
using IncludeLoader = std::function<const DataTree&(const DataTree& use)>;

/// Resolves inclusion, repetition and parameters, so that a thing is written once. In any map:
///
///     use: Parts/Button     that file's map, with this one's other keys laid over it: maps merge,
///     with: {label: OK}     `children` are appended, anything else is replaced
///     params: {label: ""}   parameters that hold unless the includer's `with` gives them
///     repeat: 6             in a list: six copies, with `i` (or the name under `as`) from 0 to 5
///     each: [{x: 1}, ...]   in a list: one copy per row, with the row's keys and `i`
///
/// In any value, `$name` stands for a parameter (a list of maps is spliced into the list it stands in)
/// and `$(i * 2 + 1)` for the result of a formula.
[[nodiscard]] DataTree Expand(const DataTree& source, const Parameters& parameters,
                              const IncludeLoader& load);

}  // namespace qm
