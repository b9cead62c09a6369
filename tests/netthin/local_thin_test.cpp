// The host's Thin: its chase of this phone's hero, the attack decision, the contacts, the boss's
// kick, its death with the effect and the blink, the return to the pool and a clean start at
// every reuse, and what it reports to the other phone.
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/prefabs/network_thin.h"
#include "tests/netthin/thin_match.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using game::LocalThin;
using netthin::ThinMatch;

constexpr float kFrame = 1.0f / 60;

constexpr engine::Vec3 kThinAt = scenes::prefabs::kNetworkThinAt;
// Far from the Thin, so it runs and never reaches its target.
constexpr float kFarAway = -40;

TEST_F(ThinMatch, WithoutALocalHeroTheThinDoesNothing) {
    EXPECT_TRUE(games().enemyes.empty()) << "nothing listed before the host spawns its Thin";
    // Spawned without startMatch, so there is no hero "of this phone" for it to find.
    LocalThin& thin = spawnThin();
    engine::Vec3 at = thin.transform().position();
    markTrace();
    // Below zero, which kills a Thin as soon as its frame step runs; here that step must not get
    // so far.
    thin.health = -1;
    frames(30);
    EXPECT_FALSE(thin.multiofftarget);
    EXPECT_FALSE(thin.isDead) << "not even the death step runs";
    EXPECT_EQ(thin.transform().position().x, at.x);
    EXPECT_EQ(fired(thin.gameObject().name(), "smoke"), 0);
}

TEST_F(ThinMatch, TheThinRunsStraightAtThisPhonesHeroFacesItAndStopsInRangeToStrike) {
    startMatch();
    placeHero(kThinAt.x - 6);
    LocalThin& thin = spawnThin();
    // The walk speed and the attack range are drawn by the Thin itself, so a frame has to run
    // before they can be checked or used for the distances below.
    frames(1);
    ASSERT_TRUE(thin.walkSpeed == 2 || thin.walkSpeed == 3) << thin.walkSpeed;
    ASSERT_GE(thin.attackRange, 1.3f);
    ASSERT_LE(thin.attackRange, 1.7f);

    float startX = thin.transform().position().x;
    frames(30);
    EXPECT_EQ(thin.multiofftarget.get(), &hero());
    // 30 frames are half a second: 1 unit at speed 2, 1.5 at speed 3. From 6 units away neither
    // comes near the longest range of 1.7, so it runs the whole time.
    EXPECT_NEAR(startX - thin.transform().position().x, 30 * kFrame * thin.walkSpeed, 0.02f);
    EXPECT_FALSE(thin.transform().turned()) << "a hero on its left: the authored facing";
    EXPECT_NEAR(thin.offsetToTarget, hero().transform().position().x - thin.transform().position().x, 0.1f);

    placeHero(thin.transform().position().x + 5);
    frames(2);
    EXPECT_TRUE(thin.transform().turned()) << "a hero on its right";
    EXPECT_FALSE(thin.CanSee()) << "25 is past the squared sight of 19";

    // Within range it stands and strikes, every frame the decision holds.
    placeHero(thin.transform().position().x + thin.attackRange - 0.2f);
    // The decision to strike needs a moment to settle; the trace is marked only afterwards, so
    // that the 20 frames counted are all striking ones.
    frames(2);
    markTrace();
    float standing = thin.transform().position().x;
    frames(20);
    EXPECT_TRUE(thin.ThinReadyforAttack);
    EXPECT_EQ(thin.transform().position().x, standing);
    EXPECT_EQ(fired(thin.gameObject().name(), "thinAttacks"), 20);
    // At most 1.7 - 0.2 = 1.5 away, squared 2.25, well under the sight's 19.
    EXPECT_TRUE(thin.CanSee()) << "the hero within its sight";
    EXPECT_EQ(thin.anim->getFloat("ThinRun"), 0);

    placeHero(thin.transform().position().x + thin.attackRange + 0.5f);
    frames(2);
    EXPECT_FALSE(thin.ThinReadyforAttack) << "out of range it runs again";
}

