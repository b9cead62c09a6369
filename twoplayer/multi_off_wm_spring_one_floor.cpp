#include "twoplayer/multi_off_wm_spring_one_floor.h"

#include "twoplayer/multi_off_programs.h"

namespace game {
namespace {

using waves::PointsReset;

// No five-wave level with two players; no level keeps points.
waves::DirectorPlan multiOffPlan() {
    return {{{nullptr, PointsReset::Never},
             {&twoplayer::multiOffTenWaves(), PointsReset::Never},
             {&twoplayer::multiOffTwentyWaves(), PointsReset::Never},
             {&twoplayer::multiOffFiftyWaves(), PointsReset::Never}}};
}

// What a probe of the director calls its progress; it has no five-wave level and no wave number.
constexpr waves::ProgressNames kMultiOffNames{
    {nullptr, "tenWaveLevel", "twentyWaveLevel", "fiftyWaveLevel"}, "waveStage", "waveTimer", "enemiesLeft",
    nullptr};

}  // namespace

MultiOffWMSpringOneFloor::MultiOffWMSpringOneFloor()
    : WaveDirector(levels::World::Spring, multiOffPlan(), kMultiOffNames, levels::Mode::MultiOff) {}

void MultiOffWMSpringOneFloor::onStart() {
    armFirstWave();
    startRoutine(ChooseLevel());
}

}  // namespace game
