#include "actors/level/level_manager.h"

#include "actors/level/box.h"
#include "actors/level/pausebtn.h"
#include "actors/level/score_manager.h"
#include "engine/platform/settings.h"
#include "engine/ui/text.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

namespace game {
namespace {

// The single-player levels of each world and floor count, by length (five waves come on one
// floor only).
constexpr std::array<std::string_view, 4> kSpringOneFloor = {
    "SpringOnefloorFiveWavesSingle", "SpringOnefloorTenWavesSingle", "SpringOnefloorTwentyWavesSingle",
    "SpringOnefloorInfinityWavesSingle"};
constexpr std::array<std::string_view, 4> kGraveOneFloor = {
    "GraveOnefloorFiveWavesSingle", "GraveOnefloorTenWavesSingle", "GraveOnefloorTwentyWavesSingle",
    "GraveOnefloorInfinityWavesSingle"};
constexpr std::array<std::string_view, 4> kWinterOneFloor = {
    "WinterOnefloorFiveWavesSingle", "WinterOnefloorTenWavesSingle", "WinterOnefloorTwentyWavesSingle",
    "WinterOnefloorInfinityWavesSingle"};
constexpr std::array<std::string_view, 3> kSpringTwoFloors = {
    "SpringTwofloorsTenWavesSingle", "SpringTwofloorsTwentyWavesSingle", "SpringTwofloorsInfinityWavesSingle"};
constexpr std::array<std::string_view, 3> kGraveTwoFloors = {
    "GraveTwofloorsTenWavesSingle", "GraveTwofloorsTwentyWavesSingle", "GraveTwofloorsInfinityWavesSingle"};
constexpr std::array<std::string_view, 3> kWinterTwoFloors = {
    "WinterTwofloorsTenWavesSingle", "WinterTwofloorsTwentyWavesSingle", "WinterTwofloorsInfinityWavesSingle"};

template <size_t N>
bool among(std::string_view level, const std::array<std::string_view, N>& levels) {
    for (std::string_view l : levels)
        if (l == level) return true;
    return false;
}

void setActive(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

// Spring, Grave, Winter within each length; five, ten, twenty, fifty; then the first two-floor level.
struct NextLevelRow {
    std::string_view current;
    std::string_view next;
};
constexpr NextLevelRow kNextLevels[] = {
    {"SpringOnefloorFiveWavesSingle", "GraveOnefloorFiveWavesSingle"},
    {"GraveOnefloorFiveWavesSingle", "WinterOnefloorFiveWavesSingle"},
    {"WinterOnefloorFiveWavesSingle", "SpringOnefloorTenWavesSingle"},
    {"SpringOnefloorTenWavesSingle", "GraveOnefloorTenWavesSingle"},
    {"GraveOnefloorTenWavesSingle", "WinterOnefloorTenWavesSingle"},
    {"WinterOnefloorTenWavesSingle", "SpringOnefloorTwentyWavesSingle"},
    {"SpringOnefloorTwentyWavesSingle", "GraveOnefloorTwentyWavesSingle"},
    {"GraveOnefloorTwentyWavesSingle", "WinterOnefloorTwentyWavesSingle"},
    {"WinterOnefloorTwentyWavesSingle", "SpringOnefloorInfinityWavesSingle"},
    {"SpringOnefloorInfinityWavesSingle", "GraveOnefloorInfinityWavesSingle"},
    {"GraveOnefloorInfinityWavesSingle", "WinterOnefloorInfinityWavesSingle"},
    {"WinterOnefloorInfinityWavesSingle", "SpringTwofloorsTenWavesSingle"},
};

}  // namespace

levelManager::levelManager() {
    defineHandler("Nextlevelbtn", [this] { Nextlevelbtn(); });
    defineHandler("okformission", [this] { okformission(); });
}

std::string_view levelManager::nextLevel(std::string_view level, std::string_view playMode) {
    // No level, or the test mode, counts as the first one.
    if (level.empty() || playMode == "test") return kNextLevels[0].next;
    for (const NextLevelRow& row : kNextLevels)
        if (row.current == level) return row.next;
    return "";
}

void levelManager::onCreate() {
    selectedLevel = engine::Settings::getString("SelectedLevel", "");
    playMode = engine::Settings::getString("mode", "");
    if (engine::Settings::getString("missionDialog", "").empty()) setActive(missionPanel, true);
    if (engine::Settings::getString("sound", "") == "off") silenceMusic();
    if (timeCounter) timeCounter->gameObject().setActive(false);
}

void levelManager::onStart() {
    if (engine::Settings::getString("sound", "") == "off") silenceMusic();

    const bool spring = selectedLevel.empty() || playMode == "test" || among(selectedLevel, kSpringOneFloor);
    const bool grave = among(selectedLevel, kGraveOneFloor);
    const bool winter = among(selectedLevel, kWinterOneFloor);
    setActive(WMSpringOneFloorObj, spring);
    setActive(WMGraveOnefloorObj, grave);
    setActive(WMWinterOnefloorObj, winter);
    setActive(BGSpringOneFloor, spring);
    setActive(BGGraveOnefloor, grave);
    setActive(BGWinterOnefloor, winter);

    const bool graveTwoFloors = among(selectedLevel, kGraveTwoFloors);
    const bool winterTwoFloors = among(selectedLevel, kWinterTwoFloors);
    setActive(BGSpringTwoFloors, among(selectedLevel, kSpringTwoFloors));
    // The shared two-floor background is only ever switched on; the scene decides its start.
    if (graveTwoFloors || winterTwoFloors) setActive(AllTwofloorsBg, true);
    setActive(BGGraveTwofloors, graveTwoFloors);
    setActive(BGWinterTwofloors, winterTwoFloors);
}

void levelManager::describe(nlohmann::json& probe) const {
    probe["selectedLevel"] = selectedLevel;
    probe["playMode"] = playMode;
}

void levelManager::onLateUpdate() {
    if (box::BoxDestoryed) silenceMusic();
}

void levelManager::silenceMusic() {
    setActive(ThemeSoundTrack, false);
    setActive(BossSoundTrack, false);
}

void levelManager::okformission() {
    setActive(missionPanel, false);
    if (engine::Settings::getString("missionDialog", "").empty()) engine::Settings::setString("missionDialog", "ok");
}

void levelManager::Nextlevelbtn() {
    // A points upload still waits for its answer: the player presses again later.
    if (ScoreManager* score = ScoreManager::Instance(); score && score->isendingscore) return;
    std::string_view next = nextLevel(selectedLevel, playMode);
    if (next.empty()) return;
    engine::Settings::setString("SelectedLevel", std::string(next));
    leaveLevelFor("Loading");
}

}  // namespace game
