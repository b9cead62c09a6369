// The bosses' state requests: every name each boss accepts, accepted or refused under the lock,
// the state already on show, death, the spawn smoke and the laugh; the lock's length; the
// triggers reset at its end.
#include "engine/animation/animator.h"
#include "tests/actors/boss_arena.h"

#include <string>

using enemytest::BossKind;
using enemytest::kBossA;
using enemytest::kBossB;
using enemytest::kBossC;
using enemytest::kIdle;
using enemytest::kWalk;
using game::BossModel;

namespace {

// What may refuse a request besides nothing at all: the state on show, the lock, death, the
// spawn smoke, the laugh.
enum Condition { Free, Showing, Busy, Dead, Smoke, Laughing, kConditions };
// Indexed by Condition, so the names must keep the enum's order.
constexpr const char* kConditionNames[] = {"free", "showing", "busy", "dead", "smoke", "laughing"};
// Short marks for accepted and refused, which keep a row's six answers on one line in the enum's
// order. {A, R, R, A, R, A}, for instance, is accepted when free, dead or laughing, and refused
// when already on show, under the lock or during the spawn smoke.
constexpr bool A = true, R = false;

struct RequestCase {
    const BossKind& boss;
    const char* name;
    bool accepted[kConditions];  // under Free, Showing, Busy, Dead, Smoke, Laughing
};

using BossRequestTest = enemytest::BossArena;

// Each name meets each condition on a new boss, so no lock or flag carries over. The condition is
// set up by hand, the request is made, and acceptance is judged by what changed on the boss.
TEST_F(BossRequestTest, EveryNameIsAcceptedOrRefusedAsItsBossSays) {
    //                                                   free showing busy dead smoke laughing
    const RequestCase cases[] = {
        {kBossA, "", {A, R, R, R, A, R}},
        {kBossA, "bossWalk", {A, R, R, A, A, A}},
        {kBossA, "bossnearAttackOne", {A, R, R, A, R, A}},
        {kBossA, "bossAttackwithcollider", {A, R, R, A, R, A}},
        {kBossA, "bossFarAttack", {A, R, R, A, A, A}},
        {kBossA, "bossLaugh", {A, R, R, A, A, A}},
        {kBossA, "bossHurt", {A, R, R, A, A, A}},
        {kBossA, "bossDead", {A, R, R, A, A, A}},
        {kBossA, "BossBkicks", {R, R, R, R, R, R}},
        {kBossB, "", {A, R, R, R, A, A}},
        {kBossB, "bossWalk", {A, R, R, R, A, A}},
        {kBossB, "bossnearAttackOne", {A, R, R, A, R, A}},
        {kBossB, "bossnearAttackTwo", {A, R, R, A, R, A}},
        {kBossB, "bossAttackwithcollider", {A, R, R, A, R, A}},
        {kBossB, "BossBkicks", {A, R, R, A, R, A}},
        {kBossB, "bossBkicks", {R, R, R, R, R, R}},  // the kick's trigger, not its name
        {kBossB, "bossLaugh", {A, R, R, A, A, A}},
        {kBossB, "bossHurt", {A, R, R, A, A, A}},
        {kBossB, "bossDead", {A, R, R, A, A, A}},
        {kBossB, "bossFarAttack", {R, R, R, R, R, R}},
        {kBossC, "", {A, R, R, R, A, A}},
        {kBossC, "bossWalk", {A, R, R, R, A, A}},
        {kBossC, "bossnearAttackOne", {A, R, R, A, R, A}},
        {kBossC, "bossnearAttackTwo", {A, R, R, A, R, A}},
        {kBossC, "bossAttackwithcollider", {A, R, R, A, R, A}},
        {kBossC, "bossFarAttack", {A, R, R, A, A, A}},
        {kBossC, "bossLaugh", {A, R, R, A, A, A}},
        {kBossC, "bossHurt", {A, R, R, A, A, A}},
        {kBossC, "bossDead", {A, R, R, A, A, A}},
        {kBossC, "BossBkicks", {R, R, R, R, R, R}},
    };
    for (const RequestCase& c : cases) {
        for (int condition = Free; condition < kConditions; ++condition) {
            SCOPED_TRACE(testing::Message() << c.boss.name << " \"" << c.name << "\" " << kConditionNames[condition]);
            BossModel& boss = standingBoss(c.boss);
            const bool idle = std::string(c.name).empty(), walk = std::string(c.name) == "bossWalk";
            // Free for the idle request is a walking boss; for the others a standing one.
            if (idle) {
                boss.UpdateAnimator("bossWalk");
                frames(1);
            }
            if (condition == Showing) {
                boss.UpdateAnimator(c.name);
                frames(1);  // the animator takes the state up
                // Drops the lock the first request may have taken, so that a refusal now comes
                // from the state on show and not from the lock.
                boss.isBusy = false;
            }
            if (condition == Busy) boss.isBusy = true;
            if (condition == Dead) boss.isDead = true;
            if (condition == Smoke) boss.smokePending = true;
            // Set directly, past the request rules, and after the setup above, whose state it
            // overwrites. Idle starts from walk and the others from idle, so an accepted request
            // shows as a change. A laugh requested while laughing cannot change the state; there
            // the lock or the chase has to tell.
            setState(boss, condition == Laughing ? c.boss.laugh : idle ? kWalk : kIdle);
            const int stateBefore = boss.stateValue();
            const bool busyBefore = boss.isBusy;
            boss.isChasing = true;

            boss.UpdateAnimator(c.name);
            // Every accepted request changes the state, takes the lock or stops the chase.
            const bool accepted = boss.stateValue() != stateBefore || boss.isBusy != busyBefore || !boss.isChasing;
            EXPECT_EQ(accepted, c.accepted[condition]);
            if (accepted && idle) {
                EXPECT_EQ(boss.stateValue(), kIdle);
                EXPECT_FLOAT_EQ(boss.anim->getFloat("bossWalk"), 0);
            }
            if (accepted && walk) {
                EXPECT_EQ(boss.stateValue(), kWalk);
                EXPECT_FLOAT_EQ(boss.anim->getFloat("bossWalk"), 1);
                // Only Boss B's walk lets the chase move it again.
                boss.isChasing = false;
                // Makes the second walk request a free one again. No frame runs between the two,
                // so the animator has not yet taken up the walk and cannot cause a refusal as the
                // state on show.
                boss.isBusy = false;
                setState(boss, kIdle);
                boss.UpdateAnimator(c.name);
                EXPECT_EQ(boss.isChasing, std::string(c.boss.name) == kBossB.name);
            }
            boss.gameObject().destroy();
            frames(1);
        }
    }
}

struct LockCase {
    const BossKind& boss;
    const char* name;
    // Kept apart from the name because the two can differ: Boss B's kick is requested as
    // BossBkicks but fires bossBkicks.
    const char* trigger;
    const char* shownState;  // StateBehaviour member while it runs
    // This also decides what the test expects of the ready-for-attack flag: above 1.6 it must
    // survive the action. The 1.5 s rows are the collider attacks, so a new row with another
    // length has to fit that split.
    float seconds;
};

// The lock is checked on both sides of its last frame, so one that ends a frame early or late
// fails. The chase has to be off while the lock holds and back on in the frame that releases it.
TEST_F(BossRequestTest, AnActionHoldsTheLockForItsTimeAndStopsTheChaseMeanwhile) {
    const LockCase cases[] = {
        {kBossA, "bossnearAttackOne", "bossnearAttackOne", "KICKSKY", 1.8f},
        {kBossA, "bossAttackwithcollider", "bossAttackwithcollider", "MACEATTACK", 1.5f},
        {kBossB, "BossBkicks", "bossBkicks", "KICK", 1.8f},
        {kBossB, "bossAttackwithcollider", "bossAttackwithcollider", "PUNCH", 1.5f},
        {kBossC, "bossFarAttack", "bossFarAttack", "SLEDGEATTACK", 1.8f},
        {kBossC, "bossLaugh", "bossLaugh", "LAUGH", 1.8f},
        {kBossC, "bossAttackwithcollider", "bossAttackwithcollider", "GOLFATTACK", 1.5f},
    };
    for (const LockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boss.name << " " << c.name);
        BossModel& boss = standingBoss(c.boss);
        boss.setReadyForAttack(true);
        markTrace();
        boss.UpdateAnimator(c.name);
        EXPECT_EQ(fired(c.boss.name, c.trigger), 1);
        EXPECT_STREQ(boss.stateName(), c.shownState);
        // At 0.02 s a frame, 1.8 s make 90 frames and 1.5 s make 75. The quotient is rounded
        // because a float division can land just under the whole number, and a plain cast would
        // then lose a frame.
        const int lockFrames = static_cast<int>(std::lround(c.seconds / enemytest::kFrame));
        frames(lockFrames - 1);
        EXPECT_TRUE(boss.isBusy);
        EXPECT_FALSE(boss.isChasing);
        frames(1);
        EXPECT_FALSE(boss.isBusy);
        EXPECT_TRUE(boss.isChasing);
        // Only the collider attack ends the ready-for-attack flag.
        EXPECT_EQ(boss.readyForAttack(), c.seconds > 1.6f);
        boss.gameObject().destroy();
        frames(1);
    }
}

