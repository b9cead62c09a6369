#pragma once
// The Grave world's one-floor director: once a hero is picked it runs the chosen level's waves
// frame by frame, from the first spawn to the win display; its bat clouds pass over the level
// on their own timetable from the start. Boss waves copy Boss B.

#include "waves/wave_director.h"

namespace game {

class WMGraveOneFloorTenwave : public waves::WaveDirector {
public:
    // --- set by the scene ---
    engine::Handle<engine::GameObject> batpos1, batpos2, batpos3;
    engine::Prefab bossBpref;

    WMGraveOneFloorTenwave();

    // The scene's Grave director: the first active one, looked up again once it is destroyed.
    static WMGraveOneFloorTenwave* Instance() { return instance_.get(); }

    // One frame of the program of that length.
    void RunFiveWaves() { runLength(levels::Length::Five); }
    void RunTenWaves() { runLength(levels::Length::Ten); }
    void RunTwentyWaves() { runLength(levels::Length::Twenty); }
    void RunInfinityWaves() { runLength(levels::Length::Fifty); }

    engine::Routine ChooseLevel() { return chooseLevel(); }
    engine::Routine BatClouds();
    engine::Routine WinSequence() { return winSequence(); }

    const engine::Prefab& bossPrefab() const override { return bossBpref; }

    void onStart() override;

private:
    void releaseBatCloud(const engine::Handle<engine::GameObject>& at);
    static inline engine::ClassInstance<WMGraveOneFloorTenwave> instance_;
};

}  // namespace game
