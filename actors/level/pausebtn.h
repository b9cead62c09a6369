#pragma once
// The level's pause control: the pause button and the pause panel's continue, restart, menu
// and quit buttons, and the game-over panel's restart. Holds game time at 0 while paused and
// puts it back to 1 in every other frame.

#include "engine/core/engine.h"
#include "services/update_order.h"

namespace game {

class pausebtn : public engine::Component {
public:
    engine::Handle<engine::GameObject> pausepanel;
    engine::Handle<engine::GameObject> admobpref;    // the advertising element beside the pause panel
    engine::Handle<engine::GameObject> displaywave;  // the wave number, hidden while paused
    engine::Handle<engine::GameObject> GameoverPanel;
    bool ispaused = false;

    pausebtn();

    void Pause();
    void Continue();
    void RestartGame();
    void toMainMenu();
    void QuitGame();
    void GameoverRestart();  // the game-over panel's restart

    void onUpdate() override;
    void describe(nlohmann::json& probe) const override;
    int defaultUpdateOrder() const override { return update_order::kPause; }
};

// Loads a scene from a level that may have stopped game time: the next scene starts at 1.
// Call it last: a load outside the frame replaces the scene (and the caller) at once.
void leaveLevelFor(const std::string& scene);
// The same for the level's own scene.
void reloadLevel();

}  // namespace game
