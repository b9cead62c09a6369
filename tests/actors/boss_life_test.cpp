// A boss's life: its health by level and the template's maximum, death during an action, the
// death effect and the destroy a little over 5.3 s later, the laugh over a dead hero, what its
// clips' events play and shake, the rock hit, the class-wide Instance, a pooled boss, and the
// enemies it throws.
#include "actors/bosses/boss_a.h"
#include "actors/bosses/boss_b.h"
#include "actors/bosses/boss_c.h"
#include "actors/hero/single_player.h"
#include "actors/level/object_pooler.h"
#include "engine/animation/animator.h"
#include "engine/physics/rigidbody.h"
#include "engine/platform/device.h"
#include "engine/platform/settings.h"
#include "engine/runner/probe.h"
#include "scenes/prefabs/enemy_parts.h"
#include "tests/actors/boss_arena.h"

#include <string>
#include <vector>

using enemytest::BossKind;
using enemytest::kBossA;
using enemytest::kBossB;
using enemytest::kBossC;
using enemytest::kFrame;
using game::BossModel;

namespace {

using BossLifeTest = enemytest::BossArena;

// One row gives a boss, the level chosen before it spawns and the health it must then start with.
// The level is a pointer so that null can mean the setting is absent, a case of its own that gives
// Boss C 80.
struct HealthCase {
    const BossKind& boss;
    const char* level;  // "SelectedLevel", or nullptr for none
    float health;
};

TEST_F(BossLifeTest, HealthComesFromTheChosenLevel) {
    const HealthCase cases[] = {
        {kBossA, "SpringOnefloorTenWavesSingle", 30}, {kBossA, "SpringOnefloorFiveWavesSingle", 50},
        {kBossB, "SpringOnefloorTenWavesSingle", 30}, {kBossB, "GraveOnefloorTenWavesSingle", 60},
        {kBossC, "SpringOnefloorTenWavesSingle", 50}, {kBossC, nullptr, 80},
    };
    for (const HealthCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boss.name << " in " << (c.level ? c.level : "no level"));
        if (c.level) engine::Settings::setString("SelectedLevel", c.level);
        else engine::Settings::remove("SelectedLevel");
        // The setting is written before the boss spawns, so that the boss can start from it.
        // Current and maximum must agree: Boss B in GraveOnefloorTenWavesSingle reads 60 of 60.
        BossModel& boss = standingBoss(c.boss);
        EXPECT_FLOAT_EQ(boss.Bohealthstat.BoCurrentVal(), c.health);
        EXPECT_FLOAT_EQ(boss.Bohealthstat.BoMaxVal(), c.health);
        boss.gameObject().destroy();
        frames(1);
    }
}

TEST_F(BossLifeTest, WhateverMaximumTheTemplateCarriesTheBossStartsFullAndAlive) {
    engine::Settings::setString("SelectedLevel", "GraveOnefloorTenWavesSingle");
    // Zero, a value below the level's 60 and one above it. Zero is the hard case: a boss that
    // looked for death before taking its level's health would die at once.
    for (float templateMaximum : {0.0f, 30.0f, 100.0f}) {
        SCOPED_TRACE(testing::Message() << "template maximum " << templateMaximum);
        // The builder is copied, and captured by value along with the maximum, because the new
        // template runs it later, at the spawn, and stays defined after this pass of the loop has
        // ended.
        const engine::Templates::Builder original = *engine::Templates::builderOf("BossB");
        engine::Templates::define("BossBWithMaximum", "BossB", [original, templateMaximum](engine::GameObject& root) {
            original(root);
            // The original builder has to run first, since it adds the BossModel looked up here.
            game::BossStat& stat = root.getComponent<BossModel>()->Bohealthstat;
            stat.BomaxVal = stat.BocurrentVal = templateMaximum;
        });
        takeHeroOutOfPlay();
        BossModel& boss = spawnBoss("BossBWithMaximum", 0);
        frames(2);
        EXPECT_FLOAT_EQ(boss.Bohealthstat.BoCurrentVal(), 60);
        EXPECT_FLOAT_EQ(boss.Bohealthstat.BoMaxVal(), 60);
        // A full bar is 60 / 60 = 1; one still measured against the template's 100 would come to
        // 0.6.
        EXPECT_FLOAT_EQ(boss.Bohealthstat.Bobar->fillTarget, 1);
        EXPECT_FALSE(boss.isDead);
        boss.gameObject().destroy();
        frames(1);
    }
}

