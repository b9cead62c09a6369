#pragma once
// The fields every wave director shares, under the names the Grave and Winter directors give
// them: the progress flags, the scene's spawn points, texts, music and level-end objects, and
// the counters of the running wave. The wave step reads and writes only these.

#include "engine/core/engine.h"
#include "engine/ui/text.h"
#include "waves/wave_flags.h"

#include <string>

namespace game::waves {

struct DirectorFields : WaveFlags {
    // --- set by the scene; the director never changes these references ---
    engine::Handle<engine::GameObject> spawnPosRightOne, SpawnPosRightTwo, spawnPosLeftOne, SpawnPosLeftTwo;
    engine::Handle<engine::GameObject> bottlespawnPosOne, bottlespawnPosTwo;
    engine::Handle<engine::GameObject> YouWin, admobObj, bossSt, themeSt, clapping, allskyrocket, finalmusic;
    engine::Handle<engine::Text> WaveText, currentlevelwavestxt;

    // --- own state ---
    engine::Handle<engine::GameObject> lastBottle, lastEnemy;  // taken from the pool last
    float countdown = 0.0f;  // seconds before the next wave once the running one is cleared
    int remainingCount = 0;  // active objects with the running wave's counted tags
    int spawnRepeat = 0;     // how many times the running wave spawns its group
    int waveCounter = 0;     // the number the wave text shows
    std::string selectedLevel;
};

}  // namespace game::waves
