/*
 * Checks what a playing clip does to the outside: events that call named handlers, and keyed
 * actions that change an object found by path. The ClipEvents tests compare the Recorder's list of
 * calls with exact frame numbers, through loops, speed changes, pauses and handlers that disturb
 * the animator in mid-step. The KeyedActions tests watch a child hit area that the strike clip
 * switches on and off. Small builders supply the controllers and clips, and a last test checks
 * path lookup by itself.
 */
#include "animation_fixture.h"

#include "engine/core/game_object.h"

using engine::AnimationClip;
using engine::AnimatorController;
using engine::GameObject;

namespace animtest {
namespace {

// The state added first is the one the animator starts in, so tests may add further states to the
// result and still begin in "Play".
std::shared_ptr<AnimatorController> single(AnimationClip clip) {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Play", std::move(clip));
    return c;
}

// A looping step cycle: "Step" with the moment of the clip, at its start, middle and end.
AnimationClip stepCycle() {
    // The events are added out of time order on purpose: the clip has to sort them.
    return AnimationClip(0.5f, true).addEvent(0.5f, "Step", 2).addEvent(0, "Step", 0).addEvent(0.25f, "Step", 1);
}

using ClipEvents = AnimationTest;

TEST_F(ClipEvents, FireInOrderWithTheirIntegersAndAcrossTheLoop) {
    makeHero(single(stepCycle()));
    // 45 frames are 0.75 s, one and a half passes of the 0.5 s clip.
    frames(45);
    // The state is entered in frame 1; at a wrap the tail of one pass fires before the head of the next.
    EXPECT_EQ(recorder->calls(),
              (std::vector<std::string>{"Step:0@1", "Step:1@15", "Step:2@30", "Step:0@30", "Step:1@45"}));
}

TEST_F(ClipEvents, AStepSpanningSeveralLoopsFiresEachPassInOrder) {
    auto& a = makeHero(single(stepCycle()));
    a.setSpeed(60.0f);  // one second of clip a frame: two passes
    frames(1);
    // The step ends exactly on the second wrap, so the head of a third pass fires as the seventh
    // call.
    EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"Step:0@1", "Step:1@1", "Step:2@1", "Step:0@1",
                                                            "Step:1@1", "Step:2@1", "Step:0@1"}));
}

TEST_F(ClipEvents, EndOfAClipThatStopsFiresOnce) {
    makeHero(single(AnimationClip(0.5f, false).addEvent(0.5f, "Land").addEvent(0.25f, "Beep")));
    // The clip is over at frame 30. The other 90 frames show that resting on the end does not fire
    // "Land" again.
    frames(120);
    EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"Beep@15", "Land@30"}));
}

TEST_F(ClipEvents, SpeedScalesTheClipRate) {
    struct Case {
        float animatorSpeed, stateSpeed;
        int frame;
    };
    // The two speeds multiply: the event at 0.2 s needs 12 frames at normal rate, so 2 x 2 gives
    // 12 / 4 = 3 and 0.5 x 1 gives 24.
    for (const Case& tc : {Case{1, 1, 12}, Case{2, 1, 6}, Case{1, 2, 6}, Case{2, 2, 3}, Case{0.5f, 1, 24}}) {
        SCOPED_TRACE(testing::Message() << tc.animatorSpeed << " x " << tc.stateSpeed);
        scene = std::make_unique<engine::Scene>("Test");
        // The expected text holds the frame number, so the count has to start over for each case.
        engine::Time::reset();
        auto c = std::make_shared<AnimatorController>();
        c->addState("Play", AnimationClip(1.0f, false).addEvent(0.2f, "Beep"), tc.stateSpeed);
        auto& a = makeHero(c);
        a.setSpeed(tc.animatorSpeed);
        // Enough for the slowest case, which needs 24 frames. The clip does not loop, so the fast
        // cases still beep once.
        frames(30);
        EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"Beep@" + std::to_string(tc.frame)}));
    }
}

