// The two-player Spring one-floor programs. A group's bottles come where the level design puts
// them, between its enemies or after them.
#include "twoplayer/multi_off_programs.h"

#include "waves/fifty_waves.h"

#include <array>

namespace game::twoplayer {
namespace {

using namespace waves;
using enum Kind;
using enum Spot;

// Each row gives a wave's enemy kinds first, then its entries in the order the level design sets,
// each pairing a kind with a spot. A bottle is an entry too but stays out of the first list: wave
// 3 lists only Dog, yet its entries are a dog at R1 and then a bottle at B1. When you add an
// enemy, keep both lists in step. The array takes its length from the rows, but the label is fixed
// text and does not follow the position, so a wave put in the middle means relabelling the ones
// after it by hand.
constexpr auto kTen = std::to_array<Wave>({
    wave({Thin}, {{Thin, R1}}).withLabel("موج ۱"),
    wave({Fat}, {{Fat, R1}}).withLabel("موج ۲"),
    wave({Dog}, {{Dog, R1}, {Bottle, B1}}).withLabel("موج ۳"),
    wave({Fat, Thin}, {{Fat, L1}, {Thin, R1}}).withLabel("موج ۴"),
    wave({Thin, Dog}, {{Thin, R1}, {Dog, L2}}).withLabel("موج ۵"),
    wave({MuzziYellow}, {{MuzziYellow, R2}}).withLabel("موج ۶"),
    wave({MuzziHell}, {{MuzziHell, L1}}).withLabel("موج ۷"),
    wave({Dog, MuzziYellow}, {{Dog, R1}, {MuzziYellow, R2}}).withLabel("موج ۸"),
    wave({Fat, Dog, Thin}, {{Fat, L2}, {Dog, L1}, {Thin, L2}, {Bottle, B1}}).withLabel("موج ۹"),
    wave({BossA}, {{BossA, R1}, {Bottle, B1}, {Bottle, B2}}).withLabel("موج ۱۰").withMusic(Music::Boss),
});

// A wave that names no music leaves the current track playing, so each boss wave that has a
// successor needs the next row to bring the theme back: Boss at 8 and Theme at 9, Boss at 15 and
// Theme at 16. Wave 20 asks for Boss and is the last row, so nothing follows it. If a wave is put
// between 8 and 9, move the Theme call onto it, or it will play under the boss track. Entry order
// counts as well: wave 8 has one bottle before the boss and one after, while wave 20 has both
// after. Repeated entries, such as Dog at R2 in wave 18, are separate entries, not duplicates to
// merge.
constexpr auto kTwenty = std::to_array<Wave>({
    wave({Thin}, {{Thin, R1}}).withLabel("موج ۱"),
    wave({Fat}, {{Fat, R1}, {Fat, L1}}).withLabel("موج ۲"),
    wave({MuzziYellow}, {{MuzziYellow, R1}, {MuzziYellow, R2}}).withLabel("موج ۳"),
    wave({Dog}, {{Dog, L1, 2}, {Dog, R1}, {Bottle, B1}}).withLabel("موج ۴"),
    wave({Thin, Fat, MuzziGreen}, {{Thin, L1}, {MuzziGreen, R1}, {Fat, L2}}).withLabel("موج ۵"),
    wave({MuzziYellow, Thin}, {{MuzziYellow, L1}, {MuzziYellow, R1}, {Thin, L2}, {Bottle, B1}}).withLabel("موج ۶"),
    wave({Dog, MuzziYellow, Thin}, {{Thin, R1}, {Thin, L2}, {MuzziYellow, R2}, {Dog, L1}}).withLabel("موج ۷"),
    wave({BossA}, {{Bottle, B1}, {BossA, L2}, {Bottle, B2}}).withLabel("موج ۸").withMusic(Music::Boss),
    wave({Fat, Dog, Thin}, {{Fat, L2}, {Dog, L1}, {Thin, L1}}).withLabel("موج ۹").withMusic(Music::Theme),
    wave({Fat, Dog, Thin, MuzziHell},
         {{Fat, R1}, {Dog, L2}, {Thin, L1}, {MuzziHell, R2}, {Bottle, B2}})
        .withLabel("موج ۱۰"),
    wave({Fat, Thin, Dog}, {{Fat, L2}, {Fat, L1}, {Thin, L1}, {Thin, R1}, {Dog, L2}}).withLabel("۱۱ موج"),
    wave({Fat, Dog, Thin}, {{Fat, L2}, {Fat, L1}, {Dog, L1}, {Dog, R1}, {Thin, L1}}).withLabel("موج ۱۲"),
    wave({Dog, MuzziYellow, Fat}, {{Dog, L2}, {Fat, L2}, {MuzziYellow, L1}, {MuzziYellow, L2}}).withLabel("موج ۱۳"),
    wave({Fat, Dog, Thin, MuzziYellow},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziYellow, L2, 2}, {Bottle, B1}})
        .withLabel("موج ۱۴"),
    wave({BossA, Thin},
         {{BossA, L2}, {Thin, L1}, {Bottle, B1}, {Bottle, B2}})
        .withLabel("موج ۱۵").withMusic(Music::Boss),
    wave({Dog, MuzziHell}, {{Dog, L1}, {MuzziHell, L1}, {MuzziHell, R1}}).withLabel("موج ۱۶").withMusic(Music::Theme),
    wave({Dog, Fat, MuzziHell},
         {{Fat, L2}, {Dog, L2}, {Dog, R1}, {Dog, R2}, {MuzziHell, R2}, {Bottle, B2}})
        .withLabel("موج ۱۷"),
    wave({Thin, Dog}, {{Thin, L1}, {Thin, L2}, {Thin, R1}, {Dog, R2}, {Dog, L1}, {Dog, R2}}).withLabel("موج ۱۸"),
    wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, L1}, {MuzziYellow, L2}, {MuzziGreen, L2}, {Bottle, B1},
          {Bottle, B2}})
        .withLabel("موج ۱۹"),
    wave({BossA}, {{BossA, L2}, {Bottle, B1}, {Bottle, B2}}).withLabel("موج ۲۰").withMusic(Music::Boss),
});

