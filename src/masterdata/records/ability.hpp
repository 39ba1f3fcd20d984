#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/ids/ab_id.hpp"
#include "masterdata/language_manager.hpp"

namespace qm {

/// An ability (Ab) of a tree or goods, with its value at each of the object's levels.
struct Ab {
    AbId Id;
    /// Level 1 comes first.
    std::vector<std::int64_t> Val;

    [[nodiscard]] std::int64_t ValAt(int lv) const { return Val.at(lv - 1); }

    /// A format in which {0} stands for the value.
    [[nodiscard]] std::string Desc() const { return Lm::AbDesc(Id); }
};

}  // namespace qm