// The hurt holds the lock while the health falls to zero, so isDead is set within a frame but the
// state stays HURT. The death trigger waits: 10 + 1 + 79 = 90 frames pass without bossDead, and
// the 91st fires it.
TEST_F(BossLifeTest, ABossDyingDuringAnActionBeginsItsDeathWhenTheLockEnds) {
    BossModel& boss = standingBoss(kBossC);
    boss.UpdateAnimator("bossHurt");
    frames(10);
    markTrace();
    boss.Bohealthstat.setBoCurrentVal(0);
    frames(1);
    EXPECT_TRUE(boss.isDead);
    EXPECT_STREQ(boss.stateName(), "HURT");
    frames(79);  // the lock's 90 frames less the 11 run since the hurt began
    EXPECT_EQ(fired("BossC", "bossDead"), 0);
    frames(1);
    EXPECT_EQ(fired("BossC", "bossDead"), 1);
    EXPECT_STREQ(boss.stateName(), "DEAD");
    // The animator takes up a fired trigger a step later, so its state is checked only after one
    // more frame.
    frames(1);
    EXPECT_TRUE(boss.anim->isInState("bossCDead"));
    EXPECT_FLOAT_EQ(boss.anim->getFloat("bossWalk"), 0);
    // Requested again every frame, but refused while the dead state shows.
    frames(20);
    EXPECT_EQ(fired("BossC", "bossDead"), 1);
}

// The times follow from frames of 0.02 s. After 250 frames the boss has been dead for 5.00 s,
// which is not yet more than 5, and frame 251 brings the effect. The boss is still there after
// frame 265 and gone after frame 266, at 5.32 s.
TEST_F(BossLifeTest, ADeadBossShowsItsEffectAndIsGoneALittleOverFiveSecondsLater) {
    for (const BossKind* kind : {&kBossA, &kBossB, &kBossC}) {
        SCOPED_TRACE(kind->name);
        BossModel& boss = standingBoss(*kind);
        // The handle turns false once its object is destroyed, so the test can ask whether the
        // boss is gone without going through a reference to a dead object.
        engine::Handle<engine::GameObject> object = &boss.gameObject();
        // Copied while the boss is alive, because the marker belongs to it and the effect is
        // compared with this place five seconds later.
        const engine::Vec3 markerAt = boss.deadposfx->transform().position();
        boss.Bohealthstat.setBoCurrentVal(0);
        // The first dead frame counts; the effect comes once more than 5 s have passed.
        frames(250);
        EXPECT_TRUE(boss.isDead);
        EXPECT_EQ(scene().countActiveWithTag("BDeathFx"), 0);
        frames(1);
        ASSERT_EQ(scene().countActiveWithTag("BDeathFx"), 1);
        engine::GameObject* effect = scene().findWithTag("BDeathFx");
        EXPECT_NEAR(effect->transform().position().x, markerAt.x, 0.05f);
        frames(14);
        EXPECT_EQ(scene().countActiveWithTag(kind->name), 1);
        frames(1);
        EXPECT_FALSE(object);
        EXPECT_EQ(scene().countActiveWithTag(kind->name), 0);
        seconds(1.5f);  // the effect puts itself away
        EXPECT_EQ(scene().countActiveWithTag("BDeathFx"), 0);
    }
}

