/*
 * Checks how animators behave as a group and over their lifetime: sharing one controller, being
 * switched off and on, moving to another scene, and being made while frames run. Most of the tests
 * use beeper(), whose regular beep shows by its frame number when an animator began and at what
 * rate it plays. Recorders write to a shared log with the object's name in front, so the order
 * between objects can be checked as well. The last test covers handler names that nothing answers.
 */
#include "animation_fixture.h"

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"
#include "engine/ui/button.h"
#include "tests/support/log_capture.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;

namespace animtest {
namespace {

std::shared_ptr<AnimatorController> beeper() {
    auto c = std::make_shared<AnimatorController>();
    // The event is at the clip's end, so an animator started in frame 1 beeps in frames 6, 12 and
    // so on. "Attack" has no events and no way out, which leaves an animator sent there silent.
    c->addState("Idle", AnimationClip(0.1f, true).addEvent(0.1f, "Beep"));
    c->addState("Attack", AnimationClip(1.0f, false));
    c->addTransition("Idle", "Attack").ifTrigger("Attack");
    return c;
}

engine::Animator& addAnimated(GameObject& object, std::vector<std::string>& log,
                              std::shared_ptr<const AnimatorController> controller) {
    // The log is held by pointer, so it must outlive the frames that are run.
    object.addComponent<Recorder>(&log, object.name() + " ");
    auto& animator = object.addComponent<engine::Animator>();
    animator.setController(std::move(controller));
    return animator;
}

using AnimationSystemTest = AnimationTest;

TEST_F(AnimationSystemTest, SharedControllerKeepsEachAnimatorsOwnStateInSceneOrder) {
    auto c = beeper();
    std::vector<std::string> log;
    scene->beginBuild();
    auto& first = addAnimated(scene->create("First"), log, c);
    auto& second = addAnimated(scene->create("Second"), log, c);
    scene->endBuild();
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"First Beep@6", "Second Beep@6"}));
    // The trigger is set on one animator only. The other staying in "Idle" shows that triggers and
    // states live in the animator, not in the shared controller.
    first.setTrigger("Attack");
    frames(1);
    EXPECT_EQ(first.currentStateName(), "Attack");
    EXPECT_EQ(second.currentStateName(), "Idle");
    log.clear();
    // After frame 7 the second clip stands at 1/60 s. At double speed it reads 3, 5 and 7
    // sixtieths in frames 8 to 10, passing the end at 6 in frame 10, and passes it again in frame
    // 13.
    second.setSpeed(2.0f);
    // Made between frames, so its first step is frame 8 and its sixth is frame 13. It beeps there
    // after "Second", which comes earlier in the scene.
    auto& third = scene->create("Third");
    addAnimated(third, log, c);
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"Second Beep@10", "Second Beep@13", "Third Beep@13"}));
}

TEST_F(AnimationSystemTest, InactiveOrDisabledAnimatorsDoNotAdvance) {
    for (bool switchObject : {true, false}) {
        SCOPED_TRACE(switchObject ? "object inactive" : "animator disabled");
        scene = std::make_unique<engine::Scene>("Test");
        engine::Time::reset();
        auto& a = makeHero(beeper());
        frames(3);
        if (switchObject) {
            hero->setActive(false);
        } else {
            a.setEnabled(false);
        }
        // Longer than three passes of the clip, so an animator that still advanced would beep
        // here.
        frames(20);
        EXPECT_TRUE(recorder->calls().empty());
        EXPECT_EQ(a.currentStateName(), "Idle");
        if (switchObject) {
            hero->setActive(true);
        } else {
            a.setEnabled(true);
        }
        // Both ways of switching back on restart the clip. Frames 24 to 29 make a full pass and
        // beep at 29; going on from the 3 frames already played would beep at 26.
        frames(6);
        EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"Beep@29"}));
    }
}