TEST_F(ClipEvents, TimeScaleZeroHoldsClipsAndTransitions) {
    auto c = single(AnimationClip(1.0f, true).addEvent(0.2f, "Beep"));
    c->addState("Attack", AnimationClip(0.5f, false));
    c->addTransition("Play", "Attack").ifTrigger("Attack");
    auto& a = makeHero(c);
    frames(5);
    engine::Time::setTimeScale(0);
    // Frames are still counted while the scale is zero, but the clip stays at 5/60 s. Seven more
    // frames make 12/60 = 0.2 s, reached in frame 5 + 30 + 7 = 42.
    frames(30);
    EXPECT_TRUE(recorder->calls().empty());
    engine::Time::setTimeScale(1);
    frames(7);  // the clip went on from where it was held
    EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"Beep@42"}));

    engine::Time::setTimeScale(0);
    // Set during the pause, the trigger stays latched and is taken in the first frame that has
    // time again.
    a.setTrigger("Attack");
    frames(30);
    EXPECT_EQ(a.currentStateName(), "Play");
    engine::Time::setTimeScale(1);
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Attack");
}

TEST_F(ClipEvents, AnEventThatSwitchesTheObjectOffEndsTheStep) {
    // Pooled actors put themselves away from a clip's last event.
    makeHero(single(AnimationClip(1.0f, false).addEvent(0.1f, "Hit", 1).addEvent(0.1f, "Beep")));
    // Added after the Recorder, so the call is logged before the object goes off. It takes no
    // argument although the event carries 1; both kinds of handler answer the same event.
    hero->addComponent<engine::Component>().defineHandler("Hit", std::function<void()>([this] { hero->setActive(false); }));
    frames(10);
    EXPECT_FALSE(hero->activeSelf());
    // "Beep" has the same time as "Hit" but comes later, so it is dropped once the object is off.
    EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"Hit:1@6"}));
}

TEST_F(ClipEvents, AnEventMaySwapTheControllerThatRunsIt) {
    auto other = single(AnimationClip(1.0f, true).addEvent(0, "Land"));
    // Built by hand because makeHero would put the Recorder ahead of the swapping component.
    scene->beginBuild();
    hero = &scene->create("Hero");
    // The swapping handler comes first, so the event goes on to other components after the swap.
    auto& swapper = hero->addComponent<engine::Component>();
    recorder = &hero->addComponent<Recorder>();
    auto& a = hero->addComponent<engine::Animator>();
    scene->endBuild();
    swapper.defineHandler("Beep", std::function<void()>([&] { a.setController(other); }));
    {
        // Only the animator holds this controller, so the swap frees the clip being played.
        auto first = std::make_shared<AnimatorController>();
        first->addState("First", AnimationClip(1.0f, false).addEvent(0.1f, "Beep").addEvent(0.1f, "Step", 1));
        a.setController(first);
    }
    frames(10);
    EXPECT_EQ(a.currentStateName(), "Play");
    // The Recorder still gets "Beep" after the swap, but the old clip's "Step" at the same moment
    // is dropped. The new controller enters its state in the next frame, which gives "Land" at 7.
    EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"Beep@6", "Land@7"}));
}

// --- keyed actions ---

// The hero's sword hit area sits below a body object; the strike switches it on for a moment.
void addSword(GameObject& hero) {
    auto& body = hero.scene().create("Body", &hero);
    hero.scene().create("SwordHit", &body);
}

// Finds the hit area while it is switched off too, so tests can read its flag at either setting.
GameObject* sword(GameObject& hero) { return engine::resolveChildPath(hero, "Body/SwordHit"); }

AnimationClip strike() {
    // The keys are given last first, so this also relies on the clip sorting them. The key at 0
    // closes the area at the start of each strike, whatever was left before.
    return AnimationClip(0.5f, false)
        .addAction(0.3f, "Body/SwordHit", engine::activeKey(false))
        .addAction(0.2f, "Body/SwordHit", engine::activeKey(true))
        .addAction(0, "Body/SwordHit", engine::activeKey(false));
}