TEST_F(ThinMatch, TheThinReportsItsRunAndItsStopOnlyWhenTheyChangeWhatItShows) {
    startMatch();
    placeHero(kFarAway);
    LocalThin& thin = spawnThin();
    frames(10);
    std::vector<std::string> first = enemyAnimations();
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first.front(), "ENEMY_ANIMATION:" + thin.id + ":ThinRun");
    // Reading may find the run reported more than once at the start, so the contents are checked
    // and not the number.
    for (const std::string& report : first) EXPECT_EQ(report, first.front()) << "only the run while it runs";
    EXPECT_EQ(thin.anim->currentStateName(), "RunThinRun");

    frames(60);
    EXPECT_TRUE(enemyAnimations().empty()) << "a second of running says nothing more";

    // Both flags are set by hand, since the hero is too far off for the Thin to decide on a strike
    // by itself; the touched box keeps it standing.
    thin.ThinReadyforAttack = true;  // as a strike would hold it
    thin.touchingBox = true;
    frames(1);
    // A stop is reported as an animation with an empty name, which leaves the closing colon with
    // nothing after it.
    EXPECT_EQ(enemyAnimations(), std::vector<std::string>{"ENEMY_ANIMATION:" + thin.id + ":"});
    EXPECT_EQ(thin.current_animation, "");
}

TEST_F(ThinMatch, ContactsCostHealthAndPushAsTheirTableSays) {
    startMatch();
    struct Row {
        const char* tag;
        float healthLost;
        const char* trigger;  // fired on the Thin, or nullptr
        bool pushed;          // velocity (20, 8), whichever way it faces
    };
    // A full Thin has 8 health, so the explosion takes it to exactly 0. That is not yet death, and
    // the push can still be read from a living Thin.
    const Row rows[] = {
        {"explosion", 8, nullptr, true},        {"cousinBullet", 1, "ThinHurt", false},
        {"playerhits", 2, "ThinHurt", false},   {"playerhitspro", 3, "ThinThrowing", true},
        {"bullet", 1, "ThinHurt", false},       {"bosskicks", 0, nullptr, false},
        {"somethingElse", 0, nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.tag);
        placeHero(kFarAway);
        LocalThin& thin = spawnThin();
        // The object comes back from the pool with the body it had, so the velocity of a row that
        // pushed it has to be cleared here.
        thin.body->setVelocity({0, 0});  // the last row's push
        frames(2);
        markTrace();
        engine::GameObject& contact = area(row.tag, hitBoxCentre(thin));
        // Waits up to five frames for the contact to register and stops at the first loss, so the
        // health and velocity are read right after the blow.
        for (int i = 0; i < 5 && thin.health == 8; ++i) frames(1);
        if (row.healthLost > 0) {
            EXPECT_FLOAT_EQ(8 - thin.health, row.healthLost);
        } else {
            // Rows without a loss have used all five frames already; three more make sure that
            // nothing comes late.
            frames(3);
            EXPECT_EQ(thin.health, 8);
        }
        // Both triggers are checked in each row. The expected count is the comparison itself, 1
        // for the row's own trigger and 0 for the other.
        for (const char* trigger : {"ThinHurt", "ThinThrowing"})
            EXPECT_EQ(fired(thin.gameObject().name(), trigger), row.trigger && trigger == std::string(row.trigger))
                << trigger;
        if (row.pushed) {
            EXPECT_EQ(thin.body->velocity().x, 20);
            EXPECT_EQ(thin.body->velocity().y, 8);
        } else {
            EXPECT_LT(std::fabs(thin.body->velocity().x), 1) << "no boss about: a kick pushes nothing";
        }
        // The contact goes first and the Thin returns to the pool, so the next spawn gets a full
        // Thin with nothing touching it.
        contact.destroy();
        thin.gameObject().setActive(false);
        frames(1);
    }
}

