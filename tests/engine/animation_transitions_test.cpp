/*
 * Checks when an animator changes state: triggers, exit times, parameter conditions, any-state
 * transitions and the return to the entry state. Most tests set parameters between frames, run an
 * exact number of frames and read the current state, so they also fix the order inside a frame:
 * transitions are judged before the clip advances. fighter() is the common controller, and tests
 * that need another shape build their own. Trace counts show how often a state was entered, which
 * the current name alone cannot tell.
 */
#include "animation_fixture.h"

#include "engine/core/game_object.h"

#include <nlohmann/json.hpp>

using engine::AnimationClip;
using engine::AnimatorController;
using engine::TransitionBuilder;

namespace animtest {
namespace {

// Idle loops; Attack plays half a second and returns; Combo follows a second "Attack" during
// Attack; Hurt can be reached from Idle only, so a "Hurt" set elsewhere has to wait.
std::shared_ptr<AnimatorController> fighter() {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle", AnimationClip(1.0f, true).addEvent(0, "Beep"));
    c->addState("Attack", AnimationClip(0.5f, false));
    c->addState("Combo", AnimationClip(0.5f, false));
    c->addState("Hurt", AnimationClip(0.5f, false));
    // Naming a trigger in a condition is enough to declare it; no separate call is made for
    // "Attack" or "Hurt".
    c->addTransition("Idle", "Attack").ifTrigger("Attack");
    c->addTransition("Attack", "Combo").ifTrigger("Attack");
    c->addTransition("Attack", "Idle").exitTime(1.0f);
    c->addTransition("Idle", "Hurt").ifTrigger("Hurt");
    // No transition mentions these two, so they are declared by hand. They serve the tests of
    // reading and keeping values.
    c->addBool("Grounded");
    c->addFloat("Run", 0.25f);
    return c;
}

using Transitions = AnimationTest;

TEST_F(Transitions, TriggerIsConsumedByTheTransitionThatFires) {
    auto& a = makeHero(fighter());
    frames(2);
    a.setTrigger("Attack");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Attack");
    // Still set, it would chain on into Combo.
    frames(5);
    EXPECT_EQ(a.currentStateName(), "Attack");
    // Only 6 frames into a 30 frame clip, so the way back to "Idle" by exit time cannot interfere.
    a.setTrigger("Attack");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Combo");
    // Both calls to setTrigger are traced, while "Combo" is entered once.
    EXPECT_EQ(traced("trigger", "trigger", "Attack"), 2);
    EXPECT_EQ(traced("state", "state", "Combo"), 1);
}

TEST_F(Transitions, TriggerStaysLatchedUntilAStateCanUseIt) {
    auto& a = makeHero(fighter());
    // Set before the first frame, the trigger is used in frame 1 itself: the animator enters
    // "Idle" and moves on to "Attack" at once.
    a.setTrigger("Attack");
    frames(1);
    ASSERT_EQ(a.currentStateName(), "Attack");
    a.setTrigger("Hurt");  // no transition out of Attack uses it
    // Brings "Attack" to 30/60 s, exactly its end. Transitions are judged before the clip
    // advances, so the exit is taken one frame later.
    frames(29);
    EXPECT_EQ(a.currentStateName(), "Attack");
    frames(1);  // Attack's end: back to Idle
    EXPECT_EQ(a.currentStateName(), "Idle");
    // "Hurt" was latched all along, but the change to "Idle" used up the previous frame; the next
    // transition waits for this one.
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Hurt");
}

TEST_F(Transitions, ResetTriggerClearsALatchedTrigger) {
    auto& a = makeHero(fighter());
    frames(1);
    a.setTrigger("Attack");
    EXPECT_TRUE(a.isTriggerSet("Attack"));
    a.resetTrigger("Attack");
    EXPECT_FALSE(a.isTriggerSet("Attack"));
    frames(3);
    EXPECT_EQ(a.currentStateName(), "Idle");
    a.setTrigger("Attack");
    frames(1);  // taken by the transition
    EXPECT_FALSE(a.isTriggerSet("Attack"));
}

TEST_F(Transitions, ExitTimeWaitsForTheNormalisedTime) {
    struct Case {
        const char* name;
        bool loop;
        float exitTime;
        int lastFrameInA;  // the state is entered in frame 1 and advances 1/60 s a frame
    };
    const Case cases[] = {
        {"end of a clip that stops", false, 1.0f, 30},
        {"half way", false, 0.5f, 15},
        {"two passes of a loop", true, 2.0f, 60},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        scene = std::make_unique<engine::Scene>("Test");
        // The old scene is replaced above, and the clock restarts with the new one.
        engine::Time::reset();
        auto c = std::make_shared<AnimatorController>();
        c->addState("A", AnimationClip(0.5f, tc.loop));
        c->addState("B", AnimationClip(1.0f, true));
        c->addTransition("A", "B").exitTime(tc.exitTime);
        auto& a = makeHero(c);
        frames(tc.lastFrameInA);
        EXPECT_EQ(a.currentStateName(), "A");
        frames(1);
        EXPECT_EQ(a.currentStateName(), "B");
    }
}

TEST_F(Transitions, ExitTimeAndConditionsMustBothHold) {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Jump", AnimationClip(0.5f, false));
    c->addState("Land", AnimationClip(0.5f, false));
    c->addTransition("Jump", "Land").exitTime(1.0f).ifTrue("Grounded");
    auto& a = makeHero(c);
    a.setBool("Grounded", true);
    frames(10);
    EXPECT_EQ(a.currentStateName(), "Jump");  // grounded, but the clip is not over
    a.setBool("Grounded", false);
    // Frame 50, well past the clip's end at 30. The exit time is a threshold and not a single
    // moment, so the transition is still open when "Grounded" comes true later.
    frames(40);
    EXPECT_EQ(a.currentStateName(), "Jump");  // over, but in the air
    a.setBool("Grounded", true);
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Land");
}

TEST_F(Transitions, ConditionsOnEachParameterType) {
    // condition fills in the transition before the animator exists; set then changes the
    // animator's parameters before the one frame that decides.
    struct Case {
        const char* name;
        std::function<void(TransitionBuilder&)> condition;
        std::function<void(engine::Animator&)> set;
        bool fires;
    };
    const Case cases[] = {
        {"float greater", [](auto& t) { t.ifGreater("Run", 0.5f); }, [](auto& a) { a.setFloat("Run", 0.6f); }, true},
        {"float greater is strict", [](auto& t) { t.ifGreater("Run", 0.5f); }, [](auto& a) { a.setFloat("Run", 0.5f); }, false},
        {"float less", [](auto& t) { t.ifLess("Run", 0.5f); }, [](auto& a) { a.setFloat("Run", 0.4f); }, true},
        {"float less, not met", [](auto& t) { t.ifLess("Run", 0.5f); }, [](auto& a) { a.setFloat("Run", 0.7f); }, false},
        {"int equals", [](auto& t) { t.ifEquals("Mode", 2); }, [](auto& a) { a.setInteger("Mode", 2); }, true},
        {"int equals, other value", [](auto& t) { t.ifEquals("Mode", 2); }, [](auto& a) { a.setInteger("Mode", 3); }, false},
        {"int not equal", [](auto& t) { t.ifNotEquals("Mode", 0); }, [](auto& a) { a.setInteger("Mode", 1); }, true},
        {"int greater", [](auto& t) { t.ifGreater("Count", 2); }, [](auto& a) { a.setInteger("Count", 3); }, true},
        {"int greater is strict", [](auto& t) { t.ifGreater("Count", 2); }, [](auto& a) { a.setInteger("Count", 2); }, false},
        {"int less", [](auto& t) { t.ifLess("Count", 2); }, [](auto& a) { a.setInteger("Count", 1); }, true},
        {"bool true", [](auto& t) { t.ifTrue("Jump"); }, [](auto& a) { a.setBool("Jump", true); }, true},
        {"bool true, unset", [](auto& t) { t.ifTrue("Jump"); }, [](auto&) {}, false},
        {"bool false", [](auto& t) { t.ifFalse("Jump"); }, [](auto&) {}, true},
        {"all conditions must hold",
         [](auto& t) { t.ifTrue("Jump").ifGreater("Run", 0.5f); },
         [](auto& a) { a.setBool("Jump", true); }, false},
        {"a type clash never holds", [](auto& t) { t.ifTrue("Jump").ifTrigger("Jump"); },
         [](auto& a) { a.setBool("Jump", true); a.setTrigger("Jump"); }, false},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        scene = std::make_unique<engine::Scene>("Test");
        auto c = std::make_shared<AnimatorController>();
        // The "Mode" cases need no such line, because comparing for equality is done on integers.
        // Greater and less serve floats as well.
        c->addInteger("Count");  // declared as an integer, compared with greater/less
        c->addState("Idle", AnimationClip(1.0f, true));
        c->addState("Move", AnimationClip(1.0f, true));
        auto t = c->addTransition("Idle", "Move");
        tc.condition(t);
        auto& a = makeHero(c);
        tc.set(a);
        // One frame is enough: the animator enters "Idle" and judges its transitions in the same
        // frame.
        frames(1);
        EXPECT_EQ(a.isInState("Move"), tc.fires);
    }
}

TEST_F(Transitions, AnyStateTransitionComesFromEveryStateAndBeforeTheStatesOwn) {
    // One controller serves both passes, as the running state is kept in each animator.
    auto c = fighter();
    c->addAnyStateTransition("Hurt").ifTrigger("Hurt");
    for (const char* from : {"Idle", "Attack"}) {
        SCOPED_TRACE(from);
        scene = std::make_unique<engine::Scene>("Test");
        auto& a = makeHero(c);
        // Set before the first frame, so the animator is in "Attack" from frame 1 and still there
        // after two frames.
        if (std::string(from) == "Attack") a.setTrigger("Attack");
        frames(2);
        ASSERT_EQ(a.currentStateName(), from);
        a.setTrigger("Hurt");
        // Each starting state has its own use for this trigger: "Idle" would go to "Attack" and
        // "Attack" to "Combo".
        a.setTrigger("Attack");  // the state's own transition loses to the any-state one
        frames(1);
        EXPECT_EQ(a.currentStateName(), "Hurt");
    }
}

TEST_F(Transitions, AnyStateIntoTheCurrentStateRestartsOnlyOnATrigger) {
    auto c = std::make_shared<AnimatorController>();
    c->addState("Idle", AnimationClip(1.0f, true));
    c->addState("Dead", AnimationClip(1.0f, false).addEvent(0, "Beep"));
    c->addState("Hurt", AnimationClip(0.5f, false).addEvent(0, "Step", 7));
    c->addAnyStateTransition("Dead").ifTrue("Dead");
    c->addAnyStateTransition("Hurt").ifTrigger("Hurt");
    c->addTransition("Hurt", "Idle").exitTime(1.0f);

    auto& a = makeHero(c);
    // Takes the animator from the entry state "Idle" to "Hurt" within frame 1.
    a.setTrigger("Hurt");
    frames(10);
    a.setTrigger("Hurt");  // a second hit restarts the hurt clip
    frames(10);
    EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"Step:7@1", "Step:7@11"}));
    // The restart in frame 11 set the clip back to its start. Frames 11 to 20 then play 10 of its
    // 30 frames; without the restart it would stand at 20/30.
    EXPECT_NEAR(a.normalizedTime(), 10.0f / 30.0f, 1e-4f);

    a.setBool("Dead", true);
    // The bool stays true all this time. If it could lead from "Dead" into "Dead" again, the clip
    // would restart each frame and the trace would count many entries, not one.
    frames(120);
    EXPECT_EQ(a.currentStateName(), "Dead");
    EXPECT_EQ(traced("state", "state", "Dead"), 1);
    EXPECT_EQ(recorder->calls().back(), "Beep@21");
}

