// The level manager: only the chosen world's director and background are switched on, the
// mission panel shows until it has been closed once, the music goes off with sound off or a
// broken box, and the win panel's button moves on through the levels in their order.
#include "actors/level/box.h"
#include "actors/level/level_manager.h"
#include "actors/level/score_manager.h"
#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace engine;
using game::levelManager;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Every object the manager switches, by its field's name.
const char* const kSwitched[] = {
    "WMSpringOneFloorObj", "WMGraveOnefloorObj", "WMWinterOnefloorObj", "BGSpringOneFloor", "BGGraveOnefloor",
    "BGWinterOnefloor",    "BGSpringTwoFloors",  "BGGraveTwofloors",    "BGWinterTwofloors", "AllTwofloorsBg",
};

// The stage is a scene built by hand and registered as "Level". Each open() writes the player's
// choice to the settings and loads that scene again, so every case gets a new manager and new
// objects, while the settings and the static box flag carry over from one open() to the next
// within a test.
class LevelManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        Settings::reset();
        // Static, so a broken box left by an earlier test would silence the music here; TearDown
        // clears it again for the tests that follow.
        game::box::BoxDestoryed = false;
        // The builder runs at each load, not here, so a test can still change sharedBackgroundOn
        // and withScoreKeeper before it calls open().
        SceneManager::registerScene("Level", [this](Scene& scene) { build(scene); });
        // Empty on purpose: nothing in it loads a further scene, so a test can see that the button
        // led to "Loading".
        SceneManager::registerScene("Loading", [](Scene&) {});
    }
    void TearDown() override {
        support::resetEngine();
        Settings::reset();
        game::box::BoxDestoryed = false;
    }

    void build(Scene& scene) {
        auto& manager = scene.create("levelManager").addComponent<levelManager>();
        // Gives the object the name of its field, because on() and kSwitched find objects by that
        // name, and links the two through the handle.
        auto make = [&](const char* name, Handle<GameObject>& field, bool active) {
            GameObject& object = scene.create(name);
            object.setActive(active);
            field = &object;
        };
        // As the scene holds them: every director and background on, the shared one as given.
        make("WMSpringOneFloorObj", manager.WMSpringOneFloorObj, true);
        make("WMGraveOnefloorObj", manager.WMGraveOnefloorObj, true);
        make("WMWinterOnefloorObj", manager.WMWinterOnefloorObj, true);
        make("BGSpringOneFloor", manager.BGSpringOneFloor, true);
        make("BGGraveOnefloor", manager.BGGraveOnefloor, true);
        make("BGWinterOnefloor", manager.BGWinterOnefloor, true);
        make("BGSpringTwoFloors", manager.BGSpringTwoFloors, true);
        make("BGGraveTwofloors", manager.BGGraveTwofloors, true);
        make("BGWinterTwofloors", manager.BGWinterTwofloors, true);
        make("AllTwofloorsBg", manager.AllTwofloorsBg, sharedBackgroundOn);
        make("ThemeSoundTrack", manager.ThemeSoundTrack, true);
        make("BossSoundTrack", manager.BossSoundTrack, true);
        // Starts switched off, so finding it on later means the manager showed it.
        make("missionPanel", manager.missionPanel, false);
        GameObject& counter = scene.create("timeCounter");
        manager.timeCounter = &counter.addComponent<Text>();
        if (withScoreKeeper) scene.create("ScoreManager").addComponent<game::ScoreManager>();
    }

    // The settings are written before the load because the manager takes its level and mode from
    // them. Other keys, such as "missionDialog" and "sound", are left as they were.
    void open(const std::string& level, const std::string& mode = "") {
        Settings::setString("SelectedLevel", level);
        Settings::setString("mode", mode);
        SceneManager::load("Level");
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) SceneManager::runFrame(kFrame);
    }
    static bool on(const char* name) { return SceneManager::active()->findIncludingInactive(name)->activeSelf(); }
    static levelManager& manager() { return *SceneManager::active()->findFirst<levelManager>(); }
    // Gives the whole set of switched objects that are on, so one comparison finds both a missing
    // object and one that should be off. The music, the panel and the counter are not part of it.
    static std::set<std::string> switchedOn() {
        std::set<std::string> names;
        for (const char* name : kSwitched)
            if (on(name)) names.insert(name);
        return names;
    }

    bool sharedBackgroundOn = false;
    bool withScoreKeeper = false;
};

