#pragma once
// The Winter world's one-floor director: once a hero is picked it runs the chosen level's waves
// frame by frame, from the first spawn to the win display.

#include "engine/core/engine.h"
#include "waves/wave_flags.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class Text;
}

namespace game {

class WMWinterOneFloorTenwaves : public engine::Component, public waves::WaveFlags {
public:
    // --- set by the scene ---
    engine::Handle<engine::GameObject> spawnPosRightOne, spawnPosLeftOne, SpawnPosRightTwo, SpawnPosLeftTwo;
    engine::Handle<engine::GameObject> bottlespawnPosOne, bottlespawnPosTwo;
    engine::Handle<engine::GameObject> lastBottle, lastEnemy;
    engine::Prefab bossCpref;
    engine::Handle<engine::GameObject> finalmusic, admobObj, themeSt, bossSt, clapping, allskyrocket, YouWin;
    engine::Handle<engine::Text> WaveText, currentlevelwavestxt;

    // --- own state ---
    float countdown = 0.0f;
    int waveCounter = 0;
    int remainingCount = 0;
    int spawnRepeat = 0;
    std::string selectedLevel;

    // One frame of the program of that length.
    void RunFiveWaves();
    void RunTenWaves();
    void RunTwentyWaves();
    void RunInfinityWaves();

    engine::Routine ChooseLevel();
    engine::Routine WinSequence();
    engine::Routine Celebrate() { return WinSequence(); }

    const engine::Prefab& bossPrefab() const { return bossCpref; }

    void onStart() override;
    void onUpdate() override;
    void describe(nlohmann::json& probe) const override;
};

}  // namespace game
