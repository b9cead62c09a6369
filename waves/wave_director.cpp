/*
 * Drives one level of a world from the level choice to the win display. armFirstWave readies step
 * one, but no program runs until chooseLevel has raised a length flag; from then on onUpdate runs
 * the flagged program each frame through runWaveProgram, which works on this director's own
 * fields.
 */
#include "waves/wave_director.h"

#include "engine/platform/settings.h"
#include "services/sound_setting.h"
#include "waves/director_calls.h"
#include "waves/wave_step.h"

#include <nlohmann/json.hpp>

#include <cassert>

namespace game::waves {

using levels::Length;

void WaveDirector::armFirstWave() {
    spawnPending = true;
    countdown = kHandoverSeconds;
    waveStep1 = true;
}

const levels::Level& WaveDirector::levelOf(Length length) const {
    const levels::Level* level = levels::find(world_, levels::Floors::One, mode_, length);
    assert(level);  // every world has its one-floor levels of every length in every mode
    return *level;
}

engine::Routine WaveDirector::chooseLevel() {
    selectedLevel = engine::Settings::getString("SelectedLevel", "");
    while (!heroPicked()) co_await engine::nextFrame();
    // Stays true until the first length that has a program, and only that length accepts an empty
    // identifier. For a director with no five-wave program, an empty choice thus means the
    // ten-wave level, if it has one.
    bool shortest = true;
    for (Length length : levels::kLengths) {
        if (!plan(length).program) continue;
        const levels::Level& level = levelOf(length);
        const bool chosen = selectedLevel == level.id || (shortest && selectedLevel.empty());
        shortest = false;
        if (!chosen) continue;
        lengthFlag(length) = true;
        engine::setText(currentlevelwavestxt, level.waveCountText());
        waveCounter = 0;
    }
    co_await engine::nextFrame();
}

void WaveDirector::runLength(Length length) {
    if (const WaveProgram* program = plan(length).program) runWaveProgram(*this, *program, levelOf(length));
}

void WaveDirector::onUpdate() {
    // Clamped before the program runs, so the wave step does not start a frame with a negative
    // countdown.
    if (countdown < 0) countdown = 0;
    for (Length length : levels::kLengths) {
        if (!lengthFlag(length)) continue;
        const PointsReset reset = plan(length).reset;
        const std::string key(levelOf(length).pointsKey);
        // Zeroed here, the key can still be written by the program in the same frame; zeroed after
        // the program, 0 is the frame's last word.
        if (reset == PointsReset::BeforeProgram && heroDead()) engine::Settings::setInt(key, 0);
        runLength(length);
        if (reset == PointsReset::AfterProgram && heroDead()) engine::Settings::setInt(key, 0);
    }
    // A two-player director never looks at the heroes: only sound off silences its music.
    const bool heroOut = mode_ == levels::Mode::Single && heroPicked() && heroDead();
    // Comes after the programs, so it also silences music that a wave switched on in this frame.
    if (heroOut || !services::soundOn()) {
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
        // Stops time again each round, because the waits above could finish only after the time
        // scale had been set back.
        engine::Time::setTimeScale(0.0f);
        co_await engine::waitSeconds(0.5f);
    }
}

void WaveDirector::describe(nlohmann::json& probe) const {
    for (Length length : levels::kLengths)
        if (const char* name = names_.lengths[static_cast<int>(length)]) probe[name] = lengthFlag(length);
    probe[names_.step] = activeStep();
    probe["spawnPending"] = spawnPending;
    probe[names_.countdown] = countdown;
    probe[names_.remaining] = remainingCount;
    if (names_.counter) probe[names_.counter] = waveCounter;
    probe["selectedLevel"] = selectedLevel;
}

}  // namespace game::waves
