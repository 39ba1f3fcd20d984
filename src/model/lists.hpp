#pragma once

#include <vector>

namespace qm {

/// The keys of a map, in its order.
template <class Map>
[[nodiscard]] std::vector<typename Map::key_type> KeysOf(const Map& map) {
    std::vector<typename Map::key_type> keys;
    keys.reserve(map.size());
    for (const auto& entry : map) keys.push_back(entry.first);
    return keys;
}

/// Copies of the values that `wanted` accepts, in the map's order.
template <class Map>
[[nodiscard]] std::vector<typename Map::mapped_type> ValuesOf(const Map& map, auto wanted) {
    std::vector<typename Map::mapped_type> values;
    for (const auto& entry : map) {
        if (wanted(entry.second)) values.push_back(entry.second);
    }
    return values;
}

}  // namespace qm
