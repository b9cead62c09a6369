#pragma once
// The Winter world's one-floor director: once a hero is picked it runs the chosen level's waves
// frame by frame, from the first spawn to the win display. Boss waves copy Boss C.

#include "waves/wave_director.h"

namespace game {

class WMWinterOneFloorTenwaves : public waves::WaveDirector {
public:
    // --- set by the scene ---
    engine::Prefab bossCpref;

    WMWinterOneFloorTenwaves();

    // One frame of the program of that length.
    void RunFiveWaves() { runLength(levels::Length::Five); }
    void RunTenWaves() { runLength(levels::Length::Ten); }
    void RunTwentyWaves() { runLength(levels::Length::Twenty); }
    void RunInfinityWaves() { runLength(levels::Length::Fifty); }

    engine::Routine ChooseLevel() { return chooseLevel(); }
    engine::Routine WinSequence() { return winSequence(); }

    const engine::Prefab& bossPrefab() const override { return bossCpref; }

    void onStart() override;
};

}  // namespace game
