#include "waves/wm_grave_one_floor_tenwave.h"

#include "actors/level/object_pooler.h"
#include "waves/programs.h"

namespace game {
namespace {

using waves::PointsReset;

// The programs by length. While the hero is dead the five-wave level's points are zeroed
// before its program, the ten- and twenty-wave levels' after it, and the fifty-wave level's never.
waves::DirectorPlan gravePlan() {
    return {{{&waves::graveFiveWaves(), PointsReset::BeforeProgram},
             {&waves::graveTenWaves(), PointsReset::AfterProgram},
             {&waves::graveTwentyWaves(), PointsReset::AfterProgram},
             {&waves::graveInfinityWaves(), PointsReset::Never}}};
}

}  // namespace

WMGraveOneFloorTenwave::WMGraveOneFloorTenwave() : WaveDirector(levels::World::Grave, gravePlan()) {}

void WMGraveOneFloorTenwave::onStart() {
    armFirstWave();
    startRoutine(BatClouds());
    startRoutine(ChooseLevel());
}

engine::Routine WMGraveOneFloorTenwave::BatClouds() {
    co_await engine::waitSeconds(3.0f);
    for (;;) {
        releaseBatCloud(batpos1);
        co_await engine::waitSeconds(10.0f);
        releaseBatCloud(batpos2);
        co_await engine::waitSeconds(15.0f);
        releaseBatCloud(batpos3);
        co_await engine::waitSeconds(18.0f);
        releaseBatCloud(batpos1);
        co_await engine::waitSeconds(5.0f);
    }
}

void WMGraveOneFloorTenwave::releaseBatCloud(const engine::Handle<engine::GameObject>& at) {
    ObjectPooler* pool = ObjectPooler::SharedInstance();
    engine::GameObject* cloud = pool ? pool->GetPooledObject("BatCloudFx") : nullptr;
    if (!cloud || !at) return;
    cloud->transform().setPosition(at->transform().position());
    cloud->setActive(true);
}

}  // namespace game
