#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

/// The timed developments (Dvlp). None is defined yet.
QM_NAMED_ENUM(DvlpId, );

}  // namespace qm
