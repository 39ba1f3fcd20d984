#pragma once

#include <string_view>

#include "engine/scene/node.hpp"
#include "masterdata/records/object_base.hpp"

namespace qm {

/// Shows a `Prfb/Ui/ObjectCard`: the name line and, for all but lands, the footprint and the effect line.
void ShowObjectCard(const Node& card, const ObjBs& kind, std::string_view name, std::string_view effect);

}  // namespace qm
