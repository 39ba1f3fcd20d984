#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

/// The other looks that an object can wear.
QM_NAMED_ENUM(DressId, Default = 0, Tr_BigTree_Dead = 100);

}  // namespace qm
