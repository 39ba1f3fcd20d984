#pragma once

#include "engine/core/named_enum.hpp"

namespace qm {

/// The kinds of bird: the white energy bird, the blue crystal bird, the bird that offers a fever (Movie),
/// and the three that fly while the fever lasts.
QM_NAMED_ENUM(BirdTypes, Energy, Mgm, Movie, MovieEnergy, MovieCoin, MovieWood);

}  // namespace qm
