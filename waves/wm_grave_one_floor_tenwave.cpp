#include "waves/wm_grave_one_floor_tenwave.h"

#include "actors/level/object_pooler.h"
#include "waves/director_model.h"
#include "waves/programs.h"
#include "waves/wave_step.h"

namespace game {
namespace {

constexpr waves::WorldLevels kLevels{{
    {"GraveOnefloorFiveWavesSingle", "5", "emtzlevelTwosingle", true},
    {"GraveOnefloorTenWavesSingle", "10", "emtzlevelFivesingle", false},
    {"GraveOnefloorTwentyWavesSingle", "20", "emtzlevelEightsingle", false},
    {"GraveOnefloorInfinityWavesSingle", "50", "", false},
}};

}  // namespace

WMGraveOneFloorTenwave* WMGraveOneFloorTenwave::Instance() {
    if (!instance_)
        if (engine::Scene* scene = engine::SceneManager::active())
            instance_ = scene->findFirst<WMGraveOneFloorTenwave>();
    return instance_.get();
}

void WMGraveOneFloorTenwave::onStart() {
    waves::armFirstWave(*this);
    startRoutine(BatClouds());
    startRoutine(ChooseLevel());
}

void WMGraveOneFloorTenwave::onUpdate() { waves::directorFrame(*this, kLevels); }

void WMGraveOneFloorTenwave::RunFiveWaves() { waves::runWaveProgram(*this, waves::graveFiveWaves()); }
void WMGraveOneFloorTenwave::RunTenWaves() { waves::runWaveProgram(*this, waves::graveTenWaves()); }
// The twenty- and fifty-wave programs have no tables yet: those levels spawn nothing.
void WMGraveOneFloorTenwave::RunTwentyWaves() {}
void WMGraveOneFloorTenwave::RunInfinityWaves() {}

engine::Routine WMGraveOneFloorTenwave::ChooseLevel() { return waves::chooseLevel(*this, kLevels); }
engine::Routine WMGraveOneFloorTenwave::WinSequence() { return waves::winSequence(allskyrocket, YouWin); }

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

void WMGraveOneFloorTenwave::describe(nlohmann::json& probe) const { waves::describeDirector(*this, probe); }

}  // namespace game
