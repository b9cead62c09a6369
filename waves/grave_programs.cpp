// The Grave world's one-floor programs. Boss waves copy the director's Boss B template.
#include "waves/programs.h"

namespace game::waves {
namespace {

using enum Kind;
using enum Spot;

constexpr auto kFive = withPersianPrefix(std::to_array<Wave>({
    wave({MuzziGreen}, {{MuzziGreen, R1}}),
    wave({Dog}, {{Dog, L1}}),
    wave({Fat}, {{Fat, R1}, {Bottle, B1}}),
    wave({Thin, Fat}, {{Thin, L1}, {Fat, R1}}),
    wave({MuzziHell}, {{MuzziHell, R2}}),
}), kMoujSpaced);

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

constexpr WaveProgram kFiveProgram{
    "Grave five-wave", kFive,
    {.form = EndForm::EachFrame, .markFrom = 2, .markTo = 3, .afterMark = AfterMark::Flush,
     .offer = Offer::WithVideo, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

constexpr WaveProgram kTenProgram{
    "Grave ten-wave", kTen,
    {.form = EndForm::Once, .markFrom = 5, .markTo = 6, .afterMark = AfterMark::Nothing,
     .offer = Offer::WithVideo, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

}  // namespace

const WaveProgram& graveFiveWaves() { return kFiveProgram; }
const WaveProgram& graveTenWaves() { return kTenProgram; }

}  // namespace game::waves