TEST_F(ThinMatch, FourPlainStrikesLeaveItAliveAtZeroAndTheFifthKillsIt) {
    startMatch();
    placeHero(kFarAway);
    LocalThin& thin = spawnThin();
    frames(2);
    // Four strikes of 2 take 8 to 0, and death needs less than 0. The two frames after the check
    // give a death step the chance to run, which it must not take; the fifth strike brings -2.
    for (int strike = 0; strike < 4; ++strike) touch(thin, "playerhits");
    EXPECT_EQ(thin.health, 0);
    frames(2);
    EXPECT_FALSE(thin.isDead);
    touch(thin, "playerhits");
    EXPECT_TRUE(thin.isDead);
    float healthDead = thin.health;
    touch(thin, "playerhits");
    EXPECT_EQ(thin.health, healthDead) << "a dead Thin takes no more blows";
}

TEST_F(ThinMatch, ADeadThinFallsHeavilyShowsItsEffectAfterTwoSecondsBlinksAndGoesBackToThePool) {
    startMatch();
    placeHero(kFarAway);
    LocalThin& thin = spawnThin();
    frames(2);
    // Copied, because the Thin's own id changes when it is used again and the last check asks for
    // the one it died with.
    const std::string id = thin.id;
    ASSERT_TRUE(games().liveEnemy(id));
    thin.hitBox->setSize({1, 0.2f});  // as if something had laid it down
    thin.health = -1;
    frames(1);
    ASSERT_TRUE(thin.isDead);
    EXPECT_EQ(thin.body->gravityScale(), 4);
    // The clock already stands at the end of the frame in which it died, so one frame is taken off
    // to get the start of its two seconds.
    const double diedAt = engine::Time::time() - kFrame;  // the frame it died in counts

    auto effect = [&]() -> engine::GameObject* {
        for (engine::GameObject* fx : scene().findAllWithTag(scenes::prefabs::kNetworkThinDeathFx)) return fx;
        return nullptr;
    };
    double effectAt = -1, backAt = -1;
    std::vector<bool> visibility;
    bool shown = thin.sprite->visible();
    // Ends when the Thin goes inactive, its return to the pool. The 300 frames, 5 s, only bound a
    // failure: 2 s dead and 0.4 s of blinking need about 144.
    for (int frame = 0; frame < 300 && thin.gameObject().activeSelf(); ++frame) {
        frames(1);
        if (effectAt < 0 && effect()) {
            effectAt = engine::Time::time();
            EXPECT_EQ(effect()->transform().position(), thin.transform().position());
        }
        // Notes changes only, not frames: each entry is one switch of visibility, so four blinks
        // give off, on, off, on and end visible for the next use.
        if (thin.sprite->visible() != shown) visibility.push_back(shown = thin.sprite->visible());
        if (!thin.gameObject().activeSelf()) backAt = engine::Time::time();
    }
    ASSERT_GT(effectAt, 0) << "no death effect";
    EXPECT_GE(effectAt - diedAt, 2.0 - 1e-4) << "just over two seconds dead";
    EXPECT_LE(effectAt - diedAt, 2.0 + 2 * kFrame);
    EXPECT_NEAR(backAt - effectAt, 0.4, 2 * kFrame) << "four blinks of 0.1 s";
    EXPECT_EQ(visibility, (std::vector<bool>{false, true, false, true}));
    EXPECT_FALSE(thin.isDead);
    EXPECT_TRUE(thin.smokePending);
    EXPECT_EQ(thin.hitBox->size(), LocalThin::kValues.hitBoxSize);
    EXPECT_EQ(thin.hitBox->offset(), LocalThin::kValues.hitBoxOffset);
    EXPECT_FALSE(games().liveEnemy(id)) << "a joiner hears of it no more";
}

