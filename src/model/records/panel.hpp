#pragma once

#include <bit>
#include <vector>

#include "engine/core/named_enum.hpp"

namespace qm {

/// The directions (Drcts) in which a land or an object can face, a quarter turn apart.
QM_NAMED_ENUM(Drcts, Up, Left, Down, Right);

/// One panel (Pnl) of the grid, with the land (Ld) on it and the tree or goods (Bl) anchored on that land.
struct Pnl {
    using Drcts = qm::Drcts;

    /// Stands for no land, no object or no anchor.
    static constexpr int kNone = -1;

    Pnl() = default;
    explicit Pnl(int id) : Id{id} {}

    int Id = 0;
    // Instance ids.
    int LdId = kNone;
    int BlId = kNone;
    int LdHeight = 0;
    Drcts LdDrct = Drcts::Up;
    Drcts BlDrct = Drcts::Up;
    /// The parent (Prnt): the anchor panel of the object that covers this one.
    int PrntId = kNone;
    /// On an anchor, the other panels that its object covers.
    std::vector<int> Group;

    /// The side of the footprint anchored here; 0 unless it is larger than one panel.
    [[nodiscard]] int Cnt() const { return static_cast<int>(std::bit_width(Group.size() + 1)) - 1; }
    /// Whether the panel is part of no larger footprint.
    [[nodiscard]] bool CanPut() const { return PrntId == kNone && Group.empty(); }
    [[nodiscard]] bool HasLd() const { return LdId != kNone; }
    [[nodiscard]] bool HasBl() const { return BlId != kNone; }
    /// The anchor that covers this panel, or else the panel itself.
    [[nodiscard]] int OwnerId() const { return PrntId == kNone ? Id : PrntId; }

    /// The land's height in scene units.
    [[nodiscard]] float LdHeightVm() const { return static_cast<float>(LdHeight) * 0.5f + 0.5f; }
    [[nodiscard]] float LdDrctFloat() const { return DrctToFLoat(LdDrct); }
    [[nodiscard]] float BlDrctFloat() const { return DrctToFLoat(BlDrct); }
    /// In degrees.
    [[nodiscard]] static float DrctToFLoat(Drcts drct) { return static_cast<float>(drct) * 90; }

    void Clear() { *this = Pnl{Id}; }
    void ClearBl() {
        BlId = kNone;
        BlDrct = Drcts::Up;
        Group.clear();
    }
    void ClearPrntId() { PrntId = kNone; }

    bool operator==(const Pnl&) const = default;

    static void Stored(auto& self, auto member) {
        member("Id", self.Id);
        member("LdId", self.LdId);
        member("BlId", self.BlId);
        member("LdHeight", self.LdHeight);
        member("LdDrct", self.LdDrct);
        member("BlDrct", self.BlDrct);
        member("PrntId", self.PrntId);
        member("Group", self.Group);
    }
};

}  // namespace qm