TEST_F(BossLifeTest, WithoutItsEffectOrItsMarkerABossIsStillGoneOnTime) {
    for (bool noMarker : {false, true}) {
        SCOPED_TRACE(noMarker ? "no marker" : "no effect in the pool");
        game::ObjectPooler* pool = game::ObjectPooler::SharedInstance();
        std::erase_if(pool->itemsToPool, [](const game::ObjectPoolItem& item) { return item.objectToPool.name == "BDeathFx"; });
        BossModel& boss = standingBoss(kBossB);
        engine::Handle<engine::GameObject> object = &boss.gameObject();
        // Destroyed before the death begins, so the marker is long gone when the effect falls due
        // after 5 s.
        if (noMarker) boss.deadposfx->destroy();
        boss.Bohealthstat.setBoCurrentVal(0);
        // The destroy is due at 5.32 s, so the boss must still be there at 5.3 s; two more frames
        // take the clock to 5.34 s.
        seconds(5.3f);
        EXPECT_TRUE(object);
        seconds(0.04f);
        EXPECT_FALSE(object);
        EXPECT_EQ(scene().countActiveWithTag("BDeathFx"), 0);
    }
}

// The dead boss gets one frame of dying before the hero's death is set, so its timer has already
// started and must then stop. The 7 s that follow are longer than the 5.32 s a dying boss lasts,
// yet both bosses are still counted and deathTimer stays below 0.1.
TEST_F(BossLifeTest, OverADeadHeroABossLaughsOnAndADeadBossStays) {
    for (const BossKind* kind : {&kBossA, &kBossB, &kBossC}) {
        SCOPED_TRACE(kind->name);
        game::SinglePlayer& controller = heroController();
        placeHero(8);
        BossModel& alive = spawnBoss(kind->name, 0);
        BossModel& dead = spawnBoss(kind->name, -20);
        frames(2);
        dead.Bohealthstat.setBoCurrentVal(0);
        frames(1);
        controller.brumkelisdead = true;
        markTrace();
        const float x = alive.transform().position().x;
        // Three laughs of 1.8 s take 5.4 s, so 7 s leave room to spare for the three or more that
        // are asked for.
        seconds(7);
        // A laugh, and another each time one ends.
        EXPECT_GE(fired(kind->name, "bossLaugh"), 3);
        EXPECT_NEAR(alive.transform().position().x, x, 0.05f);
        EXPECT_FALSE(alive.isDead);
        EXPECT_EQ(scene().countActiveWithTag(kind->name), 2);
        EXPECT_LT(dead.deathTimer, 0.1f);
        // Cleared before the next kind of boss spawns, since its run has to start over a living
        // hero.
        controller.brumkelisdead = false;
        alive.gameObject().destroy();
        dead.gameObject().destroy();
        frames(1);
    }
}

// Boss A is the one boss that refuses the idle request while laughing; the request table in
// boss_request_test.cpp has the other two accept it.
TEST_F(BossLifeTest, BossALaughingRefusesItsIdleAndStopsItsChase) {
    game::SinglePlayer& controller = heroController();
    placeHero(8);
    BossModel& boss = spawnBoss(kBossA.name, 0);
    frames(2);
    controller.brumkelisdead = true;
    frames(1);
    EXPECT_STREQ(boss.stateName(), "LAUGH");
    seconds(1.8f);
    // The chase flag is forced on by hand, and the empty name asks for idle. The request leaves
    // the state at LAUGH, and the boss's own next frame clears the flag again.
    boss.isChasing = true;
    boss.UpdateAnimator("");
    EXPECT_STREQ(boss.stateName(), "LAUGH");
    frames(1);
    EXPECT_FALSE(boss.isChasing);
    controller.brumkelisdead = false;
}

// --- events ---

struct EventCase {
    const BossKind& boss;
    // Passed to sendMessage as text, so its spelling, uneven capitals included, must match the
    // name the boss answers to.
    const char* handler;
    int value;
    std::vector<std::string> happens;  // sound clips and "vibrate", in order, with "sound" on
};