TEST_F(ThinMatch, AThinBackFromThePoolStartsAfreshAndPuffsItsSmokeOnce) {
    startMatch();
    placeHero(kFarAway);
    LocalThin& thin = spawnThin();
    frames(5);
    // Spoils what a spawn has to set again. 99 lies outside both the speeds and the ranges a Thin
    // can draw, so a value left over cannot pass for a new one.
    thin.health = 3;
    thin.walkSpeed = 99;
    thin.attackRange = 99;
    thin.thingrabbed = true;
    const std::string oldId = thin.id;
    thin.gameObject().setActive(false);
    frames(1);

    markTrace();
    LocalThin& again = spawnThin();
    // The same object must come back, or the checks below would look at a fresh Thin and prove
    // nothing about reuse.
    ASSERT_EQ(&again, &thin) << "the pool's one Thin";
    frames(30);
    EXPECT_EQ(thin.health, 8);
    EXPECT_TRUE(thin.walkSpeed == 2 || thin.walkSpeed == 3);
    EXPECT_GE(thin.attackRange, 1.3f);
    EXPECT_LE(thin.attackRange, 1.7f);
    EXPECT_FALSE(thin.thingrabbed);
    EXPECT_NE(thin.id, oldId);
    EXPECT_EQ(fired(thin.gameObject().name(), "smoke"), 1);
    EXPECT_EQ(games().enemyes.size(), 1u) << "listed once for the canvas";
}

TEST_F(ThinMatch, TouchingTheBoxItStrikesAtAnyDistanceAndHeldItStandsButStillStrikesTheBox) {
    startMatch();
    placeHero(kFarAway);
    LocalThin& thin = spawnThin();
    frames(2);
    // Laid over the Thin's hit box while the hero is about 40 units off, so any strike that
    // follows is due to the box and not to the hero.
    engine::GameObject& box = area("box", hitBoxCentre(thin), {1, 1});
    frames(3);
    markTrace();
    float standing = thin.transform().position().x;
    frames(20);
    EXPECT_TRUE(thin.touchingBox);
    EXPECT_TRUE(thin.ThinReadyforAttack);
    EXPECT_EQ(thin.transform().position().x, standing);
    EXPECT_GT(fired(thin.gameObject().name(), "thinAttacks"), 0);

    engine::GameObject& grab = area("grab", hitBoxCentre(thin));
    frames(3);
    ASSERT_TRUE(thin.thingrabbed);
    // Cleared by hand after the grab has taken hold. If it stays down for 30 frames, no attack
    // decision was made; the strikes still counted come from touching the box.
    thin.ThinReadyforAttack = false;
    markTrace();
    frames(30);
    EXPECT_EQ(thin.transform().position().x, standing) << "held: no chase";
    EXPECT_FALSE(thin.ThinReadyforAttack) << "held: no attack decision";
    EXPECT_GT(fired(thin.gameObject().name(), "thinAttacks"), 0) << "the box still draws its strike";

    grab.destroy();
    box.destroy();
    frames(2);
    EXPECT_FALSE(thin.touchingBox);
}

TEST_F(ThinMatch, ABossKickThrowsTheThinLeftUntilTheKickTimerNextPasses) {
    engine::Scene& s = scene();
    s.beginBuild();
    // The boss has to be in the scene before the Thin is spawned, as the Thin looks it up for
    // itself; without one a kick pushes nothing.
    s.create("BossA").setTag("BossA");
    s.endBuild();
    startMatch();
    placeHero(kFarAway);
    LocalThin& thin = spawnThin();
    frames(2);
    ASSERT_TRUE(thin.bossA);
    markTrace();
    touch(thin, "bosskicks");
    EXPECT_TRUE(thin.bossKicked);
    EXPECT_GT(fired(thin.gameObject().name(), "ThinThrowing"), 0);
    EXPECT_EQ(thin.body->velocity().y, 2);
    EXPECT_EQ(thin.body->velocity().x, -50) << "to the left, whichever way it faces";
    // A full second, longer than the timer's 0.8 s. The timer does not start with the kick, so the
    // throw may end at any point up to 0.8 s and only its being over can be checked.
    frames(60);
    EXPECT_FALSE(thin.bossKicked) << "the free-running timer ends the kick within 0.8 s";
}

}  // namespace
