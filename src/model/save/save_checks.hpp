#pragma once

#include <concepts>
#include <stdexcept>
#include <string_view>

#include "model/save/save_tables.hpp"

namespace qm {

/// A save, a backup or a visit copy holds something that the game cannot play with.
class SaveError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Throws SaveError unless `holds`.
void Require(bool holds, std::string_view otherwise);  /// Its height, its directions and its anchor.
void CheckPanel(const Pnl& panel);
/// The kind must have a definition.
void CheckLevel(ObjId kind, int lv);

/// Makes what was read safe to play with. A value that would index a table wrongly throws SaveError. A count
/// out of range is only brought back into it, since that is no reason to lock a player out of the game.
class SaveChecker {
public:
    void Check(std::int64_t& count) { Clamp(count, Count::kMost); }
    void Check(Il& island);
    void Check(St& settings);
    void Check(OrderedMap<int, Book>& book);
    void Check(OrderedMap<int, Qst>& quests);
    void Check(OrderedMap<AcvId, int>& levels);

    template <NamedEnum Key, std::integral Value>
    void Check(OrderedMap<Key, Value>& table) {
        for (const auto& [key, value] : table) {
            Require(!EnumName(key).empty(), "A table has an unknown key");
            if constexpr (std::same_as<Value, std::int64_t>) Check(table.at(key));
        }
    }

    // Every value of these is playable.
    void Check(const DateTime&) {}
    void Check(const Tm&) {}
    void Check(const Tutorial&) {}

    [[nodiscard]] bool HasClamped() const { return hasClamped_; }

private:
    template <class Number>
    void Clamp(Number& count, Number most = std::numeric_limits<Number>::max()) {
        hasClamped_ |= count < 0 || count > most;
        count = std::clamp<Number>(count, 0, most);
    }

    bool hasClamped_ = false;
};

}  // namespace qm
