// The bosses' attack decisions over the distance to the hero, the state and the ready flag; the
// chase and its walking states; the follow-ups that bring a boss back to the chase; the far
// attacks that hold Boss A and Boss C in place.
#include "engine/animation/animator.h"
#include "tests/actors/boss_arena.h"

#include <cmath>
#include <optional>

using enemytest::BossKind;
using enemytest::kBossA;
using enemytest::kBossB;
using enemytest::kBossC;
using enemytest::kFrame;
using enemytest::kIdle;
using enemytest::kWalk;
using game::BossModel;

namespace {

using BossDecisionTest = enemytest::BossArena;

struct DecisionCase {
    const BossKind& boss;
    float distance;     // abs(heroDx)
    bool ready;
    int state;          // StateBehaviour value before the decision
    const char* showing;  // a request made and shown first, so the animator refuses it; or nullptr
    bool busy;            // an action holds the lock
    const char* after;    // the StateBehaviour member the decision leaves
    bool readyAfter;
};

TEST_F(BossDecisionTest, EachRuleAsksForItsAttackByDistanceStateAndReadyFlag) {
    const DecisionCase cases[] = {
        // Boss A: the collider attack first, the kick within 2, the far attack beyond 12.
        {kBossA, 5, true, kWalk, nullptr, false, "MACEATTACK", true},
        {kBossA, 1, true, kWalk, nullptr, false, "MACEATTACK", true},
        {kBossA, 2, false, kWalk, nullptr, false, "KICKSKY", false},
        {kBossA, 2.01f, false, kWalk, nullptr, false, "WALK", false},
        {kBossA, 12, false, kWalk, nullptr, false, "WALK", false},
        {kBossA, 12.01f, false, kWalk, nullptr, false, "KNOCKGROUND", false},
        // Boss B: rule 1 not while clawing; the second claw only when the first is refused.
        {kBossB, 5, true, kWalk, nullptr, false, "PUNCH", true},
        {kBossB, 5, true, 2 /*CLAWA*/, nullptr, false, "CLAWA", true},
        {kBossB, 2, false, kWalk, nullptr, false, "CLAWA", false},
        {kBossB, 2, false, kWalk, "bossnearAttackOne", false, "CLAWB", false},
        {kBossB, 2.5f, false, kWalk, nullptr, false, "CLAWB", false},
        {kBossB, 2.4f, true, 5 /*KICK*/, nullptr, true, "KICK", false},  // the flag goes: no punch follows
        {kBossB, 3, false, kWalk, nullptr, false, "KICK", false},
        {kBossB, 3, false, 3 /*CLAWB*/, nullptr, false, "CLAWB", false},
        {kBossB, 3.01f, false, kWalk, nullptr, false, "WALK", false},
        // Boss C: hold and kick alternate close by; the kick alone within 4; far beyond 16.
        {kBossC, 5, true, kWalk, nullptr, false, "GOLFATTACK", true},
        {kBossC, 1.5f, false, kWalk, nullptr, false, "HOLDATTACK", false},
        {kBossC, 1.5f, false, 4 /*HOLDATTACK*/, nullptr, false, "KICKATTACK", false},
        {kBossC, 1.5f, false, 5 /*KICKATTACK*/, nullptr, false, "HOLDATTACK", false},
        {kBossC, 4, false, kWalk, nullptr, false, "KICKATTACK", false},
        {kBossC, 4, false, 5 /*KICKATTACK*/, nullptr, false, "KICKATTACK", false},
        {kBossC, 4, false, 2 /*GOLFATTACK*/, nullptr, false, "GOLFATTACK", false},
        {kBossC, 16, false, kWalk, nullptr, false, "WALK", false},
        {kBossC, 16.01f, false, kWalk, nullptr, false, "SLEDGEATTACK", false},
    };
    for (const DecisionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boss.name << " at " << c.distance << (c.ready ? " ready" : "")
                                        << " from state " << c.state);
        placeHero(8);  // out of every range while the boss settles
        BossModel& boss = spawnBoss(c.boss.name, 0);
        frames(2);
        if (c.showing) {
            boss.UpdateAnimator(c.showing);
            frames(1);
            boss.isBusy = false;
        }
        setState(boss, c.state);
        boss.isBusy = c.busy;
        boss.setReadyForAttack(c.ready);
        boss.heroDx = -c.distance;
        boss.BossAttackCheck();
        EXPECT_STREQ(boss.stateName(), c.after);
        EXPECT_EQ(boss.readyForAttack(), c.readyAfter);
        boss.gameObject().destroy();
        frames(1);
    }
}

TEST_F(BossDecisionTest, OnTheFirstFrameTheSmokeHoldsTheNearAttackBack) {
    for (const BossKind* kind : {&kBossA, &kBossB, &kBossC}) {
        SCOPED_TRACE(kind->name);
        placeHero(40);
        markTrace();
        BossModel& boss = spawnBoss(kind->name, 0);
        frames(1);
        // heroDx was still 0: the close rules asked, the smoke refused; the idle state was on show.
        EXPECT_EQ(fired(kind->name, "bossnearAttackOne"), 0);
        EXPECT_EQ(fired(kind->name, "smoke"), 2);
        EXPECT_FALSE(boss.isBusy);
        EXPECT_TRUE(boss.isChasing);
        boss.gameObject().destroy();
        frames(1);
    }
}

struct WalkCase {
    const BossKind& boss;
    int state;
    bool walks;
};

