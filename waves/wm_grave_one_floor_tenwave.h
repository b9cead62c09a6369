#pragma once
// The Grave world's one-floor director: once a hero is picked it runs the chosen level's waves
// frame by frame, from the first spawn to the win display; its bat clouds pass over the level
// on their own timetable from the start.

#include "engine/core/engine.h"
#include "waves/wave_flags.h"

#include <nlohmann/json_fwd.hpp>

#include <string>

namespace engine {
class Text;
}

namespace game {

class WMGraveOneFloorTenwave : public engine::Component, public waves::WaveFlags {
public:
    // --- set by the scene ---
    engine::Handle<engine::GameObject> spawnPosRightOne, SpawnPosRightTwo, spawnPosLeftOne, SpawnPosLeftTwo;
    engine::Handle<engine::GameObject> bottlespawnPosOne, bottlespawnPosTwo;
    engine::Handle<engine::GameObject> batpos1, batpos2, batpos3;
    engine::Handle<engine::GameObject> lastBottle, lastEnemy;
    engine::Prefab bossBpref;
    engine::Handle<engine::GameObject> YouWin, admobObj, bossSt, themeSt, clapping, allskyrocket, finalmusic;
    engine::Handle<engine::Text> WaveText, currentlevelwavestxt;

    // --- own state ---
    float countdown = 0.0f;
    int remainingCount = 0;
    int spawnRepeat = 0;
    int waveCounter = 0;
    std::string selectedLevel;

    // The scene's Grave director: the first active one, looked up again once it is destroyed.
    static WMGraveOneFloorTenwave* Instance();

    // One frame of the program of that length.
    void RunFiveWaves();
    void RunTenWaves();
    void RunTwentyWaves();
    void RunInfinityWaves();

    engine::Routine ChooseLevel();
    engine::Routine BatClouds();
    engine::Routine WinSequence();
    engine::Routine Celebrate() { return WinSequence(); }

    const engine::Prefab& bossPrefab() const { return bossBpref; }

    void onStart() override;
    void onUpdate() override;
    void describe(nlohmann::json& probe) const override;

private:
    void releaseBatCloud(const engine::Handle<engine::GameObject>& at);
    static inline engine::Handle<WMGraveOneFloorTenwave> instance_;
};

}  // namespace game
