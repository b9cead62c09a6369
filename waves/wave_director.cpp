#include "waves/wave_director.h"

#include "engine/platform/settings.h"
#include "services/sound_setting.h"
#include "waves/director_calls.h"
#include "waves/wave_step.h"

#include <nlohmann/json.hpp>

namespace game::waves {

using levels::Length;

void WaveDirector::armFirstWave() {
    spawnPending = true;
    countdown = kHandoverSeconds;
    waveStep1 = true;
}

engine::Routine WaveDirector::chooseLevel() {
    selectedLevel = engine::Settings::getString("SelectedLevel", "");
    while (!heroPicked()) co_await engine::nextFrame();
    for (Length length : levels::kLengths) {
        const levels::Level& level = levels::oneFloorSingle(world_, length);
        if (selectedLevel != level.id && !(length == Length::Five && selectedLevel.empty())) continue;
        lengthFlag(length) = true;
        engine::setText(currentlevelwavestxt, level.waveCountText());
        waveCounter = 0;
    }
    co_await engine::nextFrame();
}

void WaveDirector::runLength(Length length) {
    if (const WaveProgram* program = plan(length).program)
        runWaveProgram(*this, *program, levels::oneFloorSingle(world_, length));
}

void WaveDirector::onUpdate() {
    if (countdown < 0) countdown = 0;
    for (Length length : levels::kLengths) {
        if (!lengthFlag(length)) continue;
        const PointsReset reset = plan(length).reset;
        const std::string key(levels::oneFloorSingle(world_, length).pointsKey);
        if (reset == PointsReset::BeforeProgram && heroDead()) engine::Settings::setInt(key, 0);
        runLength(length);
        if (reset == PointsReset::AfterProgram && heroDead()) engine::Settings::setInt(key, 0);
    }
    if ((heroPicked() && heroDead()) || !services::soundOn()) {
        engine::show(bossSt, false);
        engine::show(themeSt, false);
    }
}

engine::Routine WaveDirector::winSequence() {
    engine::Time::setTimeScale(0.0f);
    co_await engine::waitSeconds(0.5f);
    for (;;) {
        for (int flash = 0; flash < 3; ++flash) {
            engine::show(allskyrocket, true);
            co_await engine::waitSeconds(0.5f);
            engine::show(allskyrocket, false);
            co_await engine::waitSeconds(0.5f);
        }
        engine::show(YouWin, true);
        engine::Time::setTimeScale(0.0f);
        co_await engine::waitSeconds(0.5f);
    }
}

void WaveDirector::describe(nlohmann::json& probe) const {
    for (Length length : levels::kLengths) probe[names_.lengths[static_cast<int>(length)]] = lengthFlag(length);
    probe[names_.step] = activeStep();
    probe["spawnPending"] = spawnPending;
    probe[names_.countdown] = countdown;
    probe[names_.remaining] = remainingCount;
    probe[names_.counter] = waveCounter;
    probe["selectedLevel"] = selectedLevel;
}

}  // namespace game::waves