// Each row sends one event to a new boss and compares the whole list, so order counts: Boss A's
// hit plays before it shakes, Boss C's shakes before it plays. An empty list still requires the
// handler to be found, as with SFbossDeath(3).
TEST_F(BossLifeTest, ClipEventsPlayTheirSoundsAndShakeOnlyWhileSoundIsOn) {
    const EventCase cases[] = {
        {kBossA, "SFBossLaugh", 1, {"bossALaugh"}},
        {kBossA, "SFbossDeath", 1, {"bossADeath"}},
        {kBossA, "SFbossDeath", 2, {"bossAFalling"}},
        {kBossA, "SFbossDeath", 3, {}},
        {kBossA, "AllSFBossAttack", 1, {"bossAYell"}},
        {kBossA, "AllSFBossAttack", 2, {"bossABlowSwing"}},
        {kBossA, "AllSFBossAttack", 3, {"bossABlowHits", "vibrate"}},
        {kBossA, "AllSFBossAttack", 4, {"bossAKnockGround", "vibrate"}},
        {kBossA, "AllSFBossAttack", 5, {"bossABlowSwing"}},
        {kBossA, "AllSFBossAttack", 6, {}},
        {kBossA, "bossShakeVib", 0, {"vibrate"}},
        {kBossB, "SFbossDeath", 1, {"bossBDeath"}},
        {kBossB, "AllSFbossBttack", 1, {"bossBClawOne"}},
        {kBossB, "AllSFbossBttack", 2, {"bossBClawTwo"}},
        {kBossB, "AllSFbossBttack", 3, {"bossBPunch"}},
        {kBossB, "AllSFbossBttack", 4, {"bossBKick"}},
        {kBossB, "bossBShakeVib", 0, {}},
        {kBossC, "SFBossLaugh", 1, {"bossCLaugh"}},
        {kBossC, "SFBossGolfing", 1, {"bossCYell"}},
        {kBossC, "SFBossGolfing", 2, {"bossCBlowSwing"}},
        {kBossC, "SFBossGolfing", 3, {"vibrate", "bossCBlowHits"}},
        {kBossC, "SFBossGolfing", 4, {"bossCKnockGround", "vibrate"}},
        {kBossC, "BossShakeVib", 0, {"vibrate"}},
    };
    for (const char* sound : {"", "off"}) {
        engine::Settings::setString("sound", sound);
        for (const EventCase& c : cases) {
            SCOPED_TRACE(testing::Message() << c.boss.name << " " << c.handler << "(" << c.value << ") sound \"" << sound
                                            << "\"");
            BossModel& boss = standingBoss(c.boss);
            // Marked after the spawn, so that nothing from the boss's arrival is counted as the
            // event's doing.
            markTrace();
            EXPECT_TRUE(boss.gameObject().sendMessage(c.handler, c.value));
            std::vector<std::string> expected;
            // With sound "off" the shakes alone drop out: AllSFBossAttack(3) then expects just
            // bossABlowHits, since the clips are still requested.
            for (const std::string& what : c.happens)
                if (what != "vibrate" || std::string(sound).empty()) expected.push_back(what);
            EXPECT_EQ(soundsAndShakes(), expected);
            boss.gameObject().destroy();
            frames(1);
        }
    }
}

TEST_F(BossLifeTest, WithoutARockHitInThePoolOnlyTheRockHitIsSkipped) {
    game::ObjectPooler* pool = game::ObjectPooler::SharedInstance();
    std::erase_if(pool->itemsToPool, [](const game::ObjectPoolItem& item) { return item.objectToPool.name == "RockHitFx"; });
    BossModel& boss = standingBoss(kBossC);
    markTrace();
    boss.gameObject().sendMessage("SFBossGolfing", 3);
    // This is the list the event table expects with a full pool, in the same order. The missing
    // effect must not end the handler before the clip that follows the shake.
    EXPECT_EQ(soundsAndShakes(), (std::vector<std::string>{"vibrate", "bossCBlowHits"}));
    frames(2);
    EXPECT_EQ(scene().countActiveWithTag("RockHitFx"), 0);
    EXPECT_FALSE(boss.isDead);
}