TEST_F(BossDecisionTest, TheChaseMovesABossOnlyInItsWalkingStatesAtItsSpeed) {
    const WalkCase cases[] = {
        {kBossA, kIdle, true},        {kBossA, 3 /*KNOCKGROUND*/, true}, {kBossA, 4 /*KICKSKY*/, false},
        {kBossA, 2 /*MACE*/, false},  {kBossB, 2 /*CLAWA*/, true},       {kBossB, 5 /*KICK*/, true},
        {kBossB, 7 /*HURT*/, false},  {kBossB, 6 /*LAUGH*/, false},      {kBossC, 3 /*SLEDGE*/, true},
        {kBossC, 4 /*HOLD*/, false},  {kBossC, 7 /*HURT*/, false},
    };
    const float speeds[] = {1.5f, 3.5f, 1.5f};
    for (const WalkCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boss.name << " in state " << c.state);
        placeHero(8);
        BossModel& boss = spawnBoss(c.boss.name, 0);
        frames(2);
        boss.isBusy = true;  // nothing but the chase step changes the state
        setState(boss, c.state);
        boss.isChasing = true;
        boss.setReadyForAttack(false);
        const float x = boss.transform().position().x;
        boss.BossMovement();
        const float speed = speeds[&c.boss == &kBossA ? 0 : &c.boss == &kBossB ? 1 : 2];
        EXPECT_NEAR(boss.transform().position().x - x, c.walks ? speed * kFrame : 0, 1e-5f);
        EXPECT_NEAR(boss.heroDx, 8 - x, 1e-5f);
        // Neither the ready flag nor a stopped chase lets it walk.
        for (bool ready : {true, false}) {
            boss.setReadyForAttack(ready);
            boss.isChasing = !ready;
            const float before = boss.transform().position().x;
            if (ready || !c.walks) {
                boss.BossMovement();
                EXPECT_FLOAT_EQ(boss.transform().position().x, before);
            }
        }
        boss.gameObject().destroy();
        frames(1);
    }
}

TEST_F(BossDecisionTest, TheChaseStopsAtTheHeroNeverPastIt) {
    placeHero(0.01f);
    BossModel& boss = spawnBoss(kBossB.name, 0);
    frames(2);
    boss.isBusy = true;
    setState(boss, kWalk);
    boss.isChasing = true;
    boss.BossMovement();
    EXPECT_FLOAT_EQ(boss.transform().position().x, 0.01f);
    EXPECT_FLOAT_EQ(boss.chaseTarget.x, 0.01f);
}

TEST_F(BossDecisionTest, OnlyBossBChasesAgainASecondAfterAnIdle) {
    for (const BossKind* kind : {&kBossA, &kBossB, &kBossC}) {
        SCOPED_TRACE(kind->name);
        placeHero(8);  // out of every attack range and out of sight
        BossModel& boss = spawnBoss(kind->name, 0);
        frames(1);
        boss.UpdateAnimator("");
        ASSERT_FALSE(boss.isChasing);
        const float x = boss.transform().position().x;
        frames(45);
        EXPECT_NEAR(boss.transform().position().x, x, 1e-4f);
        frames(15);
        if (kind == &kBossB) {
            EXPECT_TRUE(boss.isChasing);
            EXPECT_GT(boss.transform().position().x, x + 0.1f);
        } else {
            EXPECT_NEAR(boss.transform().position().x, x, 1e-4f);
        }
        boss.gameObject().destroy();
        frames(1);
    }
}

TEST_F(BossDecisionTest, AfterTheHurtActionTheRecoveryBringsTheWalkBack) {
    for (const BossKind* kind : {&kBossA, &kBossB, &kBossC}) {
        SCOPED_TRACE(kind->name);
        placeHero(8);
        BossModel& boss = spawnBoss(kind->name, 0);
        frames(2);
        boss.UpdateAnimator("");
        boss.UpdateAnimator("bossHurt");
        ASSERT_STREQ(boss.stateName(), "HURT");
        seconds(1.78f);
        EXPECT_STREQ(boss.stateName(), "HURT");
        frames(2);
        EXPECT_STREQ(boss.stateName(), "WALK");
        boss.gameObject().destroy();
        frames(1);
    }
}

struct FarCase {
    const BossKind& boss;
    float distance;
    const char* trigger;  // the far attack's, or nullptr when the boss walks
};

TEST_F(BossDecisionTest, FarAttacksHoldBossesAAndCInPlaceWhileNearerTheyWalk) {
    const FarCase cases[] = {
        {kBossA, 14, "bossFarAttack"},
        {kBossA, 8, nullptr},
        {kBossC, 18, "bossFarAttack"},
        {kBossC, 10, nullptr},
    };
    for (const FarCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boss.name << " at " << c.distance);
        placeHero(c.distance);
        markTrace();
        BossModel& boss = spawnBoss(c.boss.name, 0);
        frames(3);
        const float x = boss.transform().position().x;
        seconds(4);
        if (c.trigger) {
            EXPECT_NEAR(boss.transform().position().x, x, 0.05f);
            // Again each time the lock has ended and the clip has left its state.
            EXPECT_GE(fired(c.boss.name, c.trigger), 2);
        } else {
            EXPECT_NEAR(boss.transform().position().x - x, 1.5f * 4, 0.1f);
            EXPECT_EQ(fired(c.boss.name, "bossFarAttack"), 0);
        }
        boss.gameObject().destroy();
        frames(1);
    }
}

}  // namespace
