// The Winter world's one-floor programs. Boss waves copy the director's Boss C template.
#include "waves/fifty_waves.h"
#include "waves/programs.h"

namespace game::waves {
namespace {

using enum Kind;
using enum Spot;

// The row count is the level's length: std::to_array sizes the array from it and runStep takes the
// last row as the level end, so a sixth row would move the end to wave 6. Bottles appear in the
// groups but not in the counted lists, so one left lying does not delay the next wave.
constexpr auto kFive = withPersianPrefix(std::to_array<Wave>({
    wave({Dog}, {{Dog, R1}}),
    wave({Thin}, {{Thin, L1}}),
    wave({Dog}, {{Dog, R1}, {Dog, L1}, {Bottle, B1}}),
    wave({MuzziYellow}, {{MuzziYellow, L1}, {MuzziYellow, R1}, {Bottle, B1}}),
    wave({MuzziHell}, {{MuzziHell, R2}, {MuzziHell, L1}}),
}), kMoujSpaced);

// Wave 6 counts Dog without spawning one, so a dog still active would hold it open. Waves 1 to 9
// leave the music alone; the boss wave switches to the boss track, and the level end has to switch
// that off again.
constexpr auto kTen = withPersianPrefix(std::to_array<Wave>({
    wave({Dog}, {{Dog, R1}}),
    wave({Fat, Dog}, {{Fat, R1}, {Dog, L2}}),
    wave({Thin, MuzziHell}, {{Thin, R1}, {MuzziHell, L1}, {Bottle, B2}}),
    wave({MuzziGreen, Thin}, {{Thin, L2}, {MuzziGreen, R1}}),
    wave({Thin, MuzziYellow}, {{Thin, R2}, {MuzziYellow, R2}, {Bottle, B1}}),
    wave({MuzziHell, Thin, Dog}, {{MuzziHell, L2}, {Thin, L1}}),
    wave({Fat, MuzziYellow}, {{Fat, L1}, {MuzziYellow, L1}}),
    wave({Dog, MuzziGreen}, {{MuzziGreen, R2}, {Dog, R1}, {Bottle, B1}}),
    wave({Fat, Dog, Thin}, {{Thin, L2}, {Dog, R1}, {Fat, L1}}),
    wave({BossC}, {{BossC, L2}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
}), kMouj);

// Boss waves are 8, 14 and 20. Music stays as last switched, so the theme has to be brought back
// in the wave after a boss: waves 9 and 15 do so, and 11 to 13 and 16 to 19 simply keep it. The
// third value of a spawn is its repeat: wave 4 sends two dogs at L1 and one at R1. Waves 15 and 19
// count six kinds, which fills the counted list.
constexpr auto kTwenty = withPersianPrefix(std::to_array<Wave>({
    wave({Thin}, {{Thin, R1}, {Thin, L1}}),
    wave({Fat}, {{Fat, R1}, {Fat, L1}}),
    wave({MuzziYellow}, {{MuzziYellow, R1}, {MuzziYellow, R2}}),
    wave({Dog}, {{Dog, L1, 2}, {Dog, R1}, {Bottle, B1}}),
    wave({Thin, Fat, MuzziGreen}, {{Thin, L1}, {MuzziGreen, R1}, {Fat, L2}}),
    wave({MuzziYellow, Thin}, {{MuzziYellow, L1}, {MuzziYellow, R1}, {Thin, L2}, {Bottle, B1}}),
    wave({Dog, MuzziYellow, Thin}, {{Thin, R1}, {Thin, L2}, {MuzziYellow, R2}, {Dog, L1}}),
    wave({BossC}, {{Bottle, B1}, {BossC, L2}, {Bottle, B2}}).withMusic(Music::Boss),
    wave({Fat, Dog, Thin}, {{Fat, L2}, {Dog, L1}, {Thin, L1}}).withMusic(Music::Theme),
    wave({Fat, Dog, Thin, MuzziHell}, {{Fat, R1}, {Dog, L2}, {Thin, L1}, {MuzziHell, R2}, {Bottle, B2}})
        .withMusic(Music::Theme),
    wave({Fat, Thin, Dog}, {{Fat, L2}, {Fat, L1}, {Thin, L1}, {Thin, R1}, {Dog, L2}}),
    wave({Fat, Dog, Thin}, {{Fat, L2}, {Fat, L1}, {Dog, L1}, {Dog, R1}, {Thin, L1}}),
    wave({Dog, MuzziYellow}, {{Dog, L2}, {Dog, R1}, {Dog, L1}, {MuzziYellow, L1}, {MuzziYellow, L2}}),
    wave({BossC, Thin}, {{BossC, L2}, {Thin, L1}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
    wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, R1}, {MuzziYellow, L2}, {Bottle, B1}})
        .withMusic(Music::Theme),
    wave({Dog, MuzziHell}, {{Dog, L1}, {MuzziHell, L1}, {Dog, R1}, {Dog, L2}}),
    wave({Dog, Fat, MuzziHell}, {{Fat, L2}, {Dog, L2, 2}, {MuzziHell, R2}, {Bottle, B2}}),
    wave({Thin, Dog}, {{Thin, L1}, {Thin, L2}, {Thin, R1}, {Dog, R2}, {Dog, L1}, {Dog, R2}}),
    wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, L1}, {MuzziYellow, L2}, {MuzziGreen, L2}, {Bottle, B1},
          {Bottle, B2}}),
    wave({BossC}, {{BossC, L2}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
}), kMouj);

// Waves 9, 15 and 20 show their Persian number, whatever the language, in every frame but their
// spawn frame.
constexpr auto kInfinity = [] {
    // withPersianPrefix takes its array by value, so the edits below stay in the Winter table.
    auto waves = withPersianPrefix(fiftyWaves(BossC), kMouj);
    // Waves are numbered from 1, so wave 9 sits at index 8. withFixedText returns a changed copy,
    // which has to be assigned back. The spawn frame differs because runStep writes the numbered
    // text after the fixed one.
    waves[9 - 1] = waves[9 - 1].withFixedText("موج ۹");
    waves[15 - 1] = waves[15 - 1].withFixedText("موج ۱۵");
    waves[20 - 1] = waves[20 - 1].withFixedText("موج ۲۰");
    return waves;
}();

// The mark moves in the first frame that finds wave 5 cleared, not when the countdown runs out.
// Only a stored 3 is changed: with 5 stored, replaying the level leaves 5. The offer is shown
// without the call that loads a video.
constexpr WaveProgram kFiveProgram{
    "Winter five-wave", kFive,
    {.form = EndForm::EachFrame, .markFrom = 3, .markTo = 4, .afterMark = AfterMark::Flush,
     .offer = Offer::Shown, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

// A stored 6 becomes 7 and is uploaded, with no explicit save here. The boss track must go off at
// the end, since wave 10 switched it on and no wave follows to change it.
constexpr WaveProgram kTenProgram{
    "Winter ten-wave", kTen,
    {.form = EndForm::EachFrame, .markFrom = 6, .markTo = 7, .afterMark = AfterMark::Upload,
     .offer = Offer::WithVideo, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

// The end works as in the ten-wave program, with 9 becoming 10; wave 20 likewise leaves the boss
// track on for the closing actions to switch off.
constexpr WaveProgram kTwentyProgram{
    "Winter twenty-wave", kTwenty,
    {.form = EndForm::EachFrame, .markFrom = 9, .markTo = 10, .afterMark = AfterMark::Upload,
     .offer = Offer::WithVideo, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

// The mark skips 13: a stored 12 becomes 14. The closing music is left as it is.
constexpr WaveProgram kInfinityProgram{
    "Winter fifty-wave", kInfinity,
    {.form = EndForm::EachFrame, .markFrom = 12, .markTo = 14, .afterMark = AfterMark::Upload,
     .offer = Offer::WithVideo, .finalMusic = false, .bossMusicOff = true,
     .endText = "دمتگرم خدایی چجوری اینقدر دشمن کشتی؟", .persianEndText = {}}};

}  // namespace

// The programs and the wave arrays their spans view have static storage, so these references, and
// the addresses a director's plan takes of them, stay valid for the whole run.
const WaveProgram& winterFiveWaves() { return kFiveProgram; }
const WaveProgram& winterTenWaves() { return kTenProgram; }
const WaveProgram& winterTwentyWaves() { return kTwentyProgram; }
// This program's end text passes no language check in levelEnd, so it replaces the wave text in
// every language once the last wave is cleared.
const WaveProgram& winterInfinityWaves() { return kInfinityProgram; }

}  // namespace game::waves