TEST_F(BossLifeTest, TheRockHitShowsAtItsMarkerAndIsSkippedWithoutOne) {
    struct RockCase {
        const BossKind& boss;
        const char* handler;
        int value;
    };
    for (const RockCase& c : {RockCase{kBossA, "AllSFBossAttack", 2}, RockCase{kBossC, "SFBossGolfing", 3}}) {
        for (bool marker : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.boss.name << (marker ? "" : " without its marker"));
            BossModel& boss = standingBoss(c.boss);
            engine::GameObject* rockHitPos = boss.gameObject().findChild("RockHitPos");
            ASSERT_NE(rockHitPos, nullptr);
            if (!marker) rockHitPos->destroy();
            // Gives the marker's destroy a frame to take hold before the event looks for it.
            frames(1);
            // Without the marker the pointer refers to a destroyed object and must not be
            // followed, so a default vector takes its place and is never compared.
            const engine::Vec3 at = marker ? rockHitPos->transform().position() : engine::Vec3{};
            markTrace();
            boss.gameObject().sendMessage(c.handler, c.value);
            EXPECT_EQ(soundsAndShakes().empty(), false);  // the sound plays either way
            EXPECT_EQ(scene().countActiveWithTag("RockHitFx"), marker ? 1 : 0);
            if (marker) {
                engine::GameObject* effect = scene().findWithTag("RockHitFx");
                EXPECT_NEAR(effect->transform().position().x, at.x, 1e-4f);
                EXPECT_NEAR(effect->transform().position().y, at.y, 1e-4f);
                // The wait also clears the scene for the next pass, which expects a count of 0.
                seconds(0.6f);  // and puts itself away
                EXPECT_EQ(scene().countActiveWithTag("RockHitFx"), 0);
            }
            boss.gameObject().destroy();
            frames(1);
        }
    }
}

TEST_F(BossLifeTest, InstanceIsTheFirstActiveBossFoundAgainOnceItIsDestroyed) {
    // Asked before there is a boss, so that this null must not be remembered: the calls after the
    // spawns have to search again.
    EXPECT_EQ(game::BossB::Instance(), nullptr);
    takeHeroOutOfPlay();
    auto& first = spawnBossAs<game::BossB>("BossB", 0);
    auto& second = spawnBossAs<game::BossB>("BossB", 5);
    auto& other = spawnBossAs<game::bossC>("BossC", -5);
    EXPECT_EQ(game::BossB::Instance(), &first);
    EXPECT_EQ(game::bossC::Instance(), &other);
    EXPECT_EQ(game::bossA::Instance(), nullptr);
    first.gameObject().destroy();
    frames(1);
    // An answer kept from the earlier call would now point at a destroyed boss. The lookup has to
    // move on to the second boss and, once that is gone too, to null.
    EXPECT_EQ(game::BossB::Instance(), &second);
    second.gameObject().destroy();
    frames(1);
    EXPECT_EQ(game::BossB::Instance(), nullptr);
}

TEST_F(BossLifeTest, APooledBossAStartsWhenSwitchedOnAndDestroysItselfOutOfThePool) {
    game::ObjectPooler* pool = game::ObjectPooler::SharedInstance();
    pool->itemsToPool.push_back({0, engine::Prefab{"BossA"}, true});
    takeHeroOutOfPlay();
    engine::GameObject* copy = pool->GetPooledObject("BossA");
    ASSERT_NE(copy, nullptr);
    EXPECT_FALSE(copy->activeSelf());
    EXPECT_EQ(scene().countActiveWithTag("BossA"), 0);
    markTrace();
    // The copy is placed while still inactive, because it starts inside setActive: its health of
    // 50 and its pending smoke are checked straight after that call, before a frame has run.
    copy->transform().setPosition({0, enemytest::kGroundTop + scenes::prefabs::kEnemyStandHeight, 0});
    copy->setActive(true);
    auto& boss = *copy->getComponent<game::bossA>();
    EXPECT_FLOAT_EQ(boss.Bohealthstat.BoCurrentVal(), 50);
    EXPECT_TRUE(boss.smokePending);
    frames(1);
    EXPECT_EQ(fired("BossA", "smoke"), 2);
    EXPECT_EQ(scene().countActiveWithTag("BossA"), 1);
    boss.Bohealthstat.setBoCurrentVal(0);
    // This runs past the destroy at 5.32 s. From here copy and boss refer to a destroyed object,
    // so the test asks the pool for another.
    seconds(5.4f);
    EXPECT_EQ(scene().countActiveWithTag("BossA"), 0);
    engine::GameObject* next = pool->GetPooledObject("BossA");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next->getComponent<game::bossA>(), nullptr);
    // The replacement is a new copy, found at the end of the pool's list.
    EXPECT_EQ(pool->pooledObjects.back().get(), next);
}