// The boss music plays on from wave 41 to the end: no wave after it brings the theme back.
constexpr auto kFifty = std::to_array<Wave>({
    wave({MuzziHell}, {{MuzziHell, L2}}).withLabel(kFirstWaveNote),
    wave({Fat}, {{Fat, R1}}).withLabel("موج ۲"),
    wave({MuzziYellow}, {{MuzziYellow, R1}, {MuzziYellow, R2}}).withLabel("موج ۳"),
    wave({Dog, Thin}, {{Dog, L1}, {Dog, R1}, {Thin, R1}, {Bottle, B1}}).withLabel("موج ۴"),
    wave({Dog, MuzziGreen}, {{Dog, L1}, {MuzziGreen, R1}, {Dog, L1}}).withLabel("موج ۵"),
    wave({MuzziYellow, MuzziGreen, Thin},
         {{MuzziYellow, L1}, {MuzziGreen, L1}, {Thin, L2}, {Bottle, B1}})
        .withLabel("موج ۶"),
    wave({Dog, Thin}, {{Dog, R1}, {Dog, L2}, {Thin, R2}, {Dog, L1}}).withLabel("موج ۷"),
    wave({BossA}, {{BossA, L2}, {Bottle, B1}, {Bottle, B2}}).withLabel("موج ۸").withMusic(Music::Boss),
    wave({Fat, Dog, Thin}, {{Fat, R1}, {Dog, L1}, {Thin, L1}, {Dog, L2}}).withLabel("موج ۹").withMusic(Music::Theme),
    wave({Fat, Dog, MuzziHell}, {{Fat, R1}, {Dog, L2}, {Fat, L1}, {MuzziHell, R2}, {Bottle, B2}}).withLabel("موج ۱۰"),
    wave({Fat, Thin, Dog}, {{Fat, R2, 2}, {Thin, R1, 2}, {Dog, R1}}).withLabel("۱۱ موج"),
    wave({Fat, Dog, Thin}, {{Fat, L2}, {Fat, L1}, {Dog, L1}, {Dog, R1}, {Thin, L1}}).withLabel("موج ۱۲"),
    wave({Dog, MuzziYellow},
         {{Dog, L2}, {Dog, R1}, {Dog, L1}, {MuzziYellow, L1}, {MuzziYellow, L2}})
        .withLabel("موج ۱۳"),
    wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, R1}, {MuzziYellow, L2}, {Bottle, B1}})
        .withLabel("موج ۱۴"),
    wave({BossA, Fat}, {{BossA, L2}, {Fat, L1}, {Bottle, B1}, {Bottle, B2}}).withLabel("موج ۱۵").withMusic(Music::Boss),
    wave({Dog, MuzziHell}, {{Dog, L1}, {MuzziHell, L1}, {MuzziHell, R1}}).withLabel("موج ۱۶").withMusic(Music::Theme),
    wave({Dog, Fat, MuzziHell},
         {{Fat, L2}, {Dog, L2}, {Dog, R1}, {Dog, L2}, {MuzziHell, R2}, {Bottle, B2}})
        .withLabel("موج ۱۷"),
    wave({Thin, Dog, Fat}, {{Thin, L1}, {Fat, L2}, {Thin, R1}, {Dog, R2}, {Dog, L1}, {Fat, R2}}).withLabel("موج ۱۸"),
    wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, L1}, {MuzziYellow, L2}, {MuzziGreen, L2}, {Bottle, B1},
          {Bottle, B2}})
        .withLabel("موج ۱۹"),
    wave({BossA}, {{BossA, L2}, {Bottle, B1}, {Bottle, B2}}).withLabel("موج ۲۰").withMusic(Music::Boss),
    wave({Thin},
         {{Thin, R1}, {Thin, R2}, {Thin, L1}, {Thin, L2}, {Bottle, B2}})
        .withLabel("موج ۲۱").withMusic(Music::Theme),
    wave({Dog, MuzziGreen}, {{Dog, L1}, {MuzziGreen, R1}, {Dog, L1}}).withLabel("موج ۲۲"),
    wave({MuzziYellow, MuzziGreen, Thin},
         {{MuzziYellow, L1}, {MuzziGreen, L1}, {Thin, L2}, {Bottle, B1}})
        .withLabel("موج ۲۳"),
    wave({Dog, Thin}, {{Dog, R1}, {Dog, L2}, {Thin, R2}, {Dog, L1}}).withLabel("موج ۲۴"),
    wave({Fat}, {{Fat, L2, 3}, {Bottle, B2}}).withLabel("موج ۲۵"),
    wave({Fat, Dog, Thin}, {{Fat, R1}, {Dog, L1}, {Thin, L1}, {Dog, L2}}).withLabel("موج ۲۶"),
    wave({Fat, Dog, MuzziHell}, {{Fat, R1}, {Dog, L2}, {Fat, L1}, {MuzziHell, R2}, {Bottle, B2}}).withLabel("موج ۲۷"),
    wave({Fat, Thin, Dog}, {{Fat, R2, 2}, {Thin, R1, 2}, {Dog, R1}}).withLabel("۲۸ موج"),
    wave({Fat, Dog, Thin}, {{Fat, L2}, {Fat, L1}, {Dog, L1}, {Dog, R1}, {Thin, L1}}).withLabel("موج ۲۹"),
    wave({Dog, MuzziYellow},
         {{Dog, L2}, {Dog, R1}, {Dog, L1}, {MuzziYellow, L1}, {MuzziYellow, L2}})
        .withLabel("موج ۳۰"),
    wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, R1}, {MuzziYellow, L2}, {Bottle, B1}})
        .withLabel("موج ۳۱"),
    wave({BossA, Dog},
         {{BossA, R1}, {Dog, L1}, {Dog, R1}, {Bottle, B1}, {Bottle, B2}})
        .withLabel("موج ۳۲").withMusic(Music::Boss),
    wave({Dog, MuzziHell}, {{Dog, L1}, {MuzziHell, L1}, {MuzziHell, R1}}).withLabel("موج ۳۳").withMusic(Music::Theme),
    wave({Dog, Fat, MuzziHell}, {{Fat, L2}, {Dog, L2}, {Dog, R1}, {Dog, L2}, {MuzziHell, R2}}).withLabel("موج ۳۴"),
    wave({Thin, Dog, Fat}, {{Thin, L1}, {Fat, L2}, {Thin, R1}, {Dog, R2}, {Dog, L1}, {Fat, R2}}).withLabel("موج ۳۵"),
    wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, L1}, {MuzziYellow, L2}, {MuzziGreen, L2}, {MuzziGreen, R2}})
        .withLabel("موج ۳۶"),
    wave({Dog, MuzziHell}, {{Dog, L1}, {MuzziHell, L1}, {MuzziHell, R1}, {Dog, L2}}).withLabel(kWave37Remark),
    wave({Dog, Fat, MuzziHell}, {{Fat, L2}, {Dog, L2}, {Dog, R1}, {Dog, L2}, {MuzziHell, R2, 2}}).withLabel("موج ۳۸"),
    wave({Thin, Dog, Fat}, {{Thin, L1}, {Fat, L2}, {Thin, R1}, {Dog, R2}, {Dog, L1}, {Fat, R2}}).withLabel("موج ۳۹"),
    wave({Fat, Dog, Thin, MuzziHell, MuzziYellow, MuzziGreen},
         {{Fat, L2}, {Dog, R1}, {Thin, L1}, {MuzziHell, L1}, {MuzziYellow, L2}, {MuzziGreen, L2, 2}})
        .withLabel("موج ۴۰"),
    wave({BossA, MuzziHell}, {{BossA, L2}, {MuzziHell, L1}, {Bottle, B1}}).withLabel("موج ۴۱").withMusic(Music::Boss),
    wave({Thin, Fat}, {{Thin, R1}, {Thin, R2}, {Thin, L1}, {Fat, L2, 3}, {Bottle, B2}}).withLabel("موج ۴۲"),
    wave({Dog, MuzziGreen}, {{Dog, L1}, {MuzziGreen, R1}, {Dog, L1}}).withLabel("موج ۴۳"),
    wave({MuzziYellow, MuzziGreen, Thin},
         {{MuzziYellow, L1, 3}, {MuzziGreen, L1, 3}, {Thin, L2, 2}, {MuzziGreen, L1}})
        .withLabel("موج ۴۴"),
    wave({Dog, Thin},
         {{Thin, R2}, {Thin, R1}, {Thin, L2}, {Thin, R2}, {Dog, L1}, {Dog, R1}, {Dog, L2}})
        .withLabel("موج ۴۵"),
    wave({Fat}, {{Fat, L2, 3}}).withLabel("موج ۴۶").withMusic(Music::Boss),
    wave({MuzziHell, MuzziYellow, Thin},
         {{MuzziHell, R1}, {MuzziHell, L1, 2}, {MuzziYellow, L2}, {MuzziYellow, L1, 2}, {Thin, L2, 3}})
        .withLabel("موج ۴۷"),
    wave({Fat, Dog, MuzziHell},
         {{Fat, R1}, {Dog, L2}, {Fat, L1}, {MuzziHell, R2}, {MuzziHell, L2}, {Bottle, B2}})
        .withLabel("موج ۴۸"),
    wave({Fat, Thin, Dog}, {{Dog, R2}, {Fat, R2, 2}, {Thin, R2}, {Thin, R1}, {Dog, R1}, {Fat, R2}}).withLabel("۴۹ موج"),
    wave({Fat, Dog, Thin, BossA},
         {{Fat, L2}, {Fat, L1}, {Dog, R2}, {Dog, R1}, {Thin, L1}, {BossA, R2}, {Bottle, B1}})
        .withLabel("موج ۵۰").withMusic(Music::Boss),
});

