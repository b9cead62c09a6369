// The Spring world's one-floor programs. Boss steps copy the director's Boss A template; a
// group's bottles come after its enemies. Every level end hides the ad offer and shows no video.
#include "waves/fifty_waves.h"
#include "waves/programs.h"

namespace game::waves {
namespace {

using enum Kind;
using enum Spot;

// Shown through step 21 of the fifty-wave level in every language, but for its spawn frame.
constexpr std::string_view kStep21Text = "موج ۲۱";

constexpr auto kFive = withPersianPrefix(std::to_array<Wave>({
    wave({Thin}, {{Thin, R1}}),
    wave({Fat}, {{Fat, R1}}),
    wave({Dog}, {{Dog, R1}, {Bottle, B1}}),
    wave({Thin}, {{Thin, L1}, {Thin, R1}}),
    wave({MuzziYellow}, {{MuzziYellow, R2}}),
}), kMoujSpaced);

constexpr auto kTen = withPersianPrefix(std::to_array<Wave>({
    wave({Thin}, {{Thin, R1}}),
    wave({Fat}, {{Fat, R1}}),
    wave({Dog}, {{Dog, R1}, {Bottle, B1}}),
    wave({Thin}, {{Thin, L1}, {Thin, R1}}),
    wave({Thin, Dog}, {{Thin, R1}, {Dog, L2}, {Bottle, B1}}),
    wave({MuzziYellow}, {{MuzziYellow, R2}}),
    wave({MuzziHell}, {{MuzziHell, L1}}),
    wave({MuzziGreen}, {{MuzziGreen, R2}}),
    wave({Fat, Thin}, {{Fat, L2}, {Thin, L2}, {Bottle, B1}}),
    wave({BossA}, {{BossA, L2}, {Bottle, B1}, {Bottle, B2}}).withMusic(Music::Boss),
}), kMoujSpaced);

constexpr auto kTwenty = withPersianPrefix(std::to_array<Wave>({
    wave({Thin}, {{Thin, L2}, {Thin, L1}}),
    wave({Fat}, {{Fat, R1}, {Fat, L1}}),
    wave({MuzziYellow}, {{MuzziYellow, R1}, {MuzziYellow, R2}}),
    wave({Dog}, {{Dog, L1, 2}, {Dog, R1}, {Bottle, B1}}),
    wave({Thin, Fat, MuzziGreen}, {{Thin, L1}, {MuzziGreen, R1}}),
    wave({MuzziYellow, Thin}, {{MuzziYellow, L1}, {Thin, L2}, {Bottle, B1}}),
    wave({Dog, MuzziYellow, Thin}, {{Thin, L2}, {MuzziYellow, R2}, {Dog, L1}}),
    wave({BossA}, {{BossA, L2}, {Bottle, B2}, {Bottle, B1}}).withMusic(Music::Boss),
    wave({Fat, Dog, Thin}, {{Fat, L2}, {Dog, L1}, {Thin, L1}}).withMusic(Music::Theme),
    wave({Fat, Thin, MuzziHell}, {{Fat, R1}, {Thin, L1}, {MuzziHell, R2}, {Bottle, B2}}),
    wave({Fat, Thin, Dog}, {{Fat, L2}, {Fat, L1}, {Thin, R1}, {Dog, L2}}),
    wave({Fat, Dog, Thin}, {{Fat, L2}, {Fat, L1}, {Dog, R1}, {Thin, L1}}),
    wave({Dog, MuzziYellow, Fat}, {{Dog, L2}, {Fat, L2}, {MuzziYellow, L1}}),
    wave({Fat, Dog, Thin, MuzziYellow}, {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziYellow, L2}, {Bottle, B1}}),
    wave({BossA, Thin}, {{BossA, L2}, {Thin, L2}, {Bottle, B2}, {Bottle, B1}}).withMusic(Music::Boss),
    wave({Dog, MuzziHell}, {{Dog, L1}, {MuzziHell, L1}, {MuzziHell, R1}}).withMusic(Music::Theme),
    wave({Dog, Fat, MuzziHell}, {{Fat, L2}, {Dog, R1}, {Dog, R2}, {MuzziHell, R2}, {Bottle, B2}}),
    wave({Thin, Dog}, {{Thin, L1}, {Thin, L2}, {Dog, R2}, {Dog, L1}, {Dog, R2}}),
    wave({Fat, Dog, Thin, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Thin, L1}, {MuzziYellow, R2}, {MuzziGreen, R1}, {Dog, R1}, {Bottle, B1}, {Bottle, B2}}),
    wave({BossA}, {{BossA, L2}, {Bottle, B2}, {Bottle, B1}}).withMusic(Music::Boss),
}), kMoujSpaced);

// The fifty waves every world shares, but for step 41's bottle after its enemy and a step 50
// that brings no Dog, though it counts them; step 21 shows its own text.
constexpr auto kFifty = [] {
    auto steps = fiftyWaves(BossA);
    steps[21 - 1] = steps[21 - 1].withFixedText(kStep21Text);
    steps[41 - 1] = wave({BossA, MuzziHell}, {{BossA, L2}, {MuzziHell, L1}, {Bottle, B1}}).withMusic(Music::Boss);
    steps[50 - 1] = wave({Fat, Dog, Thin, BossA}, {{BossA, L2}, {Fat, L2}, {Fat, L1}, {Thin, L1}, {Bottle, B1}})
                        .withMusic(Music::Boss);
    return withPersianPrefix(steps, kMoujSpaced);
}();

// The five-wave level closes without touching the boss music.
constexpr WaveProgram kFiveProgram{
    "Spring five-wave", kFive,
    {.form = EndForm::EachFrame, .markFrom = 1, .markTo = 2, .afterMark = AfterMark::Flush,
     .offer = Offer::Hidden, .finalMusic = true, .bossMusicOff = false,
     .endText = {}, .persianEndText = {}}};

constexpr WaveProgram kTenProgram{
    "Spring ten-wave", kTen,
    {.form = EndForm::EachFrame, .markFrom = 4, .markTo = 5, .afterMark = AfterMark::Flush,
     .offer = Offer::Hidden, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

constexpr WaveProgram kTwentyProgram{
    "Spring twenty-wave", kTwenty,
    {.form = EndForm::EachFrame, .markFrom = 7, .markTo = 8, .afterMark = AfterMark::FlushThenUpload,
     .offer = Offer::Hidden, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = {}}};

// 10 becomes 13, and the mark goes out without a save first. The closing remark shows while
// Persian texts are in use, else the wave text is empty.
constexpr WaveProgram kFiftyProgram{
    "Spring fifty-wave", kFifty,
    {.form = EndForm::EachFrame, .markFrom = 10, .markTo = 13, .afterMark = AfterMark::Upload,
     .offer = Offer::Hidden, .finalMusic = true, .bossMusicOff = true,
     .endText = {}, .persianEndText = "سوال اینجاست که چجوری این همه دشمن کشتی؟"}};

}  // namespace

const WaveProgram& springFiveWaves() { return kFiveProgram; }
const WaveProgram& springTenWaves() { return kTenProgram; }
const WaveProgram& springTwentyWaves() { return kTwentyProgram; }
const WaveProgram& springFiftyWaves() { return kFiftyProgram; }

}  // namespace game::waves
