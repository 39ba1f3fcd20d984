/*
 * Gives each listed kind of bird a named tint and falls back to white, so a new kind stays white
 * until it gets a case.
 */
#include "masterdata/tables/bird_table.hpp"

#include "foundation/colors.hpp"

namespace qm {

Color BirdDef::GetColor(BirdTypes bt) {
    switch (bt) {
        case BirdTypes::Mgm: return Clr::BirdMgmClr;
        case BirdTypes::Movie: return Clr::BirdMovieClr;
        case BirdTypes::MovieEnergy: return Clr::BirdEnergyClr;
        case BirdTypes::MovieCoin: return Clr::BirdCoinClr;
        case BirdTypes::MovieWood: return Clr::BirdWoodClr;
        default: return Clr::White;
    }
}

}  // namespace qm
