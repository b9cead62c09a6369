#pragma once
// The Spring world's one-floor director: once a hero is picked it runs the chosen level's waves
// frame by frame, from the first spawn to the win display (no level chosen: five waves). Boss
// steps copy Boss A. Its own names for the shared fields refer to them.

#include "waves/wave_director.h"

namespace game {

class WMSpringOneFloorTenwave : public waves::WaveDirector {
public:
    using LevelChoiceRoutine = engine::Routine;
    using CelebrationRoutine = engine::Routine;

    // --- set by the scene ---
    engine::Prefab bossApref;

    // --- the shared fields under this director's names ---
    bool& fiveWaveLevel = fiveWaves;
    bool& tenWaveLevel = tenWaves;
    bool& twentyWaveLevel = twentyWaves;
    bool& fiftyWaveLevel = infinityWaves;
    float& waveTimer = countdown;
    int& enemiesLeft = remainingCount;
    int& waveNumber = waveCounter;
    // The flag of wave step k, 1 to 50.
    bool& waveStage(int k) { return waveStep(k); }

    WMSpringOneFloorTenwave();

    // The scene's Spring director: the first active one, looked up again once it is destroyed.
    static WMSpringOneFloorTenwave* Instance() { return instance_.get(); }

    // One frame of the level of that length.
    void StepFiveWaveLevel() { runLength(levels::Length::Five); }
    void StepTenWaveLevel() { runLength(levels::Length::Ten); }
    void StepTwentyWaveLevel() { runLength(levels::Length::Twenty); }
    void StepFiftyWaveLevel() { runLength(levels::Length::Fifty); }

    LevelChoiceRoutine ChooseLevel() { return chooseLevel(); }
    CelebrationRoutine Celebrate() { return winSequence(); }

    const engine::Prefab& bossPrefab() const override { return bossApref; }

    void onStart() override;

private:
    static inline engine::ClassInstance<WMSpringOneFloorTenwave> instance_;
};

}  // namespace game
