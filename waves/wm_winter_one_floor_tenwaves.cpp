#include "waves/wm_winter_one_floor_tenwaves.h"

#include "waves/programs.h"

namespace game {
namespace {

using waves::PointsReset;

// The programs by length. While the hero is dead the five-wave level's points are zeroed
// before its program, the ten- and twenty-wave levels' after it. The fifty-wave level zeroes none: the twenty-wave level's
// key, which it would otherwise zero, holds that level's own stored points.
waves::DirectorPlan winterPlan() {
    return {{{&waves::winterFiveWaves(), PointsReset::BeforeProgram},
             {&waves::winterTenWaves(), PointsReset::AfterProgram},
             {&waves::winterTwentyWaves(), PointsReset::AfterProgram},
             {&waves::winterInfinityWaves(), PointsReset::Never}}};
}

}  // namespace

WMWinterOneFloorTenwaves::WMWinterOneFloorTenwaves() : WaveDirector(levels::World::Winter, winterPlan()) {}

void WMWinterOneFloorTenwaves::onStart() {
    armFirstWave();
    startRoutine(ChooseLevel());
}

}  // namespace game
