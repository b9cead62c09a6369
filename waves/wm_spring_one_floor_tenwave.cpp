#include "waves/wm_spring_one_floor_tenwave.h"

#include "waves/programs.h"

namespace game {
namespace {

using waves::PointsReset;

// While the hero is dead the five- and ten-wave levels' points are zeroed before their program,
// the twenty-wave level's after it, and the fifty-wave level's never.
waves::DirectorPlan springPlan() {
    return {{{&waves::springFiveWaves(), PointsReset::BeforeProgram},
             {&waves::springTenWaves(), PointsReset::BeforeProgram},
             {&waves::springTwentyWaves(), PointsReset::AfterProgram},
             {&waves::springFiftyWaves(), PointsReset::Never}}};
}

// What a probe of the director calls its progress.
constexpr waves::ProgressNames kSpringNames{
    {"fiveWaveLevel", "tenWaveLevel", "twentyWaveLevel", "fiftyWaveLevel"},
    "waveStage", "waveTimer", "enemiesLeft", "waveNumber"};

}  // namespace

WMSpringOneFloorTenwave::WMSpringOneFloorTenwave()
    : WaveDirector(levels::World::Spring, springPlan(), kSpringNames) {}

void WMSpringOneFloorTenwave::onStart() {
    armFirstWave();
    startRoutine(ChooseLevel());
}

}  // namespace game
