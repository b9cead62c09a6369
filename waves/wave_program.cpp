/*
 * Turns the enum values of the wave tables into strings: the tag by which the wave step counts
 * active objects and asks the pool for new ones, and the short name of a spawn point.
 */
#include "waves/wave_program.h"

namespace game::waves {

std::string_view tagOf(Kind kind) {
    switch (kind) {
        case Kind::Thin: return "Thin";
        case Kind::Fat: return "Fat";
        case Kind::Dog: return "Dog";
        case Kind::MuzziYellow: return "MuzziYellow";
        case Kind::MuzziGreen: return "MuzziGreen";
        case Kind::MuzziHell: return "MuzziHell";
        case Kind::BossA: return "BossA";
        case Kind::BossB: return "BossB";
        case Kind::BossC: return "BossC";
        // The one tag that differs from its enumerator's name.
        case Kind::Bottle: return "lifebottle";
    }
    // With no default case, a compiler can warn when a new kind is left out.
    return "";
}

std::string_view labelOf(Spot spot) {
    switch (spot) {
        case Spot::R1: return "R1";
        case Spot::R2: return "R2";
        case Spot::L1: return "L1";
        case Spot::L2: return "L2";
        case Spot::B1: return "B1";
        case Spot::B2: return "B2";
    }
    return "";
}

}  // namespace game::waves
