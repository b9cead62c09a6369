// The level scene as a player meets it: pause, continue and restart from the panel, a broken
// box ending the level and its music, and the win panel's button moving on through "Loading"
// to the next world.
#include "actors/level/box.h"
#include "engine/platform/settings.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Each test plays the "GamePlay" scene headless: the script gives the clicks by frame number,
// step() runs the frames, and the checks read the active scene and the trace.
class LevelSceneTest : public ::testing::Test {
protected:
    void SetUp() override { support::resetEngine(); }
    void TearDown() override {
        // run is still null if a test ends before start(); a started run is finished before the
        // engine under it is reset.
        if (run) run->finish();
        support::resetEngine();
    }

    void start(std::string_view script, std::vector<std::pair<std::string, std::string>> settings = {}) {
        RunConfig config;
        config.settingStrings = std::move(settings);
        run = support::startHeadless("GamePlay", script, config);
    }
    // Looked up afresh at each call, so after a reload it finds the new scene's object. Inactive
    // ones count too, since closed panels are checked. The name has to exist in the active scene.
    static GameObject& object(const char* name) { return *SceneManager::active()->findIncludingInactive(name); }
    static std::vector<std::string> scenesLoaded() {
        std::vector<std::string> names;
        for (const auto& e : support::tracedEvents("scene")) names.push_back(e.value("name", ""));
        return names;
    }

    std::unique_ptr<HeadlessRun> run;
};

TEST_F(LevelSceneTest, APlayerPausesContinuesAndRestartsTheLevel) {
    // The second click on Pause, in frame 4, must leave the level paused and not toggle it.
    start("2 click okformission\n3 click Pause\n4 click Pause\n");
    run->step(10);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(object("pausepanel").activeSelf());
    EXPECT_FALSE(object("missionPanel").activeSelf());

    // Frame numbers count from the start of the run: ten have passed, so 11 is the first of the
    // next ten, and the restart in 15 leaves five for the reload.
    run->queueScript("11 click Continue\n13 click Pause\n15 click RestartGame\n");
    run->step(10);
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"GamePlay", "GamePlay"}));
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(object("pausepanel").activeSelf());
    EXPECT_FALSE(object("missionPanel").activeSelf());  // closed once, closed for good
}

TEST_F(LevelSceneTest, ABrokenBoxEndsTheLevelAndSilencesItsMusic) {
    start("");
    run->step(2);
    ASSERT_TRUE(object("ThemeSoundTrack").activeSelf());
    auto* treasure = object("box").getComponent<game::box>();
    treasure->boxstat.setBoxCurrentVal(0.0f);  // the last blow
    run->step(1);
    EXPECT_TRUE(game::box::BoxDestoryed);
    EXPECT_FALSE(object("box").activeSelf());
    EXPECT_TRUE(object("boxAlert").activeSelf());
    EXPECT_FALSE(object("ThemeSoundTrack").activeSelf());
    EXPECT_FALSE(object("BossSoundTrack").activeSelf());

    Time::setTimeScale(0.0f);  // the hero holds the level still while the box is broken
    // Three frames have run, so this click falls in the second of the next two, and the button has
    // to work at time scale 0.
    run->queueScript("5 click tryagain\n");
    run->step(2);
    EXPECT_EQ(scenesLoaded().size(), 2u);
    // The flag is static and outlives the scene's objects, so the restart has to clear it.
    EXPECT_FALSE(game::box::BoxDestoryed);
    EXPECT_TRUE(object("box").activeSelf());
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(LevelSceneTest, TheWinPanelMovesOnThroughLoadingToTheNextWorld) {
    start("2 click okformission\n3 activate YouWin\n4 click Nextlevelbtn\n",
          {{"SelectedLevel", "GraveOnefloorFiveWavesSingle"}});
    // Stops before frame 3, so the first world is seen before the win panel opens.
    run->step(2);
    EXPECT_TRUE(object("WMGraveOnefloorObj").activeSelf());
    EXPECT_FALSE(object("WMWinterOnefloorObj").activeSelf());
    run->step(10);
    EXPECT_EQ(scenesLoaded(), (std::vector<std::string>{"GamePlay", "Loading", "GamePlay"}));
    EXPECT_EQ(Settings::getString("SelectedLevel", ""), "WinterOnefloorFiveWavesSingle");
    EXPECT_TRUE(object("WMWinterOnefloorObj").activeSelf());
    EXPECT_TRUE(object("BGWinterOnefloor").activeSelf());
    EXPECT_FALSE(object("WMGraveOnefloorObj").activeSelf());
}

}  // namespace
