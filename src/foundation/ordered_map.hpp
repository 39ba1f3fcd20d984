#pragma once

#include <tsl/ordered_map.h>

namespace qm {

/// A hash map that is walked in the order of insertion. References to values survive an insertion but not an
/// erasure. A range-for gives const pairs: change a value through `at`, `[]` or an iterator's `value()`.
template <class Key, class Value>
using OrderedMap = tsl::ordered_map<Key, Value>;

}  // namespace qm
