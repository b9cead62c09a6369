// The frame loop: phase order, set-up before the first step, per-class frame order, time scale.
#include "engine/core/engine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Checks the frame loop by letting components write each callback into one shared journal and
// comparing the journal with the expected sequence or count. Recorders add "label:phase" lines, so
// the labels tell objects apart when several run in one scene. The journal and the clock outlive a
// test, which is why the fixture clears both first. Most tests drive a local Scene with chosen
// frame lengths; the reload test goes through SceneManager instead and resets it before and after
// itself.
std::vector<std::string> journal;

class Recorder : public Component {
public:
    explicit Recorder(std::string label) : label_(std::move(label)) {}
    void onCreate() override { journal.push_back(label_ + ":create"); }
    void onEnable() override { journal.push_back(label_ + ":enable"); }
    void onStart() override {
        journal.push_back(label_ + ":start");
        // The routine runs up to its first wait inside this call and writes nothing there, so its
        // first journal line comes one frame after the start.
        startRoutine(loop());
    }
    void onPhysicsStep() override { journal.push_back(label_ + ":physics"); }
    void onUpdate() override { journal.push_back(label_ + ":update"); }
    void onLateUpdate() override { journal.push_back(label_ + ":late"); }
    void onDisable() override { journal.push_back(label_ + ":disable"); }
    void onDestroy() override { journal.push_back(label_ + ":destroy"); }

private:
    Routine loop() {
        for (;;) {
            co_await nextFrame();
            journal.push_back(label_ + ":routine");
        }
    }
    std::string label_;
};

// Behaves exactly like Recorder but is a class of its own, which lets a test give it a separate
// update order.
class OtherRecorder : public Recorder {
public:
    using Recorder::Recorder;
};

class FrameTest : public ::testing::Test {
protected:
    void SetUp() override {
        journal.clear();
        Time::reset();
    }
    void TearDown() override { SceneManager::resetAll(); }
};

TEST_F(FrameTest, PhasesRunInTheDocumentedOrder) {
    Scene scene("test");
    scene.beginBuild();
    scene.create("a").addComponent<Recorder>("a");
    scene.endBuild();
    // Ending the build creates and enables the component, but its start waits for the first frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:create", "a:enable"}));

    journal.clear();
    // 0.02 s frames give exactly one physics step each.
    scene.runFrame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"a:start", "a:physics", "a:update", "a:late"}));
    journal.clear();
    scene.runFrame(0.02f);
    // From the second frame on there is no start line, and the routine resumes between update and
    // late update.
    EXPECT_EQ(journal, (std::vector<std::string>{"a:physics", "a:update", "a:routine", "a:late"}));
}

TEST_F(FrameTest, PhysicsStepsFollowScaledTimeAndStopAtScaleZero) {
    Scene scene("test");
    scene.beginBuild();
    scene.create("a").addComponent<Recorder>("a");
    scene.endBuild();
    auto physicsSteps = [] {
        return std::count(journal.begin(), journal.end(), std::string("a:physics"));
    };

    for (int i = 0; i < 60; ++i) scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(physicsSteps(), 50);  // one second of 0.02 s steps

    journal.clear();
    Time::setTimeScale(0.0f);
    for (int i = 0; i < 60; ++i) scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(physicsSteps(), 0);
    // Scale zero stops only the physics steps; update still runs once in each of the 60 frames.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), std::string("a:update")), 60);

    journal.clear();
    Time::setTimeScale(0.5f);
    for (int i = 0; i < 60; ++i) scene.runFrame(1.0f / 60.0f);
    // 60 frames at half scale make 0.5 s of game time, and 0.5 / 0.02 gives 25 steps.
    EXPECT_EQ(physicsSteps(), 25);
    Time::setTimeScale(1.0f);
}