// The single-player progress mark moves on; the twenty- and fifty-wave levels upload it. The
// offer is hidden; the levels keep no points.
constexpr WaveProgram kTenProgram{
    "two-player Spring ten-wave", kTen,
    {.form = EndForm::EachFrame, .markFrom = 1, .markTo = 2, .afterMark = AfterMark::Nothing,
     .offer = Offer::Hidden, .closing = Closing::StopAndShow, .finalMusic = false, .bossMusicOff = false,
     .endText = {}, .persianEndText = {}},
    BossSource::Pool};

// This level moves the progress mark from 4 to 5 and then uploads it, where the ten-wave level
// goes from 1 to 2 with no upload and the fifty-wave one from 8 to 10. Keep the three pairs
// distinct, since they are what tells the levels apart in that progress. The boss source has to
// stay Pool: waves 8, 15 and 20 each contain BossA, and the director's bossPrefab() returns a
// default-made prefab that its class never fills in, so there is no template to take a boss from.
// The named fields must keep the order in which their struct declares them, or this will not
// compile.
constexpr WaveProgram kTwentyProgram{
    "two-player Spring twenty-wave", kTwenty,
    {.form = EndForm::EachFrame, .markFrom = 4, .markTo = 5, .afterMark = AfterMark::Upload,
     .offer = Offer::Hidden, .closing = Closing::StopAndShow, .finalMusic = false, .bossMusicOff = false,
     .endText = {}, .persianEndText = {}},
    BossSource::Pool};