TEST_F(LevelManagerTest, OnlyTheChosenWorldsDirectorAndBackgroundAreOn) {
    using Names = std::set<std::string>;
    const Names spring = {"WMSpringOneFloorObj", "BGSpringOneFloor"};
    struct Case {
        std::string level, mode;
        Names expected;
    };
    // In the "test" row the mode adds the spring pair to the level's own grave pair, which makes
    // four objects. The spring level with two floors does without the shared background that the
    // grave and winter ones use. The lower-case row shows that level names are matched with their
    // capitals.
    std::vector<Case> cases = {
        {"", "", spring},
        {"GraveOnefloorTenWavesSingle", "test", {"WMSpringOneFloorObj", "BGSpringOneFloor", "WMGraveOnefloorObj", "BGGraveOnefloor"}},
        {"SpringTwofloorsTenWavesSingle", "", {"BGSpringTwoFloors"}},
        {"GraveTwofloorsTwentyWavesSingle", "", {"BGGraveTwofloors", "AllTwofloorsBg"}},
        {"WinterTwofloorsInfinityWavesSingle", "", {"BGWinterTwofloors", "AllTwofloorsBg"}},
        {"SpringOnefloorTenWavesMultiOff", "", {}},
        {"GraveTwofloorsFiveWavesSingle", "", {}},  // two floors come in ten waves and more only
        {"graveonefloorfivewavessingle", "", {}},
    };
    // Adds 3 x 4 = 12 one-floor levels to the eight rows above. "Winter" and "Ten" give
    // WinterOnefloorTenWavesSingle, which expects WMWinterOnefloorObj and BGWinterOnefloor. Spring
    // needs its own branch because its objects are spelled "OneFloor", with a capital F.
    for (const char* world : {"Spring", "Grave", "Winter"}) {
        for (const char* length : {"Five", "Ten", "Twenty", "Infinity"}) {
            std::string w = world;
            cases.push_back({w + "Onefloor" + length + "WavesSingle", "",
                             {w == "Spring" ? "WMSpringOneFloorObj" : "WM" + w + "OnefloorObj",
                              w == "Spring" ? "BGSpringOneFloor" : "BG" + w + "Onefloor"}});
        }
    }
    for (const Case& c : cases) {
        SCOPED_TRACE("level \"" + c.level + "\" mode \"" + c.mode + "\"");
        open(c.level, c.mode);
        frames(1);
        EXPECT_EQ(switchedOn(), c.expected);
    }
}

// The shared background starts on here. A one-floor level, the spring level with two floors and an
// empty choice don't use it, yet each must leave it as the scene had it: the manager only ever
// switches it on.
TEST_F(LevelManagerTest, NoStepSwitchesTheSharedTwoFloorBackgroundOff) {
    sharedBackgroundOn = true;
    for (const char* level : {"GraveOnefloorFiveWavesSingle", "SpringTwofloorsTwentyWavesSingle", ""}) {
        SCOPED_TRACE(level);
        open(level);
        frames(1);
        EXPECT_TRUE(on("AllTwofloorsBg"));
    }
}

TEST_F(LevelManagerTest, TheMissionPanelShowsUntilClosedOnce) {
    open("GraveOnefloorFiveWavesSingle");
    frames(1);
    EXPECT_TRUE(on("missionPanel"));
    EXPECT_FALSE(on("timeCounter"));
    // No frame runs between this and the next check, so the handler itself has to close the panel.
    manager().invokeHandler("okformission");
    EXPECT_FALSE(on("missionPanel"));
    EXPECT_EQ(Settings::getString("missionDialog", ""), "ok");

    // open() doesn't touch "missionDialog", so the "ok" stored above is what keeps the panel shut
    // in the newly built level.
    open("GraveOnefloorFiveWavesSingle");
    frames(1);
    EXPECT_FALSE(on("missionPanel"));
}

TEST_F(LevelManagerTest, MusicIsOffFromTheStartWithoutSoundAndGoesOffWhenTheBoxBreaks) {
    Settings::setString("sound", "off");
    open("");
    EXPECT_FALSE(on("ThemeSoundTrack"));  // from the level's creation, before any frame
    EXPECT_FALSE(on("BossSoundTrack"));

    // An empty value counts as sound on; only the change of this setting separates this part from
    // the one above.
    Settings::setString("sound", "");
    open("");
    frames(5);
    EXPECT_TRUE(on("ThemeSoundTrack"));
    EXPECT_TRUE(on("BossSoundTrack"));
    // The stage holds no box: the manager learns of the break from the static flag alone, in its
    // next frame.
    game::box::BoxDestoryed = true;
    frames(1);
    EXPECT_FALSE(on("ThemeSoundTrack"));
    EXPECT_FALSE(on("BossSoundTrack"));
}