using KeyedActions = AnimationTest;

TEST_F(KeyedActions, ChildHitAreaIsOnForTheKeyedFrames) {
    makeHero(single(strike()), addSword);
    ASSERT_TRUE(sword(*hero)->activeSelf());  // as the scene data made it
    std::vector<int> onFrames;
    // One frame at a time, so that the flag is read after each step. The key at 0.2 s applies in
    // frame 12 and the one at 0.3 s in frame 18, which leaves 12 to 17.
    for (int f = 1; f <= 30; ++f) {
        frames(1);
        if (sword(*hero)->activeInHierarchy()) onFrames.push_back(f);
    }
    EXPECT_EQ(onFrames, (std::vector<int>{12, 13, 14, 15, 16, 17}));
}

TEST_F(KeyedActions, ActionsFindTheirTargetAndComeBeforeEventsOfTheSameMoment) {
    std::vector<std::string> log;
    auto note = [&log](const char* what) {
        return [&log, what](GameObject& target) { log.push_back(std::string(what) + " " + target.name()); };
    };
    // The event is added first yet logged last, so actions go before events whatever the order of
    // adding. An empty path means the animated object itself, and an action whose path finds
    // nothing is skipped without a call.
    auto clip = AnimationClip(1.0f, false)
                    .addEvent(0.1f, "Notice")
                    .addAction(0.1f, "", note("self"))
                    .addAction(0.1f, "Body/SwordHit", note("path"))
                    .addAction(0.1f, "SwordHit", note("not a direct child"))
                    .addAction(0.1f, "Body/Missing", note("missing"));
    makeHero(single(clip), addSword);
    recorder->defineHandler("Notice", std::function<void()>([&log] { log.push_back("event"); }));
    frames(6);
    EXPECT_EQ(log, (std::vector<std::string>{"self Hero", "path SwordHit", "event"}));
}

TEST_F(KeyedActions, DefaultActionsResetWhatAnInterruptedStateLeftOn) {
    auto c = single(AnimationClip(1.0f, true));
    c->addState("Attack", strike());
    c->addState("Hurt", AnimationClip(0.5f, false));
    c->addTransition("Play", "Attack").ifTrigger("Attack");
    c->addAnyStateTransition("Hurt").ifTrigger("Hurt");
    // "Hurt" has no key for the hit area, so without this default an interrupted strike would
    // leave it on.
    c->addDefaultAction("Body/SwordHit", engine::activeKey(false));
    auto& a = makeHero(c, addSword);
    frames(1);
    EXPECT_FALSE(sword(*hero)->activeSelf());  // the default applies to the entry state too
    a.setTrigger("Attack");
    // Thirteen frames put the strike at 0.217 s, between its on key at 0.2 and its off key at 0.3.
    // "Hurt" then cuts in before the off key can run.
    frames(13);
    ASSERT_TRUE(sword(*hero)->activeSelf());
    a.setTrigger("Hurt");
    frames(1);
    EXPECT_FALSE(sword(*hero)->activeSelf());
}

TEST(ChildPath, ResolvesDirectChildrenSegmentBySegment) {
    engine::Scene scene("Paths");
    auto& root = scene.create("Hero");
    auto& body = scene.create("Body", &root);
    auto& hit = scene.create("SwordHit", &body);
    struct Case {
        const char* path;
        GameObject* expected;
    };
    // An empty path gives the root and a trailing slash is ignored. "SwordHit" alone gives null
    // because it is a grandchild: a name is looked for one level down, not in the whole tree.
    for (const Case& tc : {Case{"", &root}, Case{"Body", &body}, Case{"Body/SwordHit", &hit}, Case{"Body/", &body},
                           Case{"SwordHit", nullptr}, Case{"Body/Missing", nullptr}, Case{"Missing/SwordHit", nullptr}}) {
        SCOPED_TRACE(tc.path);
        EXPECT_EQ(engine::resolveChildPath(root, tc.path), tc.expected);
    }
}

}  // namespace
}  // namespace animtest
