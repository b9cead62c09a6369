// The pause control: game time held at 0 while paused and put back every other frame, before
// the hero's and the directors' own writes; leaving the level never carries a stopped clock
// into the next scene.
#include "actors/level/pausebtn.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

using namespace engine;
using game::pausebtn;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Stands in for the hero and the win routine: writes 0 every frame while asked to.
class TimeStopper : public Component {
public:
    static inline bool stopping = false;
    void onUpdate() override {
        if (stopping) Time::setTimeScale(0.0f);
    }
};

// Notes the game time a frame step of a freshly loaded scene sees first.
class FirstFrame : public Component {
public:
    static inline float deltaTime = -1;
    void onUpdate() override {
        if (deltaTime < 0) deltaTime = Time::deltaTime();
    }
};

class PauseTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        TimeStopper::stopping = false;
        FirstFrame::deltaTime = -1;
        SceneManager::registerScene("Level", [this](Scene& scene) { buildLevel(scene); });
        SceneManager::registerScene("Menu", [](Scene& scene) { scene.create("MenuRoot").addComponent<FirstFrame>(); });
        SceneManager::load("Level");
        frames(1);
    }
    void TearDown() override { support::resetEngine(); }

    void buildLevel(Scene& scene) {
        scene.create("Hero").addComponent<TimeStopper>();  // made first: creation order alone would run it first
        auto& control = scene.create("pausebtn").addComponent<pausebtn>();
        control.pausepanel = &scene.create("pausepanel");
        control.admobpref = &scene.create("admobpref");
        control.displaywave = &scene.create("displaywave");
        control.GameoverPanel = &scene.create("GameoverPanel");
        control.pausepanel->setActive(false);
        control.admobpref->setActive(false);
        scene.create("Recorder").addComponent<FirstFrame>();
    }

    static void frames(int n) {
        for (int i = 0; i < n; ++i) SceneManager::runFrame(kFrame);
    }
    static pausebtn& control() { return *SceneManager::active()->findFirst<pausebtn>(); }
    static bool shown(const char* name) { return SceneManager::active()->findIncludingInactive(name)->activeSelf(); }
};

TEST_F(PauseTest, PausingTwiceStaysPausedAndOneContinueResumes) {
    control().invokeHandler("Pause");
    control().invokeHandler("Pause");
    frames(1);
    EXPECT_TRUE(control().ispaused);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    EXPECT_TRUE(shown("pausepanel"));
    EXPECT_TRUE(shown("admobpref"));
    EXPECT_FALSE(shown("displaywave"));

    double before = Time::time();
    frames(30);
    EXPECT_EQ(Time::time(), before);  // nothing moves while paused

    control().invokeHandler("Continue");
    frames(1);
    EXPECT_FALSE(control().ispaused);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(shown("pausepanel"));
    EXPECT_FALSE(shown("admobpref"));
    EXPECT_TRUE(shown("displaywave"));
    frames(1);
    EXPECT_GT(Time::time(), before);
}

TEST_F(PauseTest, TimeIsPutBackEveryFrameNotOnlyOnAChange) {
    Time::setTimeScale(0.0f);  // a win routine's stop in another step of the frame
    frames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
    Time::setTimeScale(0.5f);  // the hero's shot
    frames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

TEST_F(PauseTest, StepsBeforeTheHeroSoTheHerosStopHoldsForTheFrame) {
    TimeStopper::stopping = true;  // the box is broken
    frames(3);
    EXPECT_EQ(Time::timeScale(), 0.0f);
    TimeStopper::stopping = false;
    frames(1);
    EXPECT_EQ(Time::timeScale(), 1.0f);
}

// Restart, menu and game-over restart, from a paused level and from one the hero has stopped.
TEST_F(PauseTest, LeavingTheLevelStartsTheNextSceneAtTimeScaleOne) {
    struct Case {
        const char* handler;
        const char* scene;
        bool paused;
    } cases[] = {
        {"RestartGame", "Level", true},   {"RestartGame", "Level", false}, {"toMainMenu", "Menu", true},
        {"toMainMenu", "Menu", false},    {"GameoverRestart", "Level", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + (c.paused ? " paused" : " stopped by the hero"));
        SceneManager::load("Level");
        frames(1);
        if (c.paused) control().Pause();
        TimeStopper::stopping = !c.paused;
        frames(2);
        ASSERT_EQ(Time::timeScale(), 0.0f);
        TimeStopper::stopping = false;
        FirstFrame::deltaTime = -1;

        control().invokeHandler(c.handler);
        EXPECT_EQ(SceneManager::activeName(), c.scene);
        EXPECT_EQ(Time::timeScale(), 1.0f);
        frames(1);
        EXPECT_FLOAT_EQ(FirstFrame::deltaTime, kFrame);  // the first frame step already runs
        if (std::string(c.scene) == "Level") {
            EXPECT_FALSE(control().ispaused);
        }
    }
}

TEST_F(PauseTest, GameOverRestartClosesThePanelBeforeReloading) {
    Trace::collect(true);
    control().GameoverPanel->setActive(true);
    control().GameoverRestart();
    std::vector<std::string> seen;
    for (const auto& event : Trace::collected()) {
        std::string ev = event.value("ev", "");
        if (ev == "deactivate" && event.value("name", "") == "GameoverPanel") seen.push_back("panel closed");
        if (ev == "scene") seen.push_back("scene " + event.value("name", ""));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"panel closed", "scene Level"}));
}

TEST_F(PauseTest, QuitAsksTheApplicationToEnd) {
    control().invokeHandler("QuitGame");
    EXPECT_TRUE(SceneManager::quitRequested());
}

TEST_F(PauseTest, MissingPanelsAreSkipped) {
    pausebtn& bare = SceneManager::active()->create("bare").addComponent<pausebtn>();
    bare.Pause();
    bare.Continue();
    EXPECT_FALSE(bare.ispaused);
}

}  // namespace
