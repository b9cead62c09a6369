// The menu's level choice: which buttons each mode's stored progress opens (with the raises
// and the two-floor lock), where every level handler leads in each mode, and the buttons of
// the two level panels in their order.
#include "menu_fixture.h"

#include "engine/ui/button.h"
#include "services/level_catalogue.h"

#include <optional>

using namespace engine;
using menutest::MenuScene;

namespace {

class MenuLevels : public MenuScene {
protected:
    // Opens the menu with `progress` stored under `key` and chooses a mode; its first frame runs.
    void choose(const char* modeHandler, const char* key, std::optional<int> progress) {
        Settings::clear();
        Settings::setString("watchtrailer", "No");  // the story offer is not in the way
        if (progress) Settings::setInt(key, *progress);
        open();
        press(modeHandler);
        frames(1);
    }
    static bool unlocked(int k) { return shown("level" + std::to_string(k)); }
    static bool covered(int k) { return shown("locklevel" + std::to_string(k)); }
    // Buttons 2..lastOpen open (shown, uncovered), the rest locked (hidden, covered), except
    // the covers the mode never sets.
    static void expectOpenUpTo(int lastOpen, std::initializer_list<int> untouchedCovers, const std::string& what) {
        for (int k = 2; k <= game::MenuManager::kLevelButtons; ++k) {
            EXPECT_EQ(unlocked(k), k <= lastOpen) << what << ": button " << k;
            bool untouched = std::find(untouchedCovers.begin(), untouchedCovers.end(), k) != untouchedCovers.end();
            if (!untouched) {
                EXPECT_EQ(covered(k), k > lastOpen) << what << ": cover " << k;
            }
        }
    }
};

// A stored progress (none: never stored), what it reads once the mode has run a frame, the
// last open button and the mode's two-floor key.
struct ProgressCase {
    std::optional<int> stored;
    int after;
    int lastOpen;
    const char* twoFloors;
};

TEST_F(MenuLevels, SinglePlayerProgressOpensItsButtonsAndRaisesItsGroups) {
    const ProgressCase cases[] = {
        {{}, 0, 1, "locked"},  {1, 1, 1, "locked"},    {5, 5, 5, "locked"},   {8, 8, 8, "locked"},
        {9, 12, 12, ""},       {11, 12, 12, ""},       {12, 12, 12, ""},      {13, 13, 13, ""},
        {14, 14, 14, ""},      {15, 15, 14, ""},       {16, 16, 14, ""},      {17, 18, 18, ""},
        {30, 30, 18, ""},
    };
    for (const ProgressCase& c : cases) {
        std::string what = "savegsingle " + (c.stored ? std::to_string(*c.stored) : std::string("unset"));
        choose("OpenChoosingFloorPanelWithSingleModeButton", "savegsingle", c.stored);
        EXPECT_TRUE(shown("AllOneFloorLevelPanel")) << what;
        EXPECT_EQ(Settings::getInt("savegsingle", 0), c.after) << what;
        EXPECT_EQ(Settings::getString("TwoFloors", "?"), c.twoFloors) << what;
        // Button 12's cover is the scene's: hidden from the start and never set.
        expectOpenUpTo(c.lastOpen, {12}, what);
        EXPECT_FALSE(covered(12)) << what;
        frames(5);  // stays as it is while the mode stays chosen
        EXPECT_EQ(Settings::getInt("savegsingle", 0), c.after) << what;
    }
}

TEST_F(MenuLevels, TwoPlayerProgressCountsFromAHundred) {
    const ProgressCase cases[] = {
        {{}, 0, 1, "locked"},  {101, 101, 1, "locked"}, {104, 104, 4, "locked"}, {106, 110, 10, ""},
        {109, 110, 10, ""},    {111, 111, 11, ""},      {114, 114, 14, ""},      {115, 118, 18, ""},
        {117, 118, 18, ""},    {118, 118, 18, ""},
    };
    for (const ProgressCase& c : cases) {
        std::string what = "savegmultioff " + (c.stored ? std::to_string(*c.stored) : std::string("unset"));
        choose("OpenMultioffDialoge", "savegmultioff", c.stored);
        press("OpenChoosingFloorPanelWithMultiOffModeButton");
        frames(1);
        EXPECT_TRUE(shown("ChoosingFloorPanel")) << what;
        EXPECT_EQ(Settings::getInt("savegmultioff", 0), c.after) << what;
        EXPECT_EQ(Settings::getString("TwoFloorsmultioff", "?"), c.twoFloors) << what;
        expectOpenUpTo(c.lastOpen, {10, 12}, what);  // 12 is single mode's; 10 this mode never sets
        EXPECT_EQ(Settings::getInt("savegsingle", -1), -1) << what;  // the other mode's progress is left alone
    }
}

TEST_F(MenuLevels, OnlineModeOpensEverythingWithoutTouchingButtonsOrProgress) {
    choose("OpenChoosingFloorPanelWithMultiOnlineModeButton", "savegmultion", 201);
    frames(3);
    EXPECT_TRUE(shown("ChoosingFloorPanel"));
    EXPECT_EQ(Settings::getInt("savegmultion", 0), 201);
    EXPECT_FALSE(Settings::has("TwoFloors"));
    EXPECT_FALSE(Settings::has("TwoFloorsmultioff"));
    for (int k = 2; k <= 18; ++k) EXPECT_TRUE(unlocked(k)) << k;  // as the scene has them
}

TEST_F(MenuLevels, TheTwoFloorButtonWarnsWhileEitherModesTwoFloorsAreLocked) {
    struct Case {
        const char* single;
        const char* multiOff;
        bool alert;
    };
    const Case cases[] = {{"", "", false}, {"locked", "", true}, {"", "locked", true}, {"locked", "locked", true}};
    for (const Case& c : cases) {
        Settings::setString("TwoFloors", c.single);
        Settings::setString("TwoFloorsmultioff", c.multiOff);
        Settings::setString("watchtrailer", "No");
        open();
        press("OpenChoosingFloorPanelWithMultiOnlineModeButton");  // a mode that sets neither
        EXPECT_FALSE(shown("lockPanelfloors"));  // online play leaves the cover as the scene has it
        press("OpenTwoFloorsAllLevelsPanel");
        EXPECT_EQ(shown("TwofloorAlert"), c.alert) << c.single << "/" << c.multiOff;
        EXPECT_EQ(shown("AllTwoFloorLevelPanel"), !c.alert) << c.single << "/" << c.multiOff;
        EXPECT_EQ(shown("ChoosingFloorPanel"), c.alert) << c.single << "/" << c.multiOff;
    }
    // The cover over the two-floor button follows the chosen mode's lock when the mode is chosen.
    const struct {
        const char* modeHandler;
        const char* key;
    } modes[] = {{"OpenChoosingFloorPanelWithSingleModeButton", "TwoFloors"},
                 {"OpenChoosingFloorPanelWithMultiOffModeButton", "TwoFloorsmultioff"}};
    for (const auto& mode : modes)
        for (const char* lock : {"locked", ""}) {
            Settings::clear();
            Settings::setString("watchtrailer", "No");
            Settings::setString(mode.key, lock);
            open();
            menu().invokeHandler(mode.modeHandler);
            EXPECT_EQ(shown("lockPanelfloors"), std::string(lock) == "locked") << mode.key << " \"" << lock << "\"";
        }

    // A first start: single mode locks two floors in its first frame, and the alert follows.
    Settings::clear();
    choose("OpenChoosingFloorPanelWithSingleModeButton", "savegsingle", {});
    press("OpenTwoFloorsAllLevelsPanel");
    EXPECT_TRUE(shown("TwofloorAlert"));
    press("CloseTwoFloorAlert");
    EXPECT_FALSE(shown("TwofloorAlert"));
}

struct LevelRow {
    const char* handler;
    const char* single;
    const char* multiOff;
    const char* online;
};

// The menu's level handlers and what each stores in each mode.
const LevelRow kLevelRows[] = {
    {"GotoGraveOnefloorFiveWaveScene", "GraveOnefloorFiveWavesSingle", "GraveOnefloorFiveWavesMultiOff", "GraveOnefloorFiveWavesMultiOnline"},
    {"GotoGraveOnefloorTenWaveScene", "GraveOnefloorTenWavesSingle", "GraveOnefloorTenWavesMultiOff", "GraveOnefloorTenWavesMultiOnline"},
    {"GotoGraveOnefloorTwentyWaveScene", "GraveOnefloorTwentyWavesSingle", "GraveOnefloorTwentyWavesMultiOff", "GraveOnefloorTwentyWavesMultiOnline"},
    {"GotoGraveOnefloorInfinityWaveScene", "GraveOnefloorInfinityWavesSingle", "GraveOnefloorInfinityWavesMultiOff", "GraveOnefloorInfinityWavesMultiOnline"},
    {"GotoWinterOnefloorFiveWaveScene", "WinterOnefloorFiveWavesSingle", "WinterOnefloorFiveWavesMultiOff", "WinterOnefloorFiveWavesMultiOnline"},
    {"GotoWinterOnefloorTenWaveScene", "WinterOnefloorTenWavesSingle", "WinterOnefloorTenWavesMultiOff", "WinterOnefloorTenWavesMultiOnline"},
    {"GotoWinterOnefloorTwentyWaveScene", "WinterOnefloorTwentyWavesSingle", "WinterOnefloorTwentyWavesMultiOff", "WinterOnefloorTwentyWavesMultiOnline"},
    {"GotoWinterOnefloorInfinityWaveScene", "WinterOnefloorInfinityWavesSingle", "WinterOnefloorInfinityWavesMultiOff", "WinterOnefloorInfinityWavesMultiOnline"},
    {"GotoSpringOnefloorFivewavesScene", "SpringOnefloorFiveWavesSingle", "SpringOnefloorFiveWavesMultiOff", "SpringOnefloorFiveWavesMultiOnline"},
    {"GotoSpringOnefloorTenWavesScene", "SpringOnefloorTenWavesSingle", "SpringOnefloorTenWavesMultiOff", "SpringOnefloorTenWavesMultiOnline"},
    {"GotoSpringOnefloorTwentyWavesScene", "SpringOnefloorTwentyWavesSingle", "SpringOnefloorTwentyWavesMultiOff", "SpringOnefloorTwentyWavesMultiOnline"},
    {"GotoSpringOnefloorInfinityWavesScene", "SpringOnefloorInfinityWavesSingle", "SpringOnefloorInfinityWavesMultiOff", "SpringOnefloorInfinityWavesMultiOnline"},
    {"GotoGraveTwofloorsTenWavesScene", "GraveTwofloorsTenWavesSingle", "GraveTwofloorsTenWavesMultiOff", "GraveTwofloorsTenWavesMultiOnline"},
    {"GotoGraveTwofloorsTwentyWavesScene", "GraveTwofloorsTwentyWavesSingle", "GraveTwofloorsTwentyWavesMultiOff", "GraveTwofloorsTwentyWavesMultiOnline"},
    {"GotoGraveTwofloorsInfinityWavesScene", "GraveTwofloorsInfinityWavesSingle", "GraveTwofloorsInfinityWavesMultiOff", "GraveTwofloorsInfinityWavesMultiOnline"},
    {"GotoWinterTwofloorsTenWavesScene", "WinterTwofloorsTenWavesSingle", "WinterTwofloorsTenWavesMultiOff", "WinterTwofloorsTenWavesMultiOnline"},
    {"GotoWinterTwofloorsTwentyWavesScene", "WinterTwofloorsTwentyWavesSingle", "WinterTwofloorsTwentyWavesMultiOff", "WinterTwofloorsTwentyWavesMultiOnline"},
    {"GotoWinterTwofloorsInfinityWavesScene", "WinterTwofloorsInfinityWavesSingle", "WinterTwofloorsInfinityWavesMultiOff", "WinterTwofloorsInfinityWavesMultiOnline"},
    {"GotoSpringTwofloorsTwentyWavesScene", "SpringTwofloorsTwentyWavesSingle", "SpringTwofloorsTwentyWavesMultiOff", "SpringTwofloorsTwentyWavesMultiOnline"},
    {"GotoSpringTwofloorsInfinityWavesScene", "SpringTwofloorsInfinityWavesSingle", "SpringTwofloorsInfinityWavesMultiOff", "SpringTwofloorsInfinityWavesMultiOnline"},
};

struct ModeCase {
    const char* name;
    bool single, multiOff, online;
    const char* LevelRow::*id;
    const char* nextScene;  // "Menu": the scene asked for is not there and the menu stays
};
const ModeCase kModes[] = {
    {"single", true, false, false, &LevelRow::single, "Loading"},
    {"two players", false, true, false, &LevelRow::multiOff, "Menu"},
    {"online", false, false, true, &LevelRow::online, "Loading"},
};

// Sets the menu's mode flags as the mode's button would.
game::MenuManager& inMode(game::MenuManager& m, const ModeCase& mode) {
    m.singleModeChosen = mode.single;
    m.multiOffModeChosen = mode.multiOff;
    m.multiOnlineModeChosen = mode.online;
    return m;
}

TEST_F(MenuLevels, EveryLevelHandlerStoresItsLevelForTheChosenModeAndLoadsItsScene) {
    for (const ModeCase& mode : kModes) {
        for (const LevelRow& row : kLevelRows) {
            std::string what = std::string(mode.name) + " " + row.handler;
            open();
            game::MenuManager& m = inMode(menu(), mode);
            Trace::clearCollected();
            ASSERT_TRUE(m.invokeHandler(row.handler)) << what;
            EXPECT_EQ(support::settingWrites("SelectedLevel"), (std::vector<nlohmann::json>{"", row.*mode.id})) << what;
            EXPECT_EQ(SceneManager::activeName(), mode.nextScene) << what;
        }
    }
    EXPECT_TRUE(log.contains("no scene is named \"MultiOff\""));
}

TEST_F(MenuLevels, WithoutAModeNoLevelHandlerStoresOrLoadsAnything) {
    open();
    Trace::clearCollected();
    for (const LevelRow& row : kLevelRows) EXPECT_TRUE(menu().invokeHandler(row.handler)) << row.handler;
    EXPECT_TRUE(support::settingWrites("SelectedLevel").empty());
    EXPECT_EQ(SceneManager::activeName(), "Menu");
    EXPECT_TRUE(support::tracedEvents("scene").empty());
}

TEST_F(MenuLevels, TheSpringTwoFloorTenWaveLevelIsStillBeingBuiltInEveryMode) {
    for (const ModeCase& mode : kModes) {
        open();
        game::MenuManager& m = inMode(menu(), mode);
        Trace::clearCollected();
        EXPECT_TRUE(m.invokeHandler("GotoSpringTwofloorsTenWavesScene"));
        EXPECT_TRUE(shown("weareworkingPanel")) << mode.name;
        EXPECT_TRUE(support::settingWrites("SelectedLevel").empty()) << mode.name;
        EXPECT_EQ(SceneManager::activeName(), "Menu") << mode.name;
    }
}

TEST_F(MenuLevels, TheLevelButtonsRunInTheOrderOfThePointsKeysAndEachHandlerHasOne) {
    open();
    // One-floor buttons 1 to 12: Spring, Grave and Winter five, then ten, twenty and fifty.
    const char* oneFloor[] = {
        "GotoSpringOnefloorFivewavesScene",   "GotoGraveOnefloorFiveWaveScene",     "GotoWinterOnefloorFiveWaveScene",
        "GotoSpringOnefloorTenWavesScene",    "GotoGraveOnefloorTenWaveScene",      "GotoWinterOnefloorTenWaveScene",
        "GotoSpringOnefloorTwentyWavesScene", "GotoGraveOnefloorTwentyWaveScene",   "GotoWinterOnefloorTwentyWaveScene",
        "GotoSpringOnefloorInfinityWavesScene", "GotoGraveOnefloorInfinityWaveScene", "GotoWinterOnefloorInfinityWaveScene"};
    GameObject& panel = object("AllOneFloorLevelPanel");
    for (int k = 1; k <= 12; ++k) {
        GameObject* button = panel.findChild(oneFloor[k - 1]);
        ASSERT_NE(button, nullptr) << k;
        if (k >= 2) {
            EXPECT_EQ(button->parent()->name(), "level" + std::to_string(k));
        }
        EXPECT_TRUE(button->getComponent<Button>()->boundTo(oneFloor[k - 1]));
    }
    // Buttons 13 to 18 are the two-floor twenty- and fifty-wave levels.
    GameObject& two = object("AllTwoFloorLevelPanel");
    const char* twoFloors[] = {"GotoSpringTwofloorsTwentyWavesScene", "GotoGraveTwofloorsTwentyWavesScene",
                               "GotoWinterTwofloorsTwentyWavesScene", "GotoSpringTwofloorsInfinityWavesScene",
                               "GotoGraveTwofloorsInfinityWavesScene", "GotoWinterTwofloorsInfinityWavesScene"};
    for (int k = 13; k <= 18; ++k) EXPECT_EQ(object("level" + std::to_string(k)).findChild(twoFloors[k - 13])->parent(),
                                             &object("level" + std::to_string(k)));
    for (const char* ten : {"GotoSpringTwofloorsTenWavesScene", "GotoGraveTwofloorsTenWavesScene", "GotoWinterTwofloorsTenWavesScene"})
        EXPECT_NE(two.findChild(ten), nullptr) << ten;
    // Every level handler of the menu has its button, bound to the menu.
    for (const LevelRow& row : kLevelRows) {
        GameObject* button = SceneManager::active()->findIncludingInactive(row.handler);
        ASSERT_NE(button, nullptr) << row.handler;
        EXPECT_TRUE(button->getComponent<Button>()->boundTo(row.handler));
    }
    // Covers 10 and 12 start hidden; the others shown.
    for (int k = 2; k <= 18; ++k) EXPECT_EQ(covered(k), k != 10 && k != 12) << k;
}

}  // namespace