// Within one length the worlds go Spring, Grave, Winter; after Winter the next length starts at
// Spring, so WinterOnefloorFive leads to SpringOnefloorTen. The last one-floor level leads to the
// spring level with two floors, where the chain ends. In the "test" row the mode wins over the
// level, which would otherwise lead to SpringOnefloorInfinity.
TEST_F(LevelManagerTest, NextLevelFollowsTheOrderOfPlay) {
    struct Case {
        const char* level;
        const char* mode;
        const char* next;  // "" : the button does nothing
    } cases[] = {
        {"", "", "GraveOnefloorFiveWavesSingle"},
        {"WinterOnefloorTwentyWavesSingle", "test", "GraveOnefloorFiveWavesSingle"},  // the test mode's row comes first
        {"SpringOnefloorFiveWavesSingle", "", "GraveOnefloorFiveWavesSingle"},
        {"GraveOnefloorFiveWavesSingle", "", "WinterOnefloorFiveWavesSingle"},
        {"WinterOnefloorFiveWavesSingle", "", "SpringOnefloorTenWavesSingle"},
        {"SpringOnefloorTenWavesSingle", "", "GraveOnefloorTenWavesSingle"},
        {"GraveOnefloorTenWavesSingle", "", "WinterOnefloorTenWavesSingle"},
        {"WinterOnefloorTenWavesSingle", "", "SpringOnefloorTwentyWavesSingle"},
        {"SpringOnefloorTwentyWavesSingle", "", "GraveOnefloorTwentyWavesSingle"},
        {"GraveOnefloorTwentyWavesSingle", "", "WinterOnefloorTwentyWavesSingle"},
        {"WinterOnefloorTwentyWavesSingle", "", "SpringOnefloorInfinityWavesSingle"},
        {"SpringOnefloorInfinityWavesSingle", "", "GraveOnefloorInfinityWavesSingle"},
        {"GraveOnefloorInfinityWavesSingle", "", "WinterOnefloorInfinityWavesSingle"},
        {"WinterOnefloorInfinityWavesSingle", "", "SpringTwofloorsTenWavesSingle"},
        {"SpringTwofloorsTenWavesSingle", "", ""},
        {"GraveOnefloorTenWavesMultiOff", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("from \"") + c.level + "\" mode \"" + c.mode + "\"");
        open(c.level, c.mode);
        frames(1);
        Time::setTimeScale(0.0f);  // a won level has stopped game time
        // The handler has to store the level, load the scene and restart time at once, since no
        // frame runs before the checks.
        manager().invokeHandler("Nextlevelbtn");
        if (*c.next) {
            EXPECT_EQ(Settings::getString("SelectedLevel", ""), c.next);
            EXPECT_EQ(SceneManager::activeName(), "Loading");
            EXPECT_EQ(Time::timeScale(), 1.0f);
        } else {
            // With no next level the button must leave both the stored choice and the scene alone.
            EXPECT_EQ(Settings::getString("SelectedLevel", ""), c.level);
            EXPECT_EQ(SceneManager::activeName(), "Level");
        }
    }
}

TEST_F(LevelManagerTest, NextLevelWaitsForAPendingPointsUpload) {
    // Has to be set before open(), as the builder reads it. The other tests run without a
    // ScoreManager, so the button has to work without one too.
    withScoreKeeper = true;
    open("GraveOnefloorFiveWavesSingle");
    frames(1);
    auto* score = game::ScoreManager::Instance();
    ASSERT_NE(score, nullptr);
    score->isendingscore = true;
    manager().Nextlevelbtn();
    EXPECT_EQ(SceneManager::activeName(), "Level");
    // A blocked click must not advance the stored level either. If it did, the second click would
    // start from the winter level and skip to SpringOnefloorTen.
    EXPECT_EQ(Settings::getString("SelectedLevel", ""), "GraveOnefloorFiveWavesSingle");
    score->isendingscore = false;  // the answer came in
    manager().Nextlevelbtn();
    EXPECT_EQ(SceneManager::activeName(), "Loading");
    EXPECT_EQ(Settings::getString("SelectedLevel", ""), "WinterOnefloorFiveWavesSingle");
}

}  // namespace