TEST_F(Transitions, ReactivationReturnsToTheEntryStateAndClearsTriggers) {
    auto c = fighter();
    c->addState("Spawn", AnimationClip(0.5f, false).addEvent(0, "Land"));
    c->addTransition("Spawn", "Idle").exitTime(1.0f);
    // Gives a "Hurt" trigger that survived the switching off a way to show itself: the animator
    // would leave "Spawn" at once.
    c->addTransition("Spawn", "Hurt").ifTrigger("Hurt");
    // Needed because "Idle" was added first and would otherwise be where the animator starts.
    c->setEntryState("Spawn");
    auto& a = makeHero(c);
    // "Spawn" ends at frame 30 and is left in frame 31, where "Idle" fires its "Beep".
    frames(31);
    a.setTrigger("Attack");
    frames(1);
    ASSERT_EQ(a.currentStateName(), "Attack");
    a.setBool("Grounded", true);
    a.setFloat("Run", 1.0f);
    a.setTrigger("Hurt");  // latched: nothing out of Attack uses it

    hero->setActive(false);
    frames(3);
    hero->setActive(true);
    // The return to the entry state happens on activation itself, before a frame has run.
    EXPECT_EQ(a.currentStateName(), "Spawn");
    frames(1);
    EXPECT_EQ(a.currentStateName(), "Spawn");  // "Hurt" was cleared
    // Bools and floats keep their values through the switching off; triggers do not.
    EXPECT_TRUE(a.getBool("Grounded"));
    EXPECT_EQ(a.getFloat("Run"), 1.0f);
    // Frames 33 to 35 passed while the hero was off, so the second "Land" comes in frame 36.
    EXPECT_EQ(recorder->calls(), (std::vector<std::string>{"Land@1", "Beep@31", "Land@36"}));
}