TEST_F(BossLifeTest, AProbeShowsTheStateHealthMaximumLockAndFlags) {
    BossModel& boss = standingBoss(kBossC);
    boss.UpdateAnimator("bossFarAttack");
    boss.Bohealthstat.setBoCurrentVal(70);
    markTrace();
    engine::traceProbe("BossC");
    nlohmann::json probe;
    for (const nlohmann::json& event : engine::Trace::collected())
        if (event.value("ev", "") == "probe" && event.value("name", "") == "BossC") probe = event;
    // Each default given to value() is one its check rejects, such as true for isChasing where
    // false is expected, so a field missing from the probe fails the test.
    EXPECT_EQ(probe.value("currentStateBehaviour", ""), "SLEDGEATTACK");
    EXPECT_EQ(probe.value("BoCurrentVal", 0.0), 70);
    EXPECT_EQ(probe.value("BoMaxVal", 0.0), 80);
    EXPECT_TRUE(probe.value("isBusy", false));
    EXPECT_FALSE(probe.value("isChasing", true));
    EXPECT_FALSE(probe.value("isDead", true));
    EXPECT_FALSE(probe.value("readyForAttack", true));
    EXPECT_EQ(probe.value("state", ""), "BossCidle");  // the animator's, until its next step
}

TEST_F(BossLifeTest, ABossWithNothingToReachStillStandsDiesAndGoes) {
    takeHeroOutOfPlay();
    engine::Scene& s = scene();
    s.beginBuild();
    engine::GameObject& bare = s.create("BareBoss");
    auto& boss = bare.addComponent<game::BossB>();  // no body, animator, sprite, bar or markers
    s.endBuild();
    engine::Handle<engine::GameObject> object = &bare;
    frames(3);
    // The request and the event must work without the parts they would drive: the state moves to
    // KICK though there is no animator to trigger.
    boss.UpdateAnimator("BossBkicks");
    boss.gameObject().sendMessage("AllSFbossBttack", 1);
    EXPECT_STREQ(boss.stateName(), "KICK");
    boss.Bohealthstat.setBoCurrentVal(0);
    // The kick's 1.8 s lock is still on when the health runs out, yet 5.4 s are enough. The death
    // is therefore timed from the health reaching zero; timed from the lock's end it would take
    // about 7.1 s.
    seconds(5.4f);
    EXPECT_FALSE(object);
}

TEST_F(BossLifeTest, ABossKickThrowsAThinThatCameIntoPlayWhileTheBossWasAbout) {
    takeHeroOutOfPlay();
    // The boss has to be in play first, because the thin enemy must hold its bossBObject as soon
    // as it has spawned.
    BossModel& boss = spawnBoss(kBossB.name, 0);
    frames(20);
    // In reach of the kick, on the side the boss faces.
    game::ThinEnemy& thin = spawnThin(boss.transform().position().x - 2);
    ASSERT_TRUE(thin.bossBObject);
    frames(2);
    const float x = thin.transform().position().x;
    boss.UpdateAnimator("BossBkicks");
    seconds(0.4f);
    EXPECT_TRUE(thin.bossKicked);
    // Negative is away from the boss, as the thin enemy stands 2 to its left.
    EXPECT_NEAR(thin.body->velocity().x, -50, 1);
    seconds(0.3f);
    EXPECT_LT(thin.transform().position().x, x - 3);
}

}  // namespace