TEST_F(BossRequestTest, TheDeathRequestHoldsTheLockForATenthOfASecond) {
    BossModel& boss = standingBoss(kBossB);
    markTrace();
    boss.UpdateAnimator("bossDead");
    EXPECT_EQ(fired("BossB", "bossDead"), 1);
    EXPECT_STREQ(boss.stateName(), "DEAD");
    EXPECT_TRUE(boss.isBusy);
    // A tenth of a second is five frames of 0.02 s: the lock still holds after four and is off
    // after the fifth. The boss's health is untouched, so this times the request alone.
    frames(4);
    EXPECT_TRUE(boss.isBusy);
    frames(1);
    EXPECT_FALSE(boss.isBusy);
    EXPECT_TRUE(boss.anim->isInState("bossDead"));
}

struct ResetCase {
    const BossKind& boss;
    const char* name;
    const char* trigger;
    // False where the trigger is expected to stay set after the lock has ended.
    bool resetAtTheEnd;
};

TEST_F(BossRequestTest, AnActionsTriggerIsResetAsItsLockEndsUnlessItsBossSaysNot) {
    const ResetCase cases[] = {
        {kBossA, "bossnearAttackOne", "bossnearAttackOne", true},
        {kBossA, "bossFarAttack", "bossFarAttack", true},
        {kBossA, "bossLaugh", "bossLaugh", false},
        {kBossB, "BossBkicks", "bossBkicks", true},
        {kBossB, "bossnearAttackTwo", "bossnearAttackTwo", true},
        {kBossB, "bossHurt", "bossHurt", false},
        {kBossC, "bossAttackwithcollider", "bossAttackwithcollider", true},
        {kBossC, "bossnearAttackTwo", "bossnearAttackTwo", false},  // the kick's is never reset
    };
    for (const ResetCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boss.name << " " << c.name);
        BossModel& boss = standingBoss(c.boss);
        // Dead, the animator leaves no state, so a trigger stays set until something resets it.
        boss.UpdateAnimator("bossDead");
        // Longer than the death request's lock of 0.1 s, which would otherwise refuse the action
        // requested next.
        seconds(0.2f);
        ASSERT_TRUE(boss.anim->isInState(c.boss.name == std::string("BossC") ? "bossCDead" : "bossDead"));
        boss.UpdateAnimator(c.name);
        ASSERT_TRUE(boss.isBusy);
        // The action locks last 1.5 or 1.8 s, so the first check, at 1 s, falls inside the lock
        // and the second, at 2 s, after it. The trigger must be set at the first in every row,
        // which shows that a later reset came with the lock's end.
        seconds(1.0f);
        EXPECT_TRUE(boss.anim->isTriggerSet(c.trigger));
        seconds(1.0f);
        EXPECT_FALSE(boss.isBusy);
        EXPECT_EQ(boss.anim->isTriggerSet(c.trigger), !c.resetAtTheEnd);
        boss.gameObject().destroy();
        frames(1);
    }
}

// The first request takes the lock at once, within the same frame, so the two after it are
// refused, the hurt included.
TEST_F(BossRequestTest, TheFirstAcceptedRequestOfAFrameWins) {
    BossModel& boss = standingBoss(kBossC);
    boss.UpdateAnimator("bossFarAttack");
    boss.UpdateAnimator("bossnearAttackOne");
    boss.UpdateAnimator("bossHurt");
    EXPECT_STREQ(boss.stateName(), "SLEDGEATTACK");
    // The animator steps only now, after all three requests. A trigger left behind by a refused
    // one could have led it to another state.
    frames(1);
    EXPECT_TRUE(boss.anim->isInState("bossFarAttack"));
}

}  // namespace