TEST_F(Transitions, UnknownParametersAreHarmless) {
    auto& a = makeHero(fighter());
    EXPECT_EQ(a.getFloat("Run"), 0.25f);  // the controller's initial value
    a.setTrigger("Nope");
    a.resetTrigger("Nope");
    a.setBool("Nope", true);
    a.setFloat("Nope", 2.0f);
    a.setInteger("Nope", 3);
    // A setter of the wrong type changes nothing: the reads below still give false and 0.25.
    a.setFloat("Grounded", 1.0f);  // a bool, not a float
    a.setBool("Run", true);        // a float, not a bool
    EXPECT_FALSE(a.getBool("Nope"));
    EXPECT_FALSE(a.isTriggerSet("Nope"));
    // Reading a name the controller does not have gives the zero value of the type asked for.
    EXPECT_EQ(a.getFloat("Nope"), 0.0f);
    EXPECT_EQ(a.getInteger("Nope"), 0);
    EXPECT_FALSE(a.getBool("Grounded"));
    EXPECT_EQ(a.getFloat("Run"), 0.25f);
    frames(2);
    EXPECT_EQ(a.currentStateName(), "Idle");
    // The count of one also shows that resetTrigger adds no trigger event.
    EXPECT_EQ(traced("trigger", "trigger", "Nope"), 1);  // what the game asked for is still traced
}

