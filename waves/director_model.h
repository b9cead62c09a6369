#pragma once
// What the Grave and Winter directors share beyond the wave step: the level choice, the
// per-frame step around the programs, and the win routine. Each director gives its world's
// table and its own fields (see wave_step.h for the fields the templates read).

#include "engine/core/engine.h"
#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "waves/director_calls.h"
#include "waves/wave_flags.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>
#include <string_view>

namespace game::waves {

// One level length of a world, in the order five, ten, twenty, infinity.
struct LevelLength {
    std::string_view level;       // the one-floor single-player identifier
    std::string_view waveCount;   // the text of currentlevelwavestxt
    std::string_view zeroedKey;   // the points key zeroed while the hero is dead; "" for none
    bool zeroedBeforeProgram;     // else after it
};
using WorldLevels = std::array<LevelLength, 4>;

// Switches a scene object, when the scene gave one.
inline void show(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

inline void setText(const engine::Handle<engine::Text>& text, std::string_view value) {
    if (text) text->setText(std::string(value));
}

inline bool& lengthFlag(WaveFlags& flags, int length) {
    switch (length) {
        case 0: return flags.fiveWaves;
        case 1: return flags.tenWaves;
        case 2: return flags.twentyWaves;
        default: return flags.infinityWaves;
    }
}

// Coming into play: the first wave is armed and waits for the level choice.
template <class D>
void armFirstWave(D& d) {
    d.spawnPending = true;
    d.countdown = 2.0f;
    d.waveStep1 = true;
}

// Reads the chosen level at once, waits for the hero pick, then sets the level's length once.
// An identifier of another world or mode sets nothing; an empty one is the five-wave level.
template <class D>
engine::Routine chooseLevel(D& d, const WorldLevels& levels) {
    d.selectedLevel = engine::Settings::getString("SelectedLevel", "");
    while (!heroPicked()) co_await engine::nextFrame();
    for (int i = 0; i < 4; ++i) {
        const LevelLength& length = levels[i];
        if (d.selectedLevel != length.level && !(i == 0 && d.selectedLevel.empty())) continue;
        lengthFlag(d, i) = true;
        setText(d.currentlevelwavestxt, length.waveCount);
        d.waveCounter = 0;
    }
    co_await engine::nextFrame();
}

template <class D>
void runLength(D& d, int length) {
    switch (length) {
        case 0: d.RunFiveWaves(); break;
        case 1: d.RunTenWaves(); break;
        case 2: d.RunTwentyWaves(); break;
        default: d.RunInfinityWaves(); break;
    }
}

// The per-frame step: the chosen program, the points key zeroed while the hero is dead, and the
// music silenced while the hero is dead or sound is off.
template <class D>
void directorFrame(D& d, const WorldLevels& levels) {
    if (d.countdown < 0) d.countdown = 0;
    for (int i = 0; i < 4; ++i) {
        if (!lengthFlag(d, i)) continue;
        const LevelLength& length = levels[i];
        const std::string key(length.zeroedKey);
        if (!key.empty() && length.zeroedBeforeProgram && heroDead()) engine::Settings::setInt(key, 0);
        runLength(d, i);
        if (!key.empty() && !length.zeroedBeforeProgram && heroDead()) engine::Settings::setInt(key, 0);
    }
    if ((heroPicked() && heroDead()) || engine::Settings::getString("sound", "") == "off") {
        show(d.bossSt, false);
        show(d.themeSt, false);
    }
}

// The win display: time stops, the fireworks flash three times, the win panel shows, and the
// flashing goes on. Its waits run in game time, so it moves on only while the pause button's
// component sets the time scale back to 1 in every frame the game is not paused.
engine::Routine winSequence(engine::Handle<engine::GameObject> allskyrocket,
                            engine::Handle<engine::GameObject> YouWin);

// The director's state for probes.
template <class D>
void describeDirector(const D& d, nlohmann::json& probe) {
    probe["fiveWaves"] = d.fiveWaves;
    probe["tenWaves"] = d.tenWaves;
    probe["twentyWaves"] = d.twentyWaves;
    probe["infinityWaves"] = d.infinityWaves;
    probe["waveStep"] = d.activeStep();
    probe["spawnPending"] = d.spawnPending;
    probe["countdown"] = d.countdown;
    probe["remainingCount"] = d.remainingCount;
    probe["waveCounter"] = d.waveCounter;
    probe["selectedLevel"] = d.selectedLevel;
}

}  // namespace game::waves
