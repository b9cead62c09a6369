#include "waves/wm_winter_one_floor_tenwaves.h"

#include "waves/director_model.h"
#include "waves/programs.h"
#include "waves/wave_step.h"

namespace game {
namespace {

// The fifty-wave level zeroes no key while the hero is dead: the twenty-wave level's key holds
// that level's own stored points.
constexpr waves::WorldLevels kLevels{{
    {"WinterOnefloorFiveWavesSingle", "5", "emtzlevelThreesingle", true},
    {"WinterOnefloorTenWavesSingle", "10", "emtzlevelSixsingle", false},
    {"WinterOnefloorTwentyWavesSingle", "20", "emtzlevelNinesingle", false},
    {"WinterOnefloorInfinityWavesSingle", "50", "", false},
}};

}  // namespace

void WMWinterOneFloorTenwaves::onStart() {
    waves::armFirstWave(*this);
    startRoutine(ChooseLevel());
}

void WMWinterOneFloorTenwaves::onUpdate() { waves::directorFrame(*this, kLevels); }

void WMWinterOneFloorTenwaves::RunFiveWaves() { waves::runWaveProgram(*this, waves::winterFiveWaves()); }
void WMWinterOneFloorTenwaves::RunTenWaves() { waves::runWaveProgram(*this, waves::winterTenWaves()); }
// The twenty- and fifty-wave programs have no tables yet: those levels spawn nothing.
void WMWinterOneFloorTenwaves::RunTwentyWaves() {}
void WMWinterOneFloorTenwaves::RunInfinityWaves() {}

engine::Routine WMWinterOneFloorTenwaves::ChooseLevel() { return waves::chooseLevel(*this, kLevels); }
engine::Routine WMWinterOneFloorTenwaves::WinSequence() { return waves::winSequence(allskyrocket, YouWin); }

void WMWinterOneFloorTenwaves::describe(nlohmann::json& probe) const { waves::describeDirector(*this, probe); }

}  // namespace game
