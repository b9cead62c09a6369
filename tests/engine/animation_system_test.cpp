#include "animation_fixture.h"

#include "engine/animation/animation_system.h"
#include "engine/core/game_object.h"
#include "engine/core/scene_manager.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;

namespace animtest {
namespace {

std::shared_ptr<AnimatorController> beeper() {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle", AnimationClip(0.1f, true).addEvent(0.1f, "Beep"));
    c->addState("Attack", AnimationClip(1.0f, false));
    c->addTransition("Idle", "Attack").ifTrigger("Attack");
    return c;
}

engine::Animator& addAnimated(GameObject& object, std::vector<std::string>& log,
                              std::shared_ptr<const AnimatorController> controller) {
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
    first.setTrigger("Attack");
    frames(1);
    EXPECT_EQ(first.currentStateName(), "Attack");
    EXPECT_EQ(second.currentStateName(), "Idle");
    log.clear();
    second.setSpeed(2.0f);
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
        frames(20);
        EXPECT_TRUE(recorder->calls().empty());
        EXPECT_EQ(a.currentStateName(), "Idle");
        if (switchObject) {
            hero->setActive(true);
        } else {
            a.setEnabled(true);
        }
        frames(6);
        EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"Beep@29"}));
    }
}

TEST_F(AnimationSystemTest, AnimatorCarriedIntoTheNextSceneKeepsPlaying) {
    std::vector<std::string> log;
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
    for (int i = 0; i < 6; ++i) engine::SceneManager::runFrame(kFrame);
    engine::SceneManager::resetAll();
    EXPECT_EQ(log, (std::vector<std::string>{"Hero Beep@6", "Hero Beep@12"}));
}

TEST_F(AnimationSystemTest, AnimatorMadeByAKeyStartsOnTheNextFrame) {
    auto c = beeper();
    std::vector<std::string> spawnedLog;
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
