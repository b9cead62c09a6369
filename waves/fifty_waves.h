/*
 * Builds the table of fifty waves, with the caller's boss put in wherever the table calls for one.
 * Each call returns a fresh array, so a world can alter its own copy: Grave adjusts some boss
 * waves and the number prefixes, while Spring replaces waves 41 and 50 and gives wave 21 a fixed
 * text. Those edits find a wave by its place, wave n at index n - 1, so a wave inserted, removed
 * or moved here shifts what the edits of both worlds land on.
 */
#pragma once
// The fifty waves that the fifty-wave levels of every world share: the same groups at the same
// points, the boss waves with the world's own boss, the music switches, and wave 37's Persian
// remark in place of its number. Each world adds its own texts, differences and level end.

#include "waves/wave_program.h"

#include <array>
#include <string_view>

namespace game::waves {

// Wave 37's Persian text, in place of its number.
inline constexpr std::string_view kWave37Remark = "عدد موج رو بیخیال چجوری به این موج رسیدی ؟";

// The boss passed in appears in waves 8, 15, 20, 32, 41 and 50, and each of these switches to the
// boss music. The wave after each, except the last, switches back to the theme: wave 8 asks for
// Boss, wave 9 for Theme, and waves 10 to 14 carry no switch. Moving a boss wave therefore means
// moving both switches. Wave 50 has no wave after it, so ending its music falls to the level end,
// where the Grave and Spring fifty-wave programs set bossMusicOff.
constexpr std::array<Wave, 50> fiftyWaves(Kind boss) {
    using enum Kind;
    using enum Spot;
    // In each wave the first list names the kinds that are counted and the second the spawns, each
    // with its spot. The lists are independent: waves 14 and 31 count MuzziGreen without spawning
    // one, and bottles are spawned but left out of the counted kinds. A spawn may be repeated, as
    // in wave 5, which has a Dog at L1 both before and after the MuzziGreen at R1. The array takes
    // its length from this list while the return type demands 50, so a missing or extra wave fails
    // to compile.
    return std::to_array<Wave>({
        wave({MuzziHell}, {{MuzziHell, L2}}),
        wave({Fat}, {{Fat, R1}}),
        wave({MuzziYellow}, {{MuzziYellow, R1}, {MuzziYellow, R2}}),
        wave({Dog, Thin}, {{Dog, L1}, {Dog, R1}, {Thin, R1}, {Bottle, B1}}),
        wave({Dog, MuzziGreen}, {{Dog, L1}, {MuzziGreen, R1}, {Dog, L1}}),
        wave({MuzziYellow, MuzziGreen, Thin}, {{MuzziYellow, L1}, {MuzziGreen, L1}, {Thin, L2}, {Bottle, B1}}),
        wave({Dog, Thin}, {{Dog, R1}, {Dog, L2}, {Thin, R2}, {Dog, L1}}),
        wave({Thin, boss}, {{Thin, R2}, {boss, L2}}).withMusic(Music::Boss),
        wave({Fat, Dog, Thin}, {{Fat, R1}, {Dog, L1}, {Thin, L1}, {Dog, L2}}).withMusic(Music::Theme),
        wave({Fat, Dog, MuzziHell}, {{Fat, R1}, {Dog, L2}, {Fat, L1}, {MuzziHell, R2}, {Bottle, B2}}),
        wave({Fat, Thin, Dog}, {{Fat, R2, 2}, {Thin, R1, 2}, {Dog, R1}}),
        wave({Fat, Dog, Thin}, {{Fat, L2}, {Fat, L1}, {Dog, L1}, {Dog, R1}, {Thin, L1}}),
        wave({Dog, MuzziYellow}, {{Dog, L2}, {Dog, R1}, {Dog, L1}, {MuzziYellow, L1}, {MuzziYellow, L2}}),
        wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
             {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, R1}, {MuzziYellow, L2}, {Bottle, B1}}),
        wave({boss, Fat}, {{Fat, L1}, {boss, L2}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
        wave({Dog, MuzziHell}, {{Dog, L1}, {MuzziHell, L1}, {MuzziHell, R1}}).withMusic(Music::Theme),
        wave({Dog, Fat, MuzziHell}, {{Fat, L2}, {Dog, L2}, {Dog, R1}, {Dog, L2}, {MuzziHell, R2}, {Bottle, B2}}),
        wave({Thin, Dog, Fat}, {{Thin, L1}, {Fat, L2}, {Thin, R1}, {Dog, R2}, {Dog, L1}, {Fat, R2}}),
        wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
             {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, L1}, {MuzziYellow, L2}, {MuzziGreen, L2}, {Bottle, B1},
              {Bottle, B2}}),
        wave({boss}, {{boss, R1}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
        wave({Thin}, {{Thin, R1}, {Thin, R2}, {Thin, L1}, {Thin, L2}, {Bottle, B2}}).withMusic(Music::Theme),
        wave({Dog, MuzziGreen}, {{Dog, L1}, {MuzziGreen, R1}, {Dog, L1}}),
        wave({MuzziYellow, MuzziGreen, Thin}, {{MuzziYellow, L1}, {MuzziGreen, L1}, {Thin, L2}, {Bottle, B1}}),
        wave({Dog, Thin}, {{Dog, R1}, {Dog, L2}, {Thin, R2}, {Dog, L1}}),
        wave({Fat}, {{Fat, L2, 3}, {Bottle, B2}}),
        wave({Fat, Dog, Thin}, {{Fat, R1}, {Dog, L1}, {Thin, L1}, {Dog, L2}}),
        wave({Fat, Dog, MuzziHell}, {{Fat, R1}, {Dog, L2}, {Fat, L1}, {MuzziHell, R2}, {Bottle, B2}}),
        wave({Fat, Thin, Dog}, {{Fat, R2, 2}, {Thin, R1, 2}, {Dog, R1}}),
        wave({Fat, Dog, Thin}, {{Fat, L2}, {Fat, L1}, {Dog, L1}, {Dog, R1}, {Thin, L1}}),
        wave({Dog, MuzziYellow}, {{Dog, L2}, {Dog, R1}, {Dog, L1}, {MuzziYellow, L1}, {MuzziYellow, L2}}),
        wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
             {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, R1}, {MuzziYellow, L2}, {Bottle, B1}}),
        wave({boss, Dog}, {{boss, L2}, {Dog, L1}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
        wave({Dog, MuzziHell}, {{Dog, L1}, {MuzziHell, L1}, {MuzziHell, R1}}).withMusic(Music::Theme),
        wave({Dog, Fat, MuzziHell}, {{Fat, L2}, {Dog, L2}, {Dog, R1}, {Dog, L2}, {MuzziHell, R2}}),
        wave({Thin, Dog, Fat}, {{Thin, L1}, {Fat, L2}, {Thin, R1}, {Dog, R2}, {Dog, L1}, {Fat, R2}}),
        wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
             {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, L1}, {MuzziYellow, L2}, {MuzziGreen, L2},
              {MuzziGreen, R2}}),
        wave({Dog, MuzziHell}, {{Dog, L1}, {MuzziHell, L1}, {MuzziHell, R1}, {Dog, L2}})
            .withPersianText(kWave37Remark),
        wave({Dog, Fat, MuzziHell}, {{Fat, L2}, {Dog, L2}, {Dog, R1}, {Dog, L2}, {MuzziHell, R2, 2}}),
        wave({Thin, Dog, Fat}, {{Thin, L1}, {Fat, L2}, {Thin, R1}, {Dog, R2}, {Dog, L1}, {Fat, R2}}),
        wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
             {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, L1}, {MuzziYellow, L2}, {MuzziGreen, L2, 2}}),
        wave({boss, MuzziHell}, {{boss, L2}, {Bottle, B1}, {MuzziHell, L1}}).withMusic(Music::Boss),
        wave({Thin, Fat}, {{Thin, R1}, {Thin, R2}, {Thin, L1}, {Fat, L2, 3}, {Bottle, B2}}).withMusic(Music::Theme),
        wave({Dog, MuzziGreen}, {{Dog, L1}, {MuzziGreen, R1}, {Dog, L1}}),
        wave({MuzziYellow, MuzziGreen, Thin},
             {{MuzziYellow, L2}, {MuzziYellow, L1}, {MuzziYellow, R1}, {MuzziGreen, L1}, {MuzziGreen, R2}, {Thin, L2},
              {Thin, R2}}),
        wave({Dog, Thin}, {{Thin, R2}, {Thin, R1}, {Thin, L2}, {Thin, R2}, {Dog, L1}, {Dog, R1}, {Dog, L2}}),
        wave({Fat}, {{Fat, L2, 3}}),
        wave({MuzziHell, MuzziYellow, Thin},
             {{MuzziHell, R1}, {MuzziHell, L1, 2}, {MuzziYellow, L2}, {MuzziYellow, L1, 2}, {Thin, L2, 3}}),
        wave({Fat, Dog, MuzziHell}, {{Fat, R1}, {Dog, L2}, {Fat, L1}, {MuzziHell, R2}, {MuzziHell, L2}, {Bottle, B2}}),
        wave({Fat, Thin, Dog}, {{Dog, R2}, {Fat, R2, 2}, {Thin, R2}, {Thin, R1}, {Dog, R1}, {Fat, R2}}),
        wave({Fat, Dog, Thin, boss},
             {{boss, L2}, {Fat, L2}, {Fat, L1}, {Dog, R2}, {Dog, R1}, {Thin, L1}, {Bottle, B1}})
            .withMusic(Music::Boss),
    });
}

}  // namespace game::waves
