// The lives of Fat and Dog in the pool: the plain strikes that kill them, the death effect after
// their delay, the return to the pool with the living hit box (with or without an effect left),
// and a reused copy that starts free of what its last life left behind.
#include "actors/enemies/dog.h"
#include "actors/enemies/fat_enemy.h"
#include "actors/level/object_pooler.h"
#include "engine/physics/box_collider.h"
#include "tests/actors/enemy_arena.h"

#include <algorithm>
#include <functional>

using enemytest::kFrame;
using game::dog;
using game::EnemyModel;
using game::FatEnemy;

namespace {

class FatDogLifeTest : public enemytest::EnemyArena {
protected:
    EnemyModel& spawnKind(const std::string& tag, float x) {
        if (tag == "Fat") return spawn<FatEnemy>("Fat", x);
        return spawn<dog>("Dog", x);
    }
    static const game::EnemyValues& valuesOf(const std::string& tag) {
        return tag == "Fat" ? FatEnemy::kValues : dog::kValues;
    }
    engine::GameObject* activeEffect(const std::string& tag) const {
        for (engine::GameObject* fx : scene().findAllWithTag(tag)) return fx;
        return nullptr;
    }
    // Runs frames until the enemy is back in the pool (at most 10 s); the frame counts are from now.
    struct Death {
        int framesToEffect = -1;
        int framesToReturn = -1;
        engine::Vec3 effectAt, enemyAt;
    };
    Death followDeath(EnemyModel& enemy, const std::string& effectTag) {
        Death death;
        for (int frame = 1; frame <= 500 && enemy.gameObject().activeSelf(); ++frame) {
            frames(1);
            if (death.framesToEffect < 0 && activeEffect(effectTag)) {
                death.framesToEffect = frame;
                death.effectAt = activeEffect(effectTag)->transform().position();
                death.enemyAt = enemy.transform().position();
            }
            if (!enemy.gameObject().activeSelf()) death.framesToReturn = frame;
        }
        return death;
    }
};

struct KindCase {
    const char* tag;
    int plainStrikes;  // that kill it
    const char* effect;
    float delay;       // seconds dead before the effect
    const char* clipHandlers[3];  // the handlers its clips call with a moment
};

constexpr KindCase kKinds[] = {
    {"Fat", 10, "EFfatdeath", 7, {"FatAttackAnim", "StomachAttackAnim", "FatHurtAnim"}},
    {"Dog", 4, "EFdogdeath", 3, {"dogAttackingAnim", "doghurtAnim", nullptr}},
};

TEST_F(FatDogLifeTest, PlainStrikesKillThenTheEffectComesAfterTheDelayAndTheEnemyGoesBack) {
    for (const KindCase& kind : kKinds) {
        for (bool effectsLeft : {true, false}) {
            SCOPED_TRACE(testing::Message() << kind.tag << (effectsLeft ? "" : ", pool out of effects"));
            TearDown();
            SetUp();
            if (!effectsLeft) emptyPoolOf(kind.effect);
            placeHero(60);
            EnemyModel& enemy = spawnKind(kind.tag, 0);
            frames(2);
            int strikes = 0;
            while (!enemy.isDead && strikes < 20) {
                touch(enemy, "playerhits");  // the contact frame and one more
                ++strikes;
            }
            EXPECT_EQ(strikes, kind.plainStrikes);
            EXPECT_FLOAT_EQ(enemy.health, 0);
            EXPECT_EQ(points(), kind.plainStrikes);
            EXPECT_EQ(scene().countActiveWithTag(kind.tag), 1);

            Death death = followDeath(enemy, kind.effect);
            // The killing blow's two frames count as dead already.
            if (effectsLeft) {
                EXPECT_NEAR((death.framesToEffect + 2) * kFrame, kind.delay, 1.5f * kFrame);
                EXPECT_NEAR(death.effectAt.x, death.enemyAt.x, 1e-4f);
                EXPECT_NEAR(death.effectAt.y, death.enemyAt.y, 1e-4f);
            } else {
                EXPECT_EQ(death.framesToEffect, -1);
            }
            EXPECT_NEAR((death.framesToReturn + 2) * kFrame, kind.delay + 0.3f, 1.5f * kFrame);
            EXPECT_FALSE(enemy.gameObject().activeSelf());
            EXPECT_EQ(scene().countActiveWithTag(kind.tag), 0);
            EXPECT_FALSE(enemy.isDead);
            EXPECT_TRUE(enemy.smokePending);
            EXPECT_EQ(enemy.hitBox->offset(), valuesOf(kind.tag).hitBoxOffset);
            EXPECT_EQ(enemy.hitBox->size(), valuesOf(kind.tag).hitBoxSize);
        }
    }
}

TEST_F(FatDogLifeTest, AFatGivenBackUnderTheHeroSpringsNoMoreInItsNextLife) {
    placeHero(60);
    FatEnemy& fat = spawn<FatEnemy>("Fat", 0);
    frames(2);
    fat.health = 0;
    frames(20);  // lying down
    engine::GameObject& heroBody = area("Player", hitBoxCentre(fat), {0.7f, 1.3f});
    frames(2);
    ASSERT_TRUE(fat.heroOnBody);
    followDeath(fat, "EFfatdeath");
    ASSERT_FALSE(fat.gameObject().activeSelf());
    heroBody.destroy();  // the Fat is in the pool: it hears nothing of this
    frames(1);

    FatEnemy& again = spawn<FatEnemy>("Fat", 5);
    ASSERT_EQ(&again, &fat);
    EXPECT_FALSE(again.heroOnBody);
    EXPECT_TRUE(again.deathStarted);  // never cleared
    markTrace();
    frames(10);
    EXPECT_EQ(fired("Fat", "fatSecondDead"), 0);
    again.health = 0;
    frames(3);
    EXPECT_EQ(fired("Fat", "FatDead"), 3);
    EXPECT_EQ(fired("Fat", "fatSecondDead"), 0);
}

struct LeftoverCase {
    const char* name;
    const char* tag;
    const char* effect;
    // Kills the enemy in the state it dies in; returns what still touches it, to be removed
    // once it is back in the pool.
    std::function<engine::GameObject*(EnemyModel&)> kill;
};

TEST_F(FatDogLifeTest, AFatOrDogThatDiedMidAttackOrHurtChasesAtOnceWhenReused) {
    const LeftoverCase cases[] = {
        {"Fat mid-attack", "Fat", "EFfatdeath",
         [](EnemyModel& e) -> engine::GameObject* {
             e.gameObject().sendMessage("FatAttackAnim", 0);
             e.health = 0;
             return nullptr;
         }},
        {"Dog mid-bite", "Dog", "EFdogdeath",
         [](EnemyModel& e) -> engine::GameObject* {
             e.gameObject().sendMessage("dogAttackingAnim", 0);
             e.health = 0;
             return nullptr;
         }},
        // The killing blow still touches the dog as it goes back to the pool.
        {"Dog hurt", "Dog", "EFdogdeath",
         [this](EnemyModel& e) -> engine::GameObject* {
             e.health = 2;
             return &area("playerhits", hitBoxCentre(e), {3, 2});
         }},
    };
    for (const LeftoverCase& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        placeHero(60);
        EnemyModel& enemy = spawnKind(c.tag, 0);
        frames(2);
        engine::GameObject* leftover = c.kill(enemy);
        followDeath(enemy, c.effect);
        ASSERT_FALSE(enemy.gameObject().activeSelf());
        const auto* fat = dynamic_cast<FatEnemy*>(&enemy);
        const auto* hound = dynamic_cast<dog*>(&enemy);
        EXPECT_TRUE((fat && fat->isAttacking) || (hound && (hound->isAttacking || hound->isHurt)))
            << "the last life ended locked";
        if (leftover) leftover->destroy();
        frames(1);

        EnemyModel& again = spawnKind(c.tag, -6);
        ASSERT_EQ(&again, &enemy);
        frames(2);
        const float from = again.transform().position().x;
        frames(3);
        EXPECT_GT(again.transform().position().x, from + 2 * again.speed * kFrame) << "chasing the hero at once";
    }
}

// An object with nothing but the class on it: no body, animator, sprite, hit box or stomach area.
TEST_F(FatDogLifeTest, ABareFatOrDogStillFightsDiesAndGoesBackOnTime) {
    for (const KindCase& kind : kKinds) {
        SCOPED_TRACE(kind.tag);
        engine::GameObject& bare = scene().create(std::string("Bare") + kind.tag);
        bare.setTag(kind.tag);
        EnemyModel* enemy = nullptr;
        if (std::string(kind.tag) == "Fat") enemy = &bare.addComponent<FatEnemy>();
        else enemy = &bare.addComponent<dog>();
        placeHero(1.0f);  // within every attack range: the attack steps run
        frames(5);
        for (const char* handler : kind.clipHandlers)
            for (int moment = 0; handler && moment <= 3; ++moment) EXPECT_TRUE(bare.sendMessage(handler, moment));
        touch(*enemy, "playerhitspro");
        touch(*enemy, "bosskicks");
        enemy->health = 0;
        int frame = 0;
        while (bare.activeSelf() && frame < 600) {
            frames(1);
            ++frame;
        }
        EXPECT_FALSE(bare.activeSelf());
        EXPECT_NEAR(frame * kFrame, kind.delay + 0.3f, 2 * kFrame);
    }
}

}  // namespace
