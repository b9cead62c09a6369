// The Grave world's one-floor programs. Boss waves copy the director's Boss B template.
#include "waves/fifty_waves.h"
#include "waves/programs.h"

namespace game::waves {
namespace {

using enum Kind;
using enum Spot;

// The only Grave table without a boss, and so without any music switch.
constexpr auto kFive = withPersianPrefix(std::to_array<Wave>({
    wave({MuzziGreen}, {{MuzziGreen, R1}}),
    wave({Dog}, {{Dog, L1}}),
    wave({Fat}, {{Fat, R1}, {Bottle, B1}}),
    wave({Thin, Fat}, {{Thin, L1}, {Fat, R1}}),
    wave({MuzziHell}, {{MuzziHell, R2}}),
}), kMoujSpaced);

// The boss comes last, so no wave has to switch back to the theme. The counted kinds are wider
// than the spawns in waves 6, 8 and 9: wave 9 counts six kinds but spawns only Fat, Dog and Thin.
constexpr auto kTen = withPersianPrefix(std::to_array<Wave>({
    wave({MuzziHell}, {{MuzziHell, R1}}),
    wave({Fat}, {{Fat, L2}}),
    wave({Thin}, {{Thin, R1}, {Thin, L1}}),
    wave({Fat, Dog}, {{Fat, R1}, {Dog, R2}, {Bottle, B1}}),
    wave({Thin, MuzziGreen}, {{Thin, L1}, {MuzziGreen, R1}}),
    wave({MuzziYellow, MuzziHell, MuzziGreen}, {{MuzziYellow, R2}, {MuzziHell, L1}, {Bottle, B2}}),
    wave({MuzziHell, Fat}, {{MuzziHell, R2}, {Fat, L2}}),
    wave({Thin, MuzziHell, MuzziYellow, Fat}, {{MuzziHell, L2}, {MuzziYellow, R1}, {Thin, L2}, {Bottle, B2}}),
    wave({Fat, Dog, Thin, MuzziHell, MuzziGreen, MuzziYellow}, {{Fat, R1}, {Dog, L1}, {Thin, L2}}),
    wave({BossB}, {{BossB, L2}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
}), kMoujSpaced);

// Matches the first twenty waves of fiftyWaves(BossB) except for waves 2, 3, 8, 15 and 20. It is a
// separate table, so a change to the shared fifty does not reach it, and a wave meant to stay
// alike must be edited in both places.
constexpr auto kTwenty = withPersianPrefix(std::to_array<Wave>({
    wave({MuzziHell}, {{MuzziHell, L2}}),
    wave({Fat}, {{Fat, R1}, {Fat, R2}}),
    wave({MuzziYellow}, {{MuzziYellow, R1}, {MuzziYellow, L1}}),
    wave({Dog, Thin}, {{Dog, L1}, {Dog, R1}, {Thin, R1}, {Bottle, B1}}),
    wave({Dog, MuzziGreen}, {{Dog, L1}, {MuzziGreen, R1}, {Dog, L1}}),
    wave({MuzziYellow, MuzziGreen, Thin}, {{MuzziYellow, L1}, {MuzziGreen, L1}, {Thin, L2}, {Bottle, B1}}),
    wave({Dog, Thin}, {{Dog, R1}, {Dog, L2}, {Thin, R2}, {Dog, L1}}),
    wave({BossB}, {{BossB, L2}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
    wave({Fat, Dog, Thin}, {{Fat, R1}, {Dog, L1}, {Thin, L1}, {Dog, L2}}).withMusic(Music::Theme),
    wave({Fat, Dog, MuzziHell}, {{Fat, R1}, {Dog, L2}, {Fat, L1}, {MuzziHell, R2}, {Bottle, B2}}),
    wave({Fat, Thin, Dog}, {{Fat, R2, 2}, {Thin, R1, 2}, {Dog, R1}}),
    wave({Fat, Dog, Thin}, {{Fat, L2}, {Fat, L1}, {Dog, L1}, {Dog, R1}, {Thin, L1}}),
    wave({Dog, MuzziYellow}, {{Dog, L2}, {Dog, R1}, {Dog, L1}, {MuzziYellow, L1}, {MuzziYellow, L2}}),
    wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, R1}, {MuzziYellow, L2}, {Bottle, B1}}),
    wave({BossB, Thin}, {{BossB, L2}, {Thin, L1}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
    wave({Dog, MuzziHell}, {{Dog, L1}, {MuzziHell, L1}, {MuzziHell, R1}}).withMusic(Music::Theme),
    wave({Dog, Fat, MuzziHell}, {{Fat, L2}, {Dog, L2}, {Dog, R1}, {Dog, L2}, {MuzziHell, R2}, {Bottle, B2}}),
    wave({Thin, Dog, Fat}, {{Thin, L1}, {Fat, L2}, {Thin, R1}, {Dog, R2}, {Dog, L1}, {Fat, R2}}),
    wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, L1}, {MuzziYellow, L2}, {MuzziGreen, L2}, {Bottle, B1},
          {Bottle, B2}}),
    wave({BossB}, {{BossB, L2}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
}), kMoujSpaced);

// Waves 1 to 36 are numbered after " موج ", 38 to 50 after "موج ". The boss waves 15, 20, 32 and
// 41 spawn with the repeat count the wave before left.
constexpr auto kInfinity = [] {
    // The inner call runs first and stops at 36, and the outer one starts at 38. Wave 37 falls
    // between the two ranges, so its remark gets no number prefix from either.
    auto waves = withPersianPrefix(withPersianPrefix(fiftyWaves(BossB), kMoujSpaced, 1, 36), kMouj, 38);
    // The numbers count from 1, so 15 changes index 14. Boss waves 8 and 50 are not in this list.
    // The repeat count lives in the director and carries over between waves, so a change to wave
    // 14, 19, 31 or 40 can also change how the boss wave after it spawns.
    for (int k : {15, 20, 32, 41}) waves[k - 1] = waves[k - 1].keepingSpawnRepeat();
    return waves;
}();

// A stored mark of 2 becomes 3 and is flushed without an upload. That 2 is the mark the Spring
// five-wave level ends with, so the two levels follow on from each other.
constexpr WaveProgram kFiveProgram{
    "Grave five-wave", kFive,
    {.form = EndForm::EachFrame, .markFrom = 2, .markTo = 3, .afterMark = AfterMark::Flush,
     .offer = Offer::WithVideo, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

// The one Grave program that ends with EndForm::Once; the other three use EachFrame. Its mark goes
// from 5 to 6, where 5 is what the Spring ten-wave level leaves, and neither a flush nor an upload
// is asked for afterwards.
constexpr WaveProgram kTenProgram{
    "Grave ten-wave", kTen,
    {.form = EndForm::Once, .markFrom = 5, .markTo = 6, .afterMark = AfterMark::Nothing,
     .offer = Offer::WithVideo, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

// Goes from 8, the mark the Spring twenty-wave level leaves, to 9, and then asks for the upload.
constexpr WaveProgram kTwentyProgram{
    "Grave twenty-wave", kTwenty,
    {.form = EndForm::EachFrame, .markFrom = 8, .markTo = 9, .afterMark = AfterMark::Upload,
     .offer = Offer::WithVideo, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

// A stored 8, the mark the twenty-wave level starts from, becomes 10; the level has no mark of
// its own.
constexpr WaveProgram kInfinityProgram{
    "Grave fifty-wave", kInfinity,
    {.form = EndForm::EachFrame, .markFrom = 8, .markTo = 10, .afterMark = AfterMark::Upload,
     .offer = Offer::WithVideo, .finalMusic = true, .bossMusicOff = true,
     .endText = "سوال اینجاست که چجوری این همه دشمن کشتی؟", .persianEndText = {}}};

}  // namespace

// The program is a constant at namespace scope, so the reference stays good for the whole run and
// a LengthPlan can hold its address.
const WaveProgram& graveFiveWaves() { return kFiveProgram; }
const WaveProgram& graveTenWaves() { return kTenProgram; }
const WaveProgram& graveTwentyWaves() { return kTwentyProgram; }
const WaveProgram& graveInfinityWaves() { return kInfinityProgram; }

}  // namespace game::waves