TEST_F(AnimationSystemTest, AnimatorCarriedIntoTheNextSceneKeepsPlaying) {
    std::vector<std::string> log;
    // The manager's state is static, so it is reset before the test and again after it. The
    // "First" builder and the hero's Recorder both refer to the local log, so nothing may run them
    // once the test returns.
    engine::SceneManager::resetAll();
    engine::SceneManager::registerScene("First", [&](engine::Scene& s) {
        auto& hero = s.create("Hero");
        addAnimated(hero, log, beeper());
        engine::SceneManager::keepAcrossLoads(hero);
    });
    engine::SceneManager::registerScene("Second", [](engine::Scene& s) { s.create("Ground"); });
    engine::SceneManager::load("First");
    for (int i = 0; i < 6; ++i) engine::SceneManager::runFrame(kFrame);
    engine::SceneManager::load("Second");
    // The second scene makes only "Ground", so the beep at 12 has to come from the carried hero.
    // The frame count goes on across the load.
    for (int i = 0; i < 6; ++i) engine::SceneManager::runFrame(kFrame);
    engine::SceneManager::resetAll();
    EXPECT_EQ(log, (std::vector<std::string>{"Hero Beep@6", "Hero Beep@12"}));
}

TEST_F(AnimationSystemTest, AnimatorMadeByAKeyStartsOnTheNextFrame) {
    auto c = beeper();
    std::vector<std::string> spawnedLog;
    // The clip does not loop, so the key runs once and makes a single "Smoke". Frames 4 to 9 are
    // its first full pass.
    auto spawn = AnimationClip(1.0f, false).addAction(0.05f, "", [&](GameObject& target) {
        addAnimated(target.scene().create("Smoke"), spawnedLog, c);
    });
    auto spawner = std::make_shared<AnimatorController>();
    spawner->addState("Spawn", spawn);
    makeHero(spawner);
    frames(9);
    EXPECT_EQ(spawnedLog, (std::vector<std::string>{"Smoke Beep@9"}));  // made in frame 3, first stepped in frame 4
}

}  // namespace
}  // namespace animtest

namespace animtest {
namespace {

// A misspelt handler name does not pass in silence: a clip event or a button that names a
// handler nobody has is reported once per name, in the log and in the trace.
TEST_F(AnimationSystemTest, AHandlerNameThatNothingAnswersIsReportedOncePerName) {
    testsupport::LogCapture log;
    auto c = std::make_shared<AnimatorController>();
    // "Bepe" is met only by the clip, "Lnad" by both the clip and the button below, so the second
    // name tests that the two sources share one report.
    c->addState("Idle", AnimationClip(0.1f, true).addEvent(0.05f, "Beep").addEvent(0.05f, "Bepe").addEvent(0.1f, "Lnad"));
    makeHero(c, [](GameObject& hero) {
        auto& button = hero.scene().create("Button", &hero).addComponent<engine::Button>();
        // The Recorder can be fetched here because makeHero adds it before it calls this function.
        button.bind(*hero.getComponent<Recorder>(), "Land");
        button.bind(*hero.getComponent<Recorder>(), "Lnad");
    });
    // 30 frames are 0.5 s, five passes of the 0.1 s clip.
    frames(30);  // every event many times over
    engine::Button& button = *hero->findChild("Button")->getComponent<engine::Button>();
    for (int i = 0; i < 3; ++i) button.click();

    EXPECT_EQ(traced("missing-handler", "handler", "Bepe"), 1);
    EXPECT_EQ(traced("missing-handler", "handler", "Lnad"), 1) << "the clip's and the button's are one name";
    EXPECT_EQ(traced("missing-handler", "handler", "Beep"), 0);
    // One warning for each of the two unknown names, after ten failed clip events and three failed
    // clicks.
    EXPECT_EQ(log.count(engine::LogLevel::Warning), 2);
    EXPECT_TRUE(log.contains("a clip event of Hero: no handler \"Bepe\""));
    EXPECT_EQ(button.unansweredHandlers(), std::vector<std::string>{"Lnad"});
    EXPECT_GE(recorder->calls().size(), 8u) << "the names that exist still work: five beeps, three lands";
}

}  // namespace
}  // namespace animtest