TEST_F(FrameTest, SceneBuilderOrdersClassesAndTiesKeepCreationOrder) {
    Scene scene("test");
    // Recorder is given no order, and -1 puts OtherRecorder ahead of it. So b updates first
    // although it was created second, while a and c tie and keep their creation order.
    scene.setUpdateOrder<OtherRecorder>(-1);
    scene.beginBuild();
    scene.create("a").addComponent<Recorder>("a");
    scene.create("b").addComponent<OtherRecorder>("b");
    scene.create("c").addComponent<Recorder>("c");
    scene.endBuild();
    scene.runFrame(0.001f);  // no physics step yet
    std::vector<std::string> updates;
    for (auto& line : journal)
        if (line.ends_with(":update")) updates.push_back(line);
    EXPECT_EQ(updates, (std::vector<std::string>{"b:update", "a:update", "c:update"}));
}

TEST_F(FrameTest, ObjectsActivatedLaterGetTheirSetUpBeforeTheirFirstStep) {
    Scene scene("test");
    scene.beginBuild();
    GameObject& late = scene.create("late");
    late.addComponent<Recorder>("late");
    // Switched off before the build ends, the object gets its create callback but no enable, and
    // the frame below adds neither a start nor any phase.
    late.setActive(false);
    scene.endBuild();
    EXPECT_EQ(journal, (std::vector<std::string>{"late:create"}));
    scene.runFrame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:create"}));

    journal.clear();
    late.setActive(true);
    scene.runFrame(0.02f);
    EXPECT_EQ(journal, (std::vector<std::string>{"late:enable", "late:start", "late:physics", "late:update", "late:late"}));
}

TEST_F(FrameTest, TheLastTimeScaleWrittenInAFrameHolds) {
    Time::setTimeScale(0.0f);
    Time::setTimeScale(1.0f);
    Time::setTimeScale(0.5f);
    EXPECT_FLOAT_EQ(Time::timeScale(), 0.5f);
    Scene scene("test");
    scene.runFrame(0.1f);
    // The scale in force is the last one written, so 0.1 s of real time becomes 0.1 * 0.5 = 0.05 s
    // of game time.
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.05f);
    EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), 0.1f);
    Time::setTimeScale(1.0f);
}

TEST_F(FrameTest, RepeatingCallFiresEveryIntervalAndPausesWhileInactive) {
    Scene scene("test");
    scene.beginBuild();
    GameObject& object = scene.create("healer");
    auto& recorder = object.addComponent<Recorder>("h");
    scene.endBuild();
    int calls = 0;
    recorder.repeat("heal", 1.0f, [&] { ++calls; });

    for (int i = 0; i < 59; ++i) scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(calls, 0);  // the first call comes after one interval
    scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);

    object.setActive(false);
    // These two seconds would be worth two calls if they counted. They are neither counted nor
    // made up later, so after switching on again it takes a further full second to reach the
    // second call.
    for (int i = 0; i < 120; ++i) scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(calls, 1);
    object.setActive(true);
    for (int i = 0; i < 60; ++i) scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(calls, 2);

    recorder.cancelRepeating("heal");
    // Two seconds without a new call show that the name given to repeat is enough to cancel it.
    for (int i = 0; i < 120; ++i) scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(calls, 2);
}

TEST(SceneReload, BuildsTheSceneAgainInsideAndOutsideAFrame) {
    SceneManager::resetAll();
    int builds = 0;
    SceneManager::registerScene("Menu", [&](Scene& s) {
        ++builds;
        s.create("Title");
    });
    SceneManager::load("Menu");
    SceneManager::reload();  // outside a frame: at once, though the old scene owned the name
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(SceneManager::activeName(), "Menu");

    // Asks for a reload from within the update phase, while the scene that owns this component is
    // still running its frame. It is added by hand and not by the registered builder, so the
    // rebuilt scene has none and the reload does not repeat.
    struct Reloader : Component {
        void onUpdate() override { SceneManager::reload(); }
    };
    SceneManager::active()->create("reloader").addComponent<Reloader>();
    SceneManager::runFrame(1.0f / 60.0f);  // inside a frame: at its end
    EXPECT_EQ(builds, 3);
    // The title comes from the builder, so finding it shows that the active scene was filled again
    // and not just emptied.
    ASSERT_NE(SceneManager::active()->find("Title"), nullptr);
    SceneManager::resetAll();
}

}  // namespace
