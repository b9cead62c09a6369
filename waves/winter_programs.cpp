// The Winter world's one-floor programs. Boss waves copy the director's Boss C template.
#include "waves/programs.h"

namespace game::waves {
namespace {

using enum Kind;
using enum Spot;

constexpr auto kFive = withPersianPrefix(std::to_array<Wave>({
    wave({Dog}, {{Dog, R1}}),
    wave({Thin}, {{Thin, L1}}),
    wave({Dog}, {{Dog, R1}, {Dog, L1}, {Bottle, B1}}),
    wave({MuzziYellow}, {{MuzziYellow, L1}, {MuzziYellow, R1}, {Bottle, B1}}),
    wave({MuzziHell}, {{MuzziHell, R2}, {MuzziHell, L1}}),
}), kMoujSpaced);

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

constexpr WaveProgram kFiveProgram{
    "Winter five-wave", kFive,
    {.form = EndForm::EachFrame, .markFrom = 3, .markTo = 4, .afterMark = AfterMark::Flush,
     .offer = Offer::Shown, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

constexpr WaveProgram kTenProgram{
    "Winter ten-wave", kTen,
    {.form = EndForm::EachFrame, .markFrom = 6, .markTo = 7, .afterMark = AfterMark::Upload,
     .offer = Offer::WithVideo, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

}  // namespace

const WaveProgram& winterFiveWaves() { return kFiveProgram; }
const WaveProgram& winterTenWaves() { return kTenProgram; }

}  // namespace game::waves
