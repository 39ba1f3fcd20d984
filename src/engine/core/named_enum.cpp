/*
 * Turns the text of an enum's member list into a table sorted by value, searched by halves for a
 * name and one by one for a value.
 */
#include "engine/core/named_enum.hpp"

#include <algorithm>
#include <string>

#include "engine/core/strings.hpp"

namespace qm {

// Names stay views into `declaration`, which must outlive the table.
EnumTable::EnumTable(std::string_view declaration) {
    int next = 0;
    for (const auto member : Split(declaration, ',')) {
        const auto sides = Split(member, '=');
        const auto name = Trim(sides[0]);
        if (name.empty()) continue;
        if (sides.size() > 1) next = std::stoi(std::string{sides[1]});
        // Counts on as the compiler does: "A, B = 5, C" gives 0, 5, 6.
        members_.push_back({name, next++});
    }
    // Stable, so of members sharing a value NameOf finds the one declared first.
    std::ranges::stable_sort(members_, {}, &Member::value);
}

std::string_view EnumTable::NameOf(int value) const {
    const auto found = std::ranges::lower_bound(members_, value, {}, &Member::value);
    return found != members_.end() && found->value == value ? found->name : std::string_view{};
}

std::optional<int> EnumTable::ValueOf(std::string_view name) const {
    const auto found = std::ranges::find(members_, name, &Member::name);
    return found != members_.end() ? std::optional{found->value} : std::nullopt;
}

}  // namespace qm
