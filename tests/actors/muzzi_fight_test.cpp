// The three Muzzis in the real level: taken from the level's pool and set in front of the title
// hero, each hurts the hero its own way (the Yellow's spin, the Green's stone, the Hell's arrow),
// and the hero's sword cuts it down for a point a blow; it then leaves the level through the pool.
#include "actors/enemies/muzzi_yellow.h"
#include "actors/hero/single_player.h"
#include "actors/level/object_pooler.h"
#include "actors/level/score_manager.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

namespace {

struct FightCase {
    const char* tag;
    float dx;        // from the hero, ahead of it
    float hurts;     // health a blow of its own costs the hero
    int swordBlows;  // that kill it, 2 health each, dead below 0
};

class MuzziFightTest : public ::testing::Test {
protected:
    void SetUp() override { support::resetEngine(); }
    void TearDown() override {
        if (run) run->finish();
        support::resetEngine();
    }
    // The level with the title hero in play (as the hero choice brings it; the waves wait for a
    // real pick) and a Muzzi from the level's pool at `dx` ahead of it.
    game::EnemyModel& startWith(const FightCase& c) {
        run = support::startHeadless("GamePlay");
        EXPECT_TRUE(run->started());
        engine::Scene& level = *engine::SceneManager::active();
        hero = level.findIncludingInactive("Brumkel");
        hero->setActive(true);
        run->step(30);  // the pool fills and the hero settles on the ground
        engine::GameObject* object = game::ObjectPooler::SharedInstance()->GetPooledObject(c.tag);
        EXPECT_NE(object, nullptr);
        const engine::Vec3 at = hero->transform().position();
        object->transform().setPosition({at.x + c.dx, at.y + 0.5f, 0});
        object->setActive(true);
        return *object->getComponent<game::EnemyModel>();
    }

    std::unique_ptr<engine::HeadlessRun> run;
    engine::GameObject* hero = nullptr;
};

TEST_F(MuzziFightTest, EachMuzziHurtsTheHeroItsOwnWayAndFallsToTheSword) {
    const FightCase cases[] = {
        {"MuzziYellow", 3, 4, 7},
        {"MuzziGreen", 8, 3, 9},
        {"MuzziHell", 8, 3, 8},
    };
    for (const FightCase& c : cases) {
        SCOPED_TRACE(c.tag);
        TearDown();
        SetUp();
        game::EnemyModel& muzzi = startWith(c);
        game::SinglePlayer& player = *hero->getComponent<game::SinglePlayer>();
        const float whole = player.healthstat.CurrentVal();
        for (int frame = 0; frame < 60 * 4 && player.healthstat.CurrentVal() == whole; ++frame) run->step(1);
        EXPECT_FLOAT_EQ(player.healthstat.CurrentVal(), whole - c.hurts) << "its first blow";
        if (c.hurts == 4) {
            EXPECT_TRUE(game::MuzziYellow::Instance()->isLaughing) << "and the Yellow laughs at it";
        }

        engine::GameObject* sword = hero->findChild("SwordHit");
        ASSERT_NE(sword, nullptr);
        const int before = game::ScoreManager::Instance()->emtiaz;
        int blows = 0;
        while (!muzzi.isDead && blows < 20) {
            // Each blow from beside it: the hurt pushes keep moving the two apart.
            const engine::Vec3 at = hero->transform().position();
            hero->transform().setPosition({muzzi.transform().position().x - 1.0f, at.y, at.z});
            sword->setActive(true);
            run->step(4);
            sword->setActive(false);
            run->step(12);
            ++blows;
        }
        EXPECT_EQ(blows, c.swordBlows);
        EXPECT_EQ(game::ScoreManager::Instance()->emtiaz - before, c.swordBlows);
        for (int frame = 0; frame < 200 && muzzi.gameObject().activeSelf(); ++frame) run->step(1);
        EXPECT_FALSE(muzzi.gameObject().activeSelf());
        EXPECT_EQ(engine::SceneManager::active()->countActiveWithTag(c.tag), 0);
    }
}

}  // namespace
