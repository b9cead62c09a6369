#pragma once
// The two-player Spring one-floor director: once a hero is picked it runs the chosen level's
// waves frame by frame, from the first spawn to the win panel (no level chosen: ten waves; a
// five-wave or any other level: none). It never looks at the heroes and has no defeat; the
// boss comes from the pool. Its own names for the shared fields refer to them.

#include "waves/wave_director.h"

namespace game {

class MultiOffWMSpringOneFloor : public waves::WaveDirector {
public:
    using LevelChoiceRoutine = engine::Routine;

    // --- the shared fields under this director's names ---
    bool& tenWaveLevel = tenWaves;
    bool& twentyWaveLevel = twentyWaves;
    bool& fiftyWaveLevel = infinityWaves;
    float& waveTimer = countdown;
    int& enemiesLeft = remainingCount;
    // The flag of wave k, 1 to 50.
    bool& waveStage(int k) { return waveStep(k); }

    MultiOffWMSpringOneFloor();

    // The scene's two-player director: the first active one, looked up again once it is destroyed.
    static MultiOffWMSpringOneFloor* Instance() { return instance_.get(); }

    // One frame of the level of that length.
    void StepTenWaveLevel() { runLength(levels::Length::Ten); }
    void StepTwentyWaveLevel() { runLength(levels::Length::Twenty); }
    void StepFiftyWaveLevel() { runLength(levels::Length::Fifty); }

    LevelChoiceRoutine ChooseLevel() { return chooseLevel(); }

    // No template: boss waves take their boss from the pool.
    const engine::Prefab& bossPrefab() const override { return noBossTemplate_; }

    void onStart() override;

private:
    engine::Prefab noBossTemplate_;
    static inline engine::ClassInstance<MultiOffWMSpringOneFloor> instance_;
};

}  // namespace game
