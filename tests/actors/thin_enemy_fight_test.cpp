// A Thin in the real level: taken from the level's pool and set beside the title hero, it
// stands and strikes, and the hero's sword cuts it down for a point a blow; it then leaves the
// level through the pool like any beaten enemy.
#include "actors/enemies/thin_enemy.h"
#include "actors/level/object_pooler.h"
#include "actors/level/score_manager.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

namespace {

class ThinFightTest : public ::testing::Test {
protected:
    void SetUp() override { support::resetEngine(); }
    void TearDown() override {
        run->finish();
        support::resetEngine();
    }
    std::unique_ptr<engine::HeadlessRun> run;
};

TEST_F(ThinFightTest, TheHeroCutsAThinDownInTheLevelForAPointABlow) {
    run = support::startHeadless("GamePlay");
    ASSERT_TRUE(run->started());
    engine::Scene& level = *engine::SceneManager::active();
    // The hero comes into play as the hero choice brings it; the waves wait for a real pick.
    engine::GameObject* hero = level.findIncludingInactive("Brumkel");
    ASSERT_NE(hero, nullptr);
    hero->setActive(true);
    run->step(30);  // the pool fills and the hero settles on the ground

    engine::GameObject* object = game::ObjectPooler::SharedInstance()->GetPooledObject("Thin");
    ASSERT_NE(object, nullptr);
    engine::Vec3 at = hero->transform().position();
    object->transform().setPosition({at.x + 1.0f, at.y + 0.5f, 0});
    object->setActive(true);
    auto& thin = *object->getComponent<game::ThinEnemy>();
    run->step(40);
    EXPECT_TRUE(thin.ThinReadyforAttack);  // the hero is within its reach
    EXPECT_FALSE(thin.facingRight);        // and it faces the hero

    // The hero's sword area, switched on for each blow as its strike does.
    engine::GameObject* sword = hero->findChild("SwordHit");
    ASSERT_NE(sword, nullptr);
    const int before = game::ScoreManager::Instance()->emtiaz;
    int blows = 0;
    while (!thin.isDead && blows < 10) {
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

}  // namespace
