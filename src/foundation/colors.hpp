/*
 * Holds the game's shared colours as compile-time constants, given in bytes with alpha as the
 * optional fourth.
 */
#pragma once

#include "engine/core/color.hpp"

/// The game's named colours.
namespace qm::Clr {

// clang-format off
inline constexpr Color White         = Color::FromBytes(255, 255, 255);
// White at 64 of 255, about a quarter opaque.
inline constexpr Color White2        = Color::FromBytes(255, 255, 255,  64);
// White with no alpha rather than black, so that a blend of each channel towards White changes
// only the opacity.
inline constexpr Color Clear         = Color::FromBytes(255, 255, 255,   0);
// Despite its name this one shows: 128 of 255 is about half opaque.
inline constexpr Color Clear2        = Color::FromBytes(255, 255, 255, 128);
inline constexpr Color Green         = Color::FromBytes( 32, 192,  32);
inline constexpr Color Brack         = Color::FromBytes(  0,   0,   0);
inline constexpr Color Orange        = Color::FromBytes(255, 165,   0);
inline constexpr Color Brown         = Color::FromBytes(115,  66,  41);
// Black at about a quarter, which darkens what lies beneath without hiding it.
inline constexpr Color Background    = Color::FromBytes(  0,   0,   0,  64);

inline constexpr Color BirdMgmClr    = Color::FromBytes(128, 255, 255);
inline constexpr Color BirdMovieClr  = Color::FromBytes(255, 128, 128);
inline constexpr Color BirdEnergyClr = Color::FromBytes(128, 255, 128);
inline constexpr Color BirdCoinClr   = Color::FromBytes(255, 255,   0);
inline constexpr Color BirdWoodClr   = Color::FromBytes(255, 128,   0);
// clang-format on

}  // namespace qm::Clr
