/*
 * Creation reads the chosen level and play mode from the settings; the start step, which relies on
 * both, matches them against the level catalogue and switches backgrounds and wave directors to
 * fit. From then on the late frame step only watches for a broken box. The two buttons write
 * settings that are read back when a level is created: one remembers that the mission panel was
 * closed, the other stores the next level before the scene changes.
 */
#include "actors/level/level_manager.h"

#include "actors/level/box.h"
#include "actors/level/pausebtn.h"
#include "actors/level/score_manager.h"
#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "services/level_catalogue.h"
#include "services/sound_setting.h"
#include "services/scene_names.h"

#include <nlohmann/json.hpp>

#include <string>

namespace game {
namespace {

using levels::Floors;
using levels::Level;
using levels::World;
using engine::show;

// A single-player level of that world and floor count.
bool isLevelOf(const Level* level, World world, Floors floors) {
    // A null level matches no world, so callers need no test of their own.
    return level && level->mode == levels::Mode::Single && level->world == world && level->floors == floors;
}

}  // namespace

levelManager::levelManager() {
    defineHandler("Nextlevelbtn", [this] { Nextlevelbtn(); });
    defineHandler("okformission", [this] { okformission(); });
}

std::string_view levelManager::nextLevel(std::string_view level, std::string_view playMode) {
    // The test mode counts as the first level of the order of play, as no level chosen does.
    const Level* row = levels::selected(playMode == "test" ? "" : level);
    // An empty result means there is no level to go on to; Nextlevelbtn then does nothing.
    return row ? row->next : "";
}

void levelManager::onCreate() {
    selectedLevel = engine::Settings::getString("SelectedLevel", "");
    playMode = engine::Settings::getString("mode", "");
    if (engine::Settings::getString("missionDialog", "").empty()) show(missionPanel, true);
    if (!services::soundOn()) silenceMusic();
    show(timeCounter, false);
}

void levelManager::onStart() {
    if (!services::soundOn()) silenceMusic();

    const Level* level = levels::selected(selectedLevel);
    const bool spring = playMode == "test" || isLevelOf(level, World::Spring, Floors::One);
    const bool grave = isLevelOf(level, World::Grave, Floors::One);
    const bool winter = isLevelOf(level, World::Winter, Floors::One);
    // Each of these is set to on or off explicitly, so whatever the scene had switched on for
    // another world goes dark.
    show(WMSpringOneFloorObj, spring);
    show(WMGraveOnefloorObj, grave);
    show(WMWinterOnefloorObj, winter);
    show(BGSpringOneFloor, spring);
    show(BGGraveOnefloor, grave);
    show(BGWinterOnefloor, winter);

    const bool graveTwoFloors = isLevelOf(level, World::Grave, Floors::Two);
    const bool winterTwoFloors = isLevelOf(level, World::Winter, Floors::Two);
    show(BGSpringTwoFloors, isLevelOf(level, World::Spring, Floors::Two));
    // The shared two-floor background is only ever switched on; the scene decides its start.
    if (graveTwoFloors || winterTwoFloors) show(AllTwofloorsBg, true);
    show(BGGraveTwofloors, graveTwoFloors);
    show(BGWinterTwofloors, winterTwoFloors);
}

void levelManager::describe(nlohmann::json& probe) const {
    probe["selectedLevel"] = selectedLevel;
    probe["playMode"] = playMode;
}

void levelManager::onLateUpdate() {
    if (box::BoxDestoryed) silenceMusic();
}

void levelManager::silenceMusic() {
    // Both tracks go off, since either may be the one playing when the box breaks.
    show(ThemeSoundTrack, false);
    show(BossSoundTrack, false);
}

void levelManager::okformission() {
    show(missionPanel, false);
    if (engine::Settings::getString("missionDialog", "").empty()) engine::Settings::setString("missionDialog", "ok");
}

void levelManager::Nextlevelbtn() {
    // A points upload still waits for its answer: the player presses again later.
    if (ScoreManager* score = ScoreManager::Instance(); score && score->isendingscore) return;
    // In test mode the selected level is ignored: the successor of the first level in the order of
    // play comes next.
    std::string_view next = nextLevel(selectedLevel, playMode);
    if (next.empty()) return;
    // Must be stored before leaving: a level manager reads SelectedLevel when it is created.
    engine::Settings::setString("SelectedLevel", std::string(next));
    leaveLevelFor(scene_names::kLoading);
}

}  // namespace game
