// What the hero's blows do to a boss: health, counted hits, the strong strike's push and no
// points; eight counted hits bring the hurt action; a dead boss feels only the darkening zone.
// And the sight areas: one collider attack each time the hero comes into sight, Boss C's held
// back by bossdamagesbool, and the "Bullet" that turns layers 9 and 0 apart.
#include "actors/bosses/boss_c.h"
#include "actors/bosses/boss_sight.h"
#include "engine/physics/box_collider.h"
#include "engine/animation/animator.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"
#include "tests/actors/boss_arena.h"

using enemytest::BossKind;
using enemytest::kBossA;
using enemytest::kBossB;
using enemytest::kBossC;
using game::BossModel;

namespace {

class BossHitTest : public enemytest::BossArena {
protected:
    // A boss standing far from the hero, settled on the ground and at rest.
    BossModel& farBoss(const BossKind& kind) {
        placeHero(40);
        BossModel& boss = spawnBoss(kind.name, 0);
        frames(40);
        boss.body->setVelocity({0, 0});
        return boss;
    }
};

struct HitCase {
    const BossKind& boss;
    const char* tag;
    float healthLost;
    int counted;
    bool pushed;
};

TEST_F(BossHitTest, EachBlowCostsItsHealthCountsWhereItsBossSaysAndScoresNothing) {
    const HitCase cases[] = {
        {kBossA, "playerhits", 3, 0, false},  {kBossA, "bullet", 0.2f, 1, false},
        {kBossA, "playerhitspro", 4, 0, true}, {kBossB, "playerhits", 3, 1, false},
        {kBossB, "bullet", 0.2f, 1, false},    {kBossB, "playerhitspro", 4, 1, true},
        {kBossC, "playerhits", 3, 1, false},   {kBossC, "playerhitspro", 4, 1, true},
        {kBossC, "explosion", 0, 0, false},    {kBossC, "grab", 0, 0, false},
        {kBossB, "bosskicks", 0, 0, false},
    };
    for (const HitCase& c : cases) {
        for (bool facingRight : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.boss.name << " " << c.tag << (facingRight ? " facing right" : ""));
            BossModel& boss = farBoss(c.boss);
            boss.facingRight = facingRight;
            boss.isChasing = false;
            const float health = boss.Bohealthstat.BoCurrentVal();
            const int pointsBefore = points();
            engine::GameObject& area = over(boss, c.tag);
            frames(1);
            EXPECT_NEAR(boss.Bohealthstat.BoCurrentVal(), health - c.healthLost, 1e-4f);
            EXPECT_EQ(boss.hitCount, c.counted);
            EXPECT_EQ(points(), pointsBefore);
            // A stone brings the chase back.
            EXPECT_EQ(boss.isChasing, std::string(c.tag) == "bullet");
            if (c.pushed) {
                // Away from the facing, over the body's mass of 5.
                EXPECT_NEAR(boss.body->velocity().x, facingRight ? -0.6f : 0.6f, 0.05f);
            } else {
                EXPECT_NEAR(boss.body->velocity().x, 0, 1e-3f);
            }
            area.destroy();
            boss.gameObject().destroy();
            frames(1);
        }
    }
}

TEST_F(BossHitTest, TheStrongStrikesUpwardPushIsTheBossesOwnHeight) {
    // High up, so its height tells; a plain strike at the same height gives the fall alone.
    float fallAlone = 0;
    for (const char* tag : {"playerhits", "playerhitspro"}) {
        SCOPED_TRACE(tag);
        BossModel& boss = farBoss(kBossB);
        boss.transform().setPosition({0, 6, 0});
        boss.body->setVelocity({0, 0});
        engine::GameObject& area = over(boss, tag);
        frames(1);
        if (std::string(tag) == "playerhits") fallAlone = boss.body->velocity().y;
        else EXPECT_NEAR(boss.body->velocity().y - fallAlone, boss.transform().position().y / 5, 0.02f);
        area.destroy();
        boss.gameObject().destroy();
        frames(1);
    }
}

struct HurtCase {
    const BossKind& boss;
    const char* tag;
    bool hurtByEight;
};

TEST_F(BossHitTest, EightCountedHitsBringIdleThenTheHurtAndTheCountStartsAgain) {
    const HurtCase cases[] = {
        {kBossA, "bullet", true},
        {kBossA, "playerhits", false},
        {kBossB, "playerhitspro", true},
        {kBossC, "playerhits", true},
    };
    for (const HurtCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.boss.name << " " << c.tag);
        BossModel& boss = standingBoss(c.boss);
        boss.Bohealthstat.setBoMaxVal(1000);
        boss.Bohealthstat.setBoCurrentVal(1000);
        markTrace();
        for (int i = 0; i < 7; ++i) hit(boss, c.tag);
        EXPECT_EQ(fired(c.boss.name, "bossHurt"), 0);
        hit(boss, c.tag);
        EXPECT_EQ(fired(c.boss.name, "bossHurt"), c.hurtByEight ? 1 : 0);
        EXPECT_EQ(boss.hitCount, 0);
        if (c.hurtByEight) {
            EXPECT_STREQ(boss.stateName(), "HURT");
        }
        boss.gameObject().destroy();
        frames(1);
    }
}

