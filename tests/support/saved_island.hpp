#pragma once

#include <functional>
#include <vector>

#include "engine/platform/headless/headless_platform.hpp"
#include "model/save/save_tables.hpp"

namespace qm {

/// The id of the panel `x` to the right of the island's middle and `z` beyond it.
[[nodiscard]] constexpr int PanelAt(int x, int z) {
    return (14 - z) * 29 + 14 + x;
}

/// A saved game to start from, described as changes to a new one.
class SavedIsland {
public:
    using Change = std::function<void(SaveTables&)>;

    SavedIsland& With(Change change);
    SavedIsland& WithLevel(int level);
    SavedIsland& WithItem(ItemId id, std::int64_t count);
    SavedIsland& WithCoin(std::int64_t count) { return WithItem(ItemId::Mtl_Coin, count); }
    SavedIsland& WithLanguage(St::LngTypes language);
    SavedIsland& WithBigTreeLevel(int level);
    SavedIsland& WithInBag(ObjId kind, int count = 1, int level = 1);
    SavedIsland& WithLand(int pnlId, ObjId kind = ObjId::Ld_Soil, int height = 0);
    /// Soil is laid wherever its footprint has no land yet.
    SavedIsland& WithObject(int pnlId, ObjId kind, int level = 1);

    /// While no run is under way.
    void WriteTo(HeadlessPlatform& platform) const;

private:
    std::vector<Change> changes_;
};

/// No save at all.
[[nodiscard]] SavedIsland FirstLaunch();
/// The big tree alone, at level 1, with a soil and an energy tree in the bag and nothing to spend.
[[nodiscard]] SavedIsland IslandAfterTutorial();
/// Level 80, with mixed lands out to `reach` panels from the middle, and on them level-10 objects: three
/// quarters trees, one quarter goods of every kind.
[[nodiscard]] SavedIsland FullIsland(int reach = 14);

}  // namespace qm
