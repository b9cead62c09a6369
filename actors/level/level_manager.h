#pragma once
// Sets up the level for the chosen level identifier ("SelectedLevel"): switches on only that
// world's wave director and background, shows the mission panel until the player has closed
// it once, silences the music when sound is off or the box is broken, and moves on to the next
// level from the win panel.

#include "engine/core/engine.h"
#include "services/update_order.h"

#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

class levelManager : public engine::Component {
public:
    engine::Handle<engine::Text> timeCounter;
    engine::Handle<engine::GameObject> ThemeSoundTrack;
    engine::Handle<engine::GameObject> BossSoundTrack;
    engine::Handle<engine::GameObject> BGSpringOneFloor;
    engine::Handle<engine::GameObject> BGGraveOnefloor;
    engine::Handle<engine::GameObject> BGWinterOnefloor;
    engine::Handle<engine::GameObject> BGSpringTwoFloors;
    engine::Handle<engine::GameObject> BGGraveTwofloors;
    engine::Handle<engine::GameObject> BGWinterTwofloors;
    engine::Handle<engine::GameObject> AllTwofloorsBg;
    engine::Handle<engine::GameObject> WMSpringOneFloorObj;
    engine::Handle<engine::GameObject> WMGraveOnefloorObj;
    engine::Handle<engine::GameObject> WMWinterOnefloorObj;
    engine::Handle<engine::GameObject> missionPanel;
    std::string selectedLevel;
    std::string playMode;  // "test" plays the Spring one-floor level whatever is selected

    levelManager();

    void Nextlevelbtn();
    void okformission();

    void onCreate() override;
    void onStart() override;
    // After the frame steps, so the music stops in the very frame the box breaks.
    void onLateUpdate() override;
    void describe(nlohmann::json& probe) const override;
    int defaultUpdateOrder() const override { return update_order::kLevelManager; }

    // The level after `level` in the order of play; "" when it has none.
    static std::string_view nextLevel(std::string_view level, std::string_view playMode);

private:
    void silenceMusic();
};

}  // namespace game
