#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

/// The icons of the HUD that the help window explains, in its order.
QM_NAMED_ENUM(HelpIconId, Camera, Rotation, SwView, SwBalloon, SwBalloonOff, GetAllBalloon);

}  // namespace qm
