#pragma once

#include <cstdint>
#include <optional>

#include "engine/core/data_tree.hpp"
#include "engine/scene/component.hpp"
#include "masterdata/ids/item_id.hpp"

namespace qm {

/// Keeps its child "Cnt" showing how much of one `item` the player holds, in a window that hides the HUD's
/// counters.
class Purse : public Behaviour {
public:
    explicit Purse(const DataTree& settings);

private:
    void Update(float seconds) override;

    ItemId item_;
    std::optional<std::int64_t> shown_;
};

}  // namespace qm
