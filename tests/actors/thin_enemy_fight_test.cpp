// A Thin in the real level: taken from the level's pool and set beside the title hero, it
// stands and strikes, and the hero's sword cuts it down for a point a blow; it then leaves the
// level through the pool like any beaten enemy. Set loose near the treasure box, it stops there
// and strikes the box, with the hero well out of reach.
#include "actors/enemies/thin_enemy.h"
#include "actors/level/box.h"
#include "actors/level/object_pooler.h"
#include "actors/level/score_manager.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class ThinFightTest : public ::testing::Test {
protected:
    void SetUp() override { support::resetEngine(); }
    void TearDown() override {
        run->finish();
        support::resetEngine();
    }
    // The level with the title hero in play (as the hero choice brings it; the waves wait for a
    // real pick) and a Thin from the level's pool at `dx` from the hero.
    game::ThinEnemy& startWithThin(float dx) {
        run = support::startHeadless("GamePlay");
        EXPECT_TRUE(run->started());
        engine::Scene& level = *engine::SceneManager::active();
        hero = level.findIncludingInactive("Brumkel");
        EXPECT_NE(hero, nullptr);
        hero->setActive(true);
        run->step(30);  // the pool fills and the hero settles on the ground
        engine::GameObject* object = game::ObjectPooler::SharedInstance()->GetPooledObject("Thin");
        EXPECT_NE(object, nullptr);
        engine::Vec3 at = hero->transform().position();
        object->transform().setPosition({at.x + dx, at.y + 0.5f, 0});
        object->setActive(true);
        return *object->getComponent<game::ThinEnemy>();
    }

    std::unique_ptr<engine::HeadlessRun> run;
    engine::GameObject* hero = nullptr;
};

TEST_F(ThinFightTest, TheHeroCutsAThinDownInTheLevelForAPointABlow) {
    game::ThinEnemy& thin = startWithThin(1.0f);
    // Its first strike pushes the hero back: at the top of its draws it follows within reach,
    // whatever the pool's other copies drew before it.
    thin.speed = static_cast<float>(game::ThinEnemy::kValues.speedMax);
    thin.attackRange = game::ThinEnemy::kValues.attackRangeMax;
    engine::GameObject* object = &thin.gameObject();
    engine::Scene& level = *engine::SceneManager::active();
    run->step(40);
    EXPECT_TRUE(thin.ThinReadyforAttack);  // the hero is within its reach
    EXPECT_FALSE(thin.facingRight);        // and it faces the hero

    // The hero's sword area, switched on for each blow as its strike does.
    engine::GameObject* sword = hero->findChild("SwordHit");
    ASSERT_NE(sword, nullptr);
    const int before = game::ScoreManager::Instance()->emtiaz;
    int blows = 0;
    while (!thin.isDead && blows < 10) {
        // Each blow from beside the Thin: its own strikes push the hero back.
        engine::Vec3 at = hero->transform().position();
        hero->transform().setPosition({thin.transform().position().x - 1.0f, at.y, at.z});
        sword->setActive(true);
        run->step(4);
        sword->setActive(false);
        run->step(12);
        ++blows;
    }
    EXPECT_EQ(blows, 6);  // 10 health, 2 a blow, dead below 0
    EXPECT_EQ(game::ScoreManager::Instance()->emtiaz - before, 6);

    for (int frame = 0; frame < 200 && object->activeSelf(); ++frame) run->step(1);
    EXPECT_FALSE(object->activeSelf());
    EXPECT_EQ(level.countActiveWithTag("Thin"), 0);
    EXPECT_EQ(game::ScoreManager::Instance()->emtiaz - before, 6);
}


TEST_F(ThinFightTest, LooseNearTheBoxItStopsThereAndStrikesTheBox) {
    game::ThinEnemy& thin = startWithThin(5.0f);  // the box stands between them
    engine::GameObject* chest = engine::SceneManager::active()->find("box");
    ASSERT_NE(chest, nullptr);
    auto& treasure = *chest->getComponent<game::box>();
    const float whole = treasure.boxstat.BoxCurrentVal();
    for (int frame = 0; frame < 300 && !thin.touchingBox; ++frame) run->step(1);
    ASSERT_TRUE(thin.touchingBox);
    // Each blow shoves the box a little; the Thin follows it and stays at it.
    int atTheBox = 0;
    for (int frame = 0; frame < 180; ++frame) {
        run->step(1);
        if (thin.touchingBox && thin.ThinReadyforAttack) ++atTheBox;
        EXPECT_GT(std::fabs(thin.heroDx), thin.attackRange);  // the hero is out of reach
    }
    EXPECT_GT(atTheBox, 120);
    EXPECT_LE(treasure.boxstat.BoxCurrentVal(), whole - 3);
}

}  // namespace
