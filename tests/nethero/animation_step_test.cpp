// The network hero's animation step and its moves' routines, on the game's hero templates.
#include "tests/nethero/hero_arena.h"

#include "actors/netgun/gun.h"
#include "engine/core/engine.h"

#include <gtest/gtest.h>

namespace {

using game::HeroActionState;
using game::HeroButton;
using nethero::HeroArena;

class AnimationStep : public HeroArena {};

// Each row makes one UpdateAnimator call on a fresh hero and then checks everything the call could
// change, so a side effect fails the row as surely as a missing effect.
TEST_F(AnimationStep, EachNameActsUnlessItsStatePlaysOrARoutineHoldsIt) {
    struct Case {
        const char* name;
        bool running;        // the hero is in "RunPlayerRun" (walked until just now)
        bool routine;        // OnCorroutine
        float run;           // "PlayerRun" afterwards
        HeroActionState state;
        bool routineAfter;   // OnCorroutine afterwards
        const char* trigger;  // set afterwards, or nullptr
    };
    // IDLE in the state column mostly means that the step did nothing, because the loop sets IDLE
    // just before the call. In the second row the run value stays 1, since a running routine stops
    // the empty name from clearing it; in the fourth the hero already runs, so RUN is not entered
    // again.
    const Case cases[] = {
        {"", false, false, 0, HeroActionState::IDLE, false, nullptr},
        {"", true, true, 1, HeroActionState::IDLE, true, nullptr},  // only when no routine runs
        {"PlayerRun", false, false, 1, HeroActionState::RUN, false, nullptr},
        {"PlayerRun", true, false, 1, HeroActionState::IDLE, false, nullptr},  // already running: untouched
        {"PlayerSimpleAttack", false, false, 0, HeroActionState::PUNCH, true, "PlayerSimpleAttack"},
        {"PlayerSimpleAttack", false, true, 0, HeroActionState::IDLE, true, nullptr},
        {"PlayerShoots", false, false, 0, HeroActionState::SHOOT, true, "PlayerShoots"},
        {"PlayerSpin", false, false, 0, HeroActionState::PUNCH, true, "PlayerSpin"},
        {"PlayerDive", false, false, 0, HeroActionState::PUNCH, true, "PlayerDive"},
        {"drinkinglife", false, false, 0, HeroActionState::PUNCH, true, "drinkinglife"},
        {"PlayerHurts", false, false, 0, HeroActionState::DAMAGE, false, "PlayerHurts"},
        {"PlayerHurts", false, true, 0, HeroActionState::IDLE, true, nullptr},
        {"PlayerDead", false, true, 0, HeroActionState::DEAD, true, "PlayerDead"},  // even in a routine
        {"OnDamage", false, false, 0, HeroActionState::IDLE, false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + (c.running ? " running" : "") + (c.routine ? " in a routine" : ""));
        // Rebuilding the arena keeps a trigger, a started routine or a death from leaking into the
        // next row. GoogleTest's own SetUp and TearDown bracket the loop, so the calls stay
        // paired.
        TearDown();
        SetUp();
        game::PlayerManager& hero = local();
        engine::Animator& anim = animatorOf(hero);
        if (c.running) {
            hold(1);
            play(0.2f);
            // No time is played after the release, so the animator is still in its run state when
            // the step is called.
            hold(0);
            ASSERT_EQ(anim.currentStateName(), "RunPlayerRun");
        }
        // The state entered last shows whether the step acted.
        hero.currentStateBehaviour = HeroActionState::IDLE;
        // Only the flag is set and no routine stands behind it, so nothing lowers it before the
        // checks.
        hero.OnCorroutine = c.routine;
        hero.UpdateAnimator(c.name);
        EXPECT_EQ(anim.getFloat("PlayerRun"), c.run);
        EXPECT_EQ(hero.currentStateBehaviour, c.state);
        EXPECT_EQ(hero.OnCorroutine, c.routineAfter);
        // All the triggers are checked, so one set by mistake fails too. A null expected trigger
        // stops at the && before a string is built from it, and means that none may be set.
        for (const char* trigger :
             {"PlayerSimpleAttack", "PlayerShoots", "PlayerSpin", "PlayerDive", "drinkinglife", "PlayerHurts", "PlayerDead"})
            EXPECT_EQ(anim.isTriggerSet(trigger), c.trigger && std::string(c.trigger) == trigger) << trigger;
        EXPECT_EQ(hero.brumkelisdead, std::string(c.name) == "PlayerDead");
    }
}

// The moves run one after another on the same hero, so each must have ended before the next press:
// a routine still holding the hero would block the next move.
TEST_F(AnimationStep, TheRoutinesWaitTheirTimeThenEndStandingAndLowerTheirButton) {
    struct Case {
        const char* name;
        HeroButton button;
        float seconds;
    };
    game::PlayerManager& hero = local();
    // The waits are read from the hero, so the shot follows its own time; the check below pins the
    // punch time at one second.
    const Case cases[] = {
        {"PlayerSimpleAttack", HeroButton::SimpleAttack, hero.punchAnimTime},
        {"PlayerShoots", HeroButton::Shoot, hero.shootAnimTime},
        {"PlayerSpin", HeroButton::Spin, hero.punchAnimTime},
        {"PlayerDive", HeroButton::Dive, hero.punchAnimTime},
        {"drinkinglife", HeroButton::Use, hero.punchAnimTime},
    };
    EXPECT_EQ(hero.punchAnimTime, 1.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        press(c.button);
        play(0.05f);  // the action step starts it
        EXPECT_TRUE(hero.OnCorroutine);
        // For a one-second move the checks fall 0.05, 0.9 and 1.1 seconds after the press, so the
        // end may drift by about a tenth either way. A move must last longer than 0.15 seconds for
        // this wait to be positive.
        play(c.seconds - 0.15f);
        EXPECT_TRUE(hero.OnCorroutine);
        EXPECT_TRUE(raised(c.button)) << "held until the move ends";
        play(0.2f);
        EXPECT_FALSE(hero.OnCorroutine);
        EXPECT_FALSE(raised(c.button));
        EXPECT_EQ(animatorOf(hero).getFloat("PlayerRun"), 0.0f);
        EXPECT_EQ(hero.currentStateBehaviour, HeroActionState::IDLE);
    }
    // All five moves have run by now, so one missing round also shows that the other four fire
    // nothing.
    EXPECT_EQ(hero.gameObject().getComponentInChildren<game::Gun>()->GetAmmo(), game::Gun::kStartAmmo - 1)
        << "the shot's end fired the gun once";
}

// The jump is started by a direct call, not by a button, and is shown by a bool that stays up
// until the routine ends, where the other moves set a trigger.
TEST_F(AnimationStep, TheJumpRoutineRaisesPlayerJumpForItsTimeAndLeavesTheButtonAlone) {
    game::PlayerManager& hero = local();
    engine::Animator& anim = animatorOf(hero);
    hero.UpdateAnimator("PlayerJump");
    EXPECT_TRUE(hero.OnCorroutine);
    EXPECT_TRUE(anim.getBool("PlayerJump"));
    EXPECT_EQ(hero.currentStateBehaviour, HeroActionState::JUMP);
    play(0.1f);
    EXPECT_EQ(anim.currentStateName(), "brumjump");
    // A press in the air waits for the ground; the routine's end does not take it.
    hero.foot.reset();
    // The hero has to stay off the ground until the last check, or the action step could take the
    // press and lower the button for a reason other than the routine's end.
    hero.isGrounded = false;
    press(HeroButton::Jump);
    // With the 0.1 seconds already played, this ends 0.1 seconds after the routine is due to
    // finish.
    play(hero.jumpAnimTime);
    EXPECT_FALSE(hero.OnCorroutine);
    EXPECT_FALSE(anim.getBool("PlayerJump"));
    EXPECT_TRUE(raised(HeroButton::Jump));
}

// The component stays but has no controller. The names cover a trigger move, the jump, death and
// the empty name, and even death must leave its flag down.
TEST_F(AnimationStep, AHeroWithoutAnAnimatorStartsNothing) {
    game::PlayerManager& hero = local();
    hero.gameObject().getComponent<engine::Animator>()->setController(nullptr);
    for (const char* name : {"PlayerSimpleAttack", "PlayerJump", "PlayerDead", ""}) hero.UpdateAnimator(name);
    EXPECT_FALSE(hero.OnCorroutine);
    EXPECT_FALSE(hero.brumkelisdead);
    EXPECT_EQ(hero.currentStateBehaviour, HeroActionState::IDLE);
}

class RemoteOnly : public HeroArena {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the flag is already set by then;
    // setting it in a test body would come after SetUp.
    RemoteOnly() { remoteOnly = true; }
};

// Spin is the button that the same move lowers for the local hero, and Shoot shows that no other
// button is touched. Both are pressed before the peer's message and checked 0.1 seconds after the
// move is due to end.
TEST_F(RemoteOnly, ThePeersMovesNeverLowerThisPhonesButtons) {
    game::PlayerManager& hero = remote();
    press(HeroButton::Spin);
    press(HeroButton::Shoot);
    hostSends("UPDATE_PLAYER_ANIMATOR:idB:PlayerSpin");
    EXPECT_TRUE(hero.OnCorroutine);
    EXPECT_EQ(hero.currentStateBehaviour, HeroActionState::PUNCH);
    play(hero.punchAnimTime + 0.1f);
    EXPECT_FALSE(hero.OnCorroutine);
    EXPECT_TRUE(raised(HeroButton::Spin));
    EXPECT_TRUE(raised(HeroButton::Shoot));
    EXPECT_TRUE(heard().empty()) << "the remote hero reports nothing";
}

}  // namespace