TEST_F(Transitions, AnimatorWithoutControllerIsHarmless) {
    auto& a = makeHero(nullptr);
    a.setTrigger("Attack");
    a.setBool("Grounded", true);
    frames(3);
    // With no controller there is no parameter to hold the value, so the setter has no effect.
    EXPECT_FALSE(a.getBool("Grounded"));
    EXPECT_EQ(a.currentStateName(), "");
    // The state name is empty, yet asking for the empty name is still false: there is no current
    // state to be in.
    EXPECT_FALSE(a.isInState(""));
    nlohmann::json probe = nlohmann::json::object();
    a.describe(probe);
    // The key is written even without a state.
    EXPECT_EQ(probe["state"], "");
}

TEST_F(Transitions, TraceAndProbeShowTheStateEntered) {
    auto& a = makeHero(fighter());
    frames(1);
    a.setTrigger("Attack");
    frames(1);
    std::vector<nlohmann::json> animation;
    // Other kinds of event may be in the trace, so these two are picked out with their order kept.
    for (const auto& e : engine::Trace::collected())
        if (e["ev"] == "state" || e["ev"] == "trigger") animation.push_back(e);
    // Stops the test here if the count is wrong, since the lines below index up to 2. Entering the
    // first state counts as a state event, just like a transition.
    ASSERT_EQ(animation.size(), 3u);
    EXPECT_EQ(animation[0]["state"], "Idle");
    EXPECT_EQ(animation[0]["object"], "Hero");
    EXPECT_EQ(animation[1]["ev"], "trigger");
    EXPECT_EQ(animation[1]["trigger"], "Attack");
    EXPECT_EQ(animation[2]["state"], "Attack");
    // The trigger was set after frame 1 and used in frame 2, the frame the event carries.
    EXPECT_EQ(animation[2]["f"], 2);
    nlohmann::json probe = nlohmann::json::object();
    a.describe(probe);
    EXPECT_EQ(probe["state"], "Attack");
}

}  // namespace
}  // namespace animtest