TEST_F(BossHitTest, TheCountStartsAgainEvenWhenTheHurtIsRefused) {
    BossModel& boss = standingBoss(kBossC);
    boss.UpdateAnimator("bossLaugh");  // holds the lock
    markTrace();
    for (int i = 0; i < 8; ++i) hit(boss, "bullet");
    EXPECT_EQ(fired("BossC", "bossHurt"), 0);
    EXPECT_EQ(boss.hitCount, 0);
    EXPECT_STREQ(boss.stateName(), "LAUGH");
}

TEST_F(BossHitTest, ADeadBossFeelsOnlyTheDarkeningZone) {
    BossModel& boss = farBoss(kBossA);
    boss.isDead = true;
    const float health = boss.Bohealthstat.BoCurrentVal();
    for (const char* tag : {"playerhits", "bullet", "playerhitspro"}) {
        SCOPED_TRACE(tag);
        boss.isChasing = false;
        boss.body->setVelocity({0, 0});
        engine::GameObject& area = over(boss, tag);
        frames(1);
        EXPECT_FLOAT_EQ(boss.Bohealthstat.BoCurrentVal(), health);
        EXPECT_EQ(boss.hitCount, 0);
        EXPECT_FALSE(boss.isChasing);
        area.destroy();
        frames(1);
    }
    engine::GameObject& zone = over(boss, "blacker");
    frames(2);
    EXPECT_EQ(boss.sprite->color(), (engine::Color{0, 0, 0, 1}));
    zone.destroy();
    frames(1);
    EXPECT_EQ(boss.sprite->color(), (engine::Color{1, 1, 1, 1}));
}

// --- sight ---

class BossSightTest : public enemytest::BossArena {
protected:
    void TearDown() override {
        engine::Physics::resetSettings();  // the "Bullet" switch is global
        BossArena::TearDown();
    }
    // A boss at 0 with the hero at x, out of every range and out of sight.
    BossModel& bossAndHeroAt(const BossKind& kind, float x) {
        giveHeroABody();
        placeHero(x);
        return spawnBoss(kind.name, 0);
    }
};

TEST_F(BossSightTest, TheHeroComingIntoSightDrawsOneColliderAttackPerEntry) {
    for (const BossKind* kind : {&kBossA, &kBossB, &kBossC}) {
        SCOPED_TRACE(kind->name);
        markTrace();
        BossModel& boss = bossAndHeroAt(*kind, 8);
        // The boss walks up; the hero comes into sight: one collider attack, then the chase and
        // the close attacks, though the hero stays in sight.
        seconds(7);
        EXPECT_EQ(fired(kind->name, "bossAttackwithcollider"), 1);
        EXPECT_GT(fired(kind->name, "bossnearAttackOne") + fired(kind->name, "bossnearAttackTwo") +
                      fired(kind->name, "bossBkicks"),
                  0);
        // Out of sight and in again: the next one.
        placeHero(boss.transform().position().x + 9);
        frames(2);
        EXPECT_FALSE(boss.readyForAttack());
        seconds(6);
        EXPECT_EQ(fired(kind->name, "bossAttackwithcollider"), 2);
        boss.gameObject().destroy();
        frames(1);
    }
}

TEST_F(BossSightTest, BossCsSightArmsNothingWhileBossdamagesboolIsSet) {
    for (bool damages : {false, true}) {
        SCOPED_TRACE(damages ? "bossdamagesbool" : "clear");
        BossModel& boss = bossAndHeroAt(kBossC, 8);
        frames(2);
        boss.bossdamagesbool = damages;
        placeHero(boss.transform().position().x + 5);
        frames(1);
        EXPECT_EQ(boss.readyForAttack(), !damages);
        placeHero(boss.transform().position().x + 9);
        frames(2);
        EXPECT_FALSE(boss.readyForAttack());
        boss.gameObject().destroy();
        frames(1);
    }
}

TEST_F(BossSightTest, ABulletInSightTurnsPlayerAndDefaultApartOnlyForBossesAAndC) {
    for (const BossKind* kind : {&kBossA, &kBossB, &kBossC}) {
        SCOPED_TRACE(kind->name);
        engine::Physics::resetSettings();
        BossModel& boss = bossAndHeroAt(*kind, 8);
        frames(2);
        engine::GameObject& bullet = area("Bullet", {boss.transform().position().x + 3, 0});
        frames(1);
        EXPECT_EQ(engine::Physics::layersCollide(9, 0), kind == &kBossB);
        EXPECT_TRUE(engine::Physics::layersCollide(9, 10));
        bullet.destroy();
        boss.gameObject().destroy();
        frames(1);
    }
}

TEST_F(BossSightTest, ASightWhoseBossIsGoneDoesNothing) {
    giveHeroABody();
    engine::Scene& s = scene();
    s.beginBuild();
    auto lone = [&](const char* name) -> engine::GameObject& {
        engine::GameObject& object = s.create(name);
        auto& shape = object.addComponent<engine::BoxCollider>();
        shape.setTrigger(true);
        shape.setSize({4, 4});
        object.transform().setPosition(hero->transform().position());
        return object;
    };
    lone("LoneSightA").addComponent<game::bossAsight>();  // its BossA never set
    lone("LoneSightB").addComponent<game::bossbSight>();  // no Boss B in the scene
    lone("LoneSightC").addComponent<game::bossCSight>();
    s.endBuild();
    frames(2);
    placeHero(60);
    frames(2);
    SUCCEED();
}

}  // namespace
