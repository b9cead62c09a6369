// A Thin's life in the pool: death with its effect, the blink and the return (inactive, so a
// wave counting "Thin" sees it gone), a clean start at every reuse, and a Thin that keeps going
// when the hero, the score keeper or the pool is missing.
#include "actors/enemies/thin_enemy.h"
#include "actors/hero/single_player.h"
#include "actors/level/box.h"
#include "actors/level/object_pooler.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "tests/actors/enemy_arena.h"

#include <algorithm>
#include <set>

using enemytest::kFrame;
using game::ThinEnemy;

namespace {

class ThinLifeTest : public enemytest::EnemyArena {
protected:
    // The death clip lays the hit box down; the return puts the standing one back.
    static bool standingHitBox(const ThinEnemy& thin) {
        return thin.hitBox->offset() == ThinEnemy::kValues.hitBoxOffset &&
               thin.hitBox->size() == ThinEnemy::kValues.hitBoxSize;
    }
    engine::GameObject* activeEffect() const {
        for (engine::GameObject* fx : scene().findAllWithTag("EFthindeath")) return fx;
        return nullptr;
    }

    struct Death {
        int framesToEffect = -1;  // from the first dead frame
        int framesToReturn = -1;
        engine::Vec3 effectAt, thinAt;  // when the effect appeared
        std::vector<bool> visibility;  // the sprite's, each time it changed
    };
    // Runs frames until the dead Thin is back in the pool (at most 5 s).
    Death followDeath(ThinEnemy& thin) {
        Death death;
        bool shown = thin.sprite->visible();
        for (int frame = 1; frame <= 250 && thin.gameObject().activeSelf(); ++frame) {
            frames(1);
            if (death.framesToEffect < 0 && activeEffect()) {
                death.framesToEffect = frame;
                death.effectAt = activeEffect()->transform().position();
                death.thinAt = thin.transform().position();
            }
            if (thin.sprite->visible() != shown) death.visibility.push_back(shown = thin.sprite->visible());
            if (!thin.gameObject().activeSelf()) death.framesToReturn = frame;
        }
        return death;
    }
};

TEST_F(ThinLifeTest, DiesBelowZeroShowsItsEffectBlinksAndGivesItselfBack) {
    for (bool poolHasEffects : {true, false}) {
        SCOPED_TRACE(poolHasEffects ? "with death effects" : "pool out of death effects");
        if (!poolHasEffects) emptyPoolOf("EFthindeath");
        placeHero(40);
        ThinEnemy& thin = spawnThin(0);
        thin.deathTimer = 0;  // not reset at enable: the first life's blinking would count
        frames(5);
        touch(thin, "explosion");
        ASSERT_FALSE(thin.isDead);  // 2 left
        markTrace();
        touch(thin, "playerhitspro");  // the killing blow
        ASSERT_TRUE(thin.isDead);
        EXPECT_FLOAT_EQ(thin.body->gravityScale(), 4);
        EXPECT_EQ(scene().countActiveWithTag("Thin"), 1);

        Death death = followDeath(thin);
        // 2 s dead, then 0.4 s of blinking; the blow's two frames count as dead already.
        if (poolHasEffects) {
            EXPECT_NEAR((death.framesToEffect + 2) * kFrame, 2.0f, 1.5f * kFrame);
            EXPECT_NEAR(death.effectAt.x, death.thinAt.x, 1e-4f);
            EXPECT_NEAR(death.effectAt.y, death.thinAt.y, 1e-4f);
        } else {
            EXPECT_EQ(death.framesToEffect, -1);
        }
        EXPECT_NEAR((death.framesToReturn + 2) * kFrame, 2.4f, 1.5f * kFrame);
        EXPECT_EQ(death.visibility, (std::vector<bool>{false, true, false, true}));
        EXPECT_GE(fired("Thin", "ThinDead"), 100);  // every dead frame

        EXPECT_FALSE(thin.gameObject().activeSelf());
        EXPECT_EQ(scene().countActiveWithTag("Thin"), 0);
        EXPECT_FALSE(thin.isDead);
        EXPECT_TRUE(thin.smokePending);
        EXPECT_TRUE(standingHitBox(thin));
    }
}

TEST_F(ThinLifeTest, TheDeathEffectPlaysOnceAndGoesBackToThePool) {
    placeHero(40);
    ThinEnemy& thin = spawnThin(0);
    frames(1);
    thin.health = -1;
    followDeath(thin);
    engine::GameObject* fx = nullptr;
    for (auto& copy : game::ObjectPooler::SharedInstance()->pooledObjects)
        if (copy && copy->tag() == "EFthindeath" && copy->activeSelf()) fx = copy.get();
    ASSERT_NE(fx, nullptr);
    frames(static_cast<int>(0.8f / kFrame) + 2);
    EXPECT_FALSE(fx->activeSelf());
}

TEST_F(ThinLifeTest, AReusedThinStartsCleanButKeepsItsFacingAndHeavyFall) {
    placeHero(40);
    ThinEnemy& thin = spawnThin(0);
    frames(2);
    ASSERT_TRUE(thin.facingRight);
    thin.health = -1;
    followDeath(thin);
    ASSERT_FALSE(thin.gameObject().activeSelf());
    thin.isHurt = thin.thingrabbed = thin.touchingBox = true;
    thin.ThinReadyforAttack = true;
    placeHero(-40);

    ThinEnemy& again = spawnThin(5);
    EXPECT_EQ(&again, &thin);  // the pool hands the returned Thin out first
    EXPECT_FLOAT_EQ(again.health, 10);
    EXPECT_FALSE(again.isDead);
    EXPECT_FALSE(again.isHurt);
    EXPECT_FALSE(again.thingrabbed);
    EXPECT_FALSE(again.touchingBox);
    EXPECT_TRUE(again.isChasing);
    EXPECT_TRUE(again.ThinReadyforAttack);  // not reset: the first frame's decision clears it
    EXPECT_TRUE(again.facingRight);
    EXPECT_EQ(again.transform().localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(again.body->gravityScale(), 4);
    // Nor is the death timer: the blinking's 0.4 s count toward the next death.
    EXPECT_NEAR(again.deathTimer, 0.4f, 1.5f * kFrame);
    markTrace();
    frames(1);
    EXPECT_EQ(fired("Thin", "smoke"), 1);
    EXPECT_FALSE(again.ThinReadyforAttack);
    frames(10);
    EXPECT_EQ(fired("Thin", "smoke"), 1);  // once per appearance
}

TEST_F(ThinLifeTest, TheClassWideThinIsTheFirstFoundEvenAfterItWentBackToThePool) {
    EXPECT_EQ(ThinEnemy::Instance(), nullptr);  // none in play yet
    ThinEnemy& first = spawnThin(0);
    ThinEnemy& second = spawnThin(3);
    EXPECT_EQ(ThinEnemy::Instance(), &first);
    first.gameObject().setActive(false);
    EXPECT_EQ(ThinEnemy::Instance(), &first);
    EXPECT_NE(&second, &first);
}

TEST_F(ThinLifeTest, EveryEnableDrawsSpeedAndRangeAnew) {
    ThinEnemy& thin = spawnThin(0);
    std::set<float> speeds, ranges;
    for (int i = 0; i < 12; ++i) {
        thin.gameObject().setActive(false);
        thin.gameObject().setActive(true);
        speeds.insert(thin.speed);
        ranges.insert(thin.attackRange);
        EXPECT_GE(thin.attackRange, 1.3f);
        EXPECT_LE(thin.attackRange, 1.7f);
    }
    EXPECT_EQ(speeds, (std::set<float>{2, 3}));
    EXPECT_GT(ranges.size(), 6u);
}

TEST_F(ThinLifeTest, WithTheBoxBrokenAndTheHeroDeadADeadThinOnlyRunsItsDeathStep) {
    for (bool boxBroken : {false, true}) {
        SCOPED_TRACE(boxBroken ? "box broken" : "box whole");
        game::SinglePlayer& controller = heroController();
        placeHero(-40);
        ThinEnemy& thin = spawnThin(0);
        frames(1);
        thin.health = -1;
        thin.deathTimer = 0;
        controller.brumkelisdead = true;
        game::box::BoxDestoryed = boxBroken;
        thin.smokePending = true;
        placeHero(40);
        markTrace();
        frames(3);
        EXPECT_EQ(fired("Thin", "ThinDead"), 3);
        // A broken box: the hero's frame step stops game time after the first frame.
        EXPECT_NEAR(thin.deathTimer, (boxBroken ? 1 : 3) * kFrame, 1e-4f);
        // The rest of the frame step: the smoke, the turn and the attack decision.
        EXPECT_EQ(thin.smokePending, boxBroken);
        EXPECT_EQ(thin.facingRight, !boxBroken);
        controller.brumkelisdead = false;
        game::box::BoxDestoryed = false;
        thin.gameObject().setActive(false);
        thin.isDead = false;
    }
}

TEST_F(ThinLifeTest, AThinObjectWithoutBodyAnimatorSpriteOrHitBoxStillLivesAndReturns) {
    engine::GameObject& bare = scene().create("BareThin");
    bare.setTag("Thin");
    auto& thin = bare.addComponent<ThinEnemy>();
    placeHero(3);
    frames(5);
    thin.gameObject().sendMessage("thinisdamageAnim", 2);
    thin.health = -1;
    int frame = 0;
    while (frame < 250 && bare.activeSelf()) {
        frames(1);
        ++frame;
    }
    EXPECT_FALSE(bare.activeSelf());
    EXPECT_NEAR(frame * kFrame, 2.4f, 2 * kFrame);
}

struct MissingCase {
    const char* name;
    const char* objectRemoved;
};

TEST_F(ThinLifeTest, FightsDiesAndReturnsWithAnyOfItsReferencesMissing) {
    const MissingCase cases[] = {
        {"no hero", "Hero"},
        {"no score keeper", "ScoreManager"},
        {"no pool", "ObjectPooler"},
    };
    for (const MissingCase& c : cases) {
        SCOPED_TRACE(c.name);
        ThinEnemy& thin = spawnThin(0);
        scene().find(c.objectRemoved)->destroy();
        frames(1);
        if (std::string(c.objectRemoved) == "Hero") {
            thin.gameObject().setActive(false);  // the hero is looked up at enable
            thin.gameObject().setActive(true);
            EXPECT_FALSE(thin.hero);
        }
        float start = thin.transform().position().x;
        touchFor(thin, "grab", 3);
        touch(thin, "playerhits");
        touch(thin, "bullet");
        thin.health = -1;
        followDeath(thin);
        EXPECT_FALSE(thin.gameObject().activeSelf());
        if (!thin.hero) {
            EXPECT_EQ(thin.ThinReadyforAttack, false);
            EXPECT_NEAR(thin.transform().position().x, start, 1e-3f);
        }
        // Put the arena back for the next case.
        TearDown();
        SetUp();
    }
}

}  // namespace