// No countdown after wave 50: the win comes in its first cleared frame and holds in every later
// one. 8 becomes 10.
constexpr WaveProgram kFiftyProgram{
    "two-player Spring fifty-wave", kFifty,
    {.form = EndForm::NoCountdown, .markFrom = 8, .markTo = 10, .afterMark = AfterMark::Upload,
     .offer = Offer::Hidden, .closing = Closing::StopAndShow, .finalMusic = false, .bossMusicOff = false,
     .endText = kFiftyEndRemark, .persianEndText = {}},
    BossSource::Pool};

}  // namespace

// Returns a reference because the director's plan takes the address of the result and keeps that
// pointer; returned by value, the call would be a temporary and its address could not be taken.
// The program is a namespace-scope constant, so the reference holds for the whole run, and it is
// built at compile time, so a director constructed during static start-up still finds it complete.
// In the plan it is the second entry, because the first, for five waves, is null. This is also the
// program that runs when no level has been chosen.
const WaveProgram& multiOffTenWaves() { return kTenProgram; }
// The third entry of the director's plan. The plan and the list of probe names are matched by
// position, both running five, ten, twenty, fifty, so this program lines up with the name
// "twentyWaveLevel". Swapping two entries in just one of those lists would still compile, but the
// name reported would then belong to another level. The constant itself is private to this source
// file, which leaves this function as the way for other code to reach it.
const WaveProgram& multiOffTwentyWaves() { return kTwentyProgram; }
// The fourth and last entry of the plan. The director's fiftyWaveLevel flag is a reference to the
// shared field infinityWaves, so look for that name when tracing how this level gets switched on.
// Its waves use the flags waveStage(1) to waveStage(50), which is the full range that accessor is
// documented for; a longer table would need that range checked first. Two of its texts, the note
// shown on wave 1 and the closing remark, are in this file's header and not in the table, so
// change them there.
const WaveProgram& multiOffFiftyWaves() { return kFiftyProgram; }

}  // namespace game::twoplayer
