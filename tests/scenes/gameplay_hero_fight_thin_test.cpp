// The hero's moves against a real Thin in the level: each strike costs the Thin its health and
// scores its points, and a grab holds and carries the Thin until the kick throws it.
#include "tests/scenes/gameplay_hero_fight_level.h"

#include "actors/enemies/thin_enemy.h"
#include "actors/level/object_pooler.h"
#include "actors/level/score_manager.h"
#include "engine/physics/rigidbody.h"

using namespace herotest;

namespace {

constexpr float kThinOnGround = -1.62f;

class ThinFight : public FightLevel {
protected:
    game::ThinEnemy& thinAt(float x) {
        engine::GameObject* thin = game::ObjectPooler::SharedInstance()->GetPooledObject("Thin");
        EXPECT_NE(thin, nullptr);
        thin->transform().setPosition({x, kThinOnGround, 0});
        thin->setActive(true);
        return *thin->getComponent<game::ThinEnemy>();
    }
    int points() const { return game::ScoreManager::Instance()->emtiaz; }
};

TEST_F(ThinFight, EachMoveStrikesTheThinInFront) {
    struct Case {
        const char* pick;
        const char* button;
        float distance;  // where the Thin waits
        float health;    // the Thin's after the move
        int points;
    };
    const Case cases[] = {
        {"SelectBrumkel", "btnsword", 1.5f, 8, 1},     // a plain strike
        {"SelectBrumkel", "btnspin", 1.4f, 8, 1},
        {"SelectPesadaiee", "btndive", 2.5f, 7, 3},    // a strong strike
        {"SelectBrumkel", "btnshoot", 6.0f, 9, 2},     // one stone
        {"SelectPesadaiee", "btnshoot", 6.0f, 7, 6},   // three stones
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pick) + " " + c.button);
        TearDown();
        SetUp();
        game::SinglePlayer& hero = pick(c.pick);
        game::ThinEnemy& thin = thinAt(hero.transform().position().x + c.distance);
        const int before = points();
        next(std::string("press ") + c.button);
        frames(80);
        EXPECT_EQ(thin.health, c.health);
        EXPECT_EQ(points() - before, c.points);
    }
}

TEST_F(ThinFight, AGrabHoldsAndCarriesTheThinUntilTheKickThrowsIt) {
    game::SinglePlayer& hero = pick("SelectBrumkel");
    hero.transform().setPosition({-15, -2.335f, 0});  // room behind the Thin to be thrown into
    frames(2);
    game::ThinEnemy& thin = thinAt(hero.transform().position().x + 1.6f);
    const float health = hero.healthstat.CurrentVal();
    next("press btnuse");
    for (int i = 0; i < 30 && !thin.thingrabbed; ++i) frames(1);
    ASSERT_TRUE(thin.thingrabbed);
    frames(30);
    EXPECT_TRUE(hero.grabbedsbCol);
    EXPECT_NEAR(thin.transform().position().x - hero.transform().position().x, 1.6f, 0.05f) << "carried";
    const int held = points();
    frames(30);
    EXPECT_GT(points() - held, 20) << "a held Thin scores on every physics step";

    for (int i = 0; i < 60 && hero.anim->currentStateName() != "Kick"; ++i) frames(1);
    ASSERT_EQ(hero.anim->currentStateName(), "Kick");
    const float thinHealth = thin.health;
    const float gap = thin.transform().position().x - hero.transform().position().x;
    frames(20);
    EXPECT_FALSE(thin.thingrabbed);
    EXPECT_EQ(thin.health, thinHealth - 3) << "the kick is a strong strike";
    EXPECT_GT(thin.transform().position().x - hero.transform().position().x, gap + 1.5f) << "thrown away";
    EXPECT_EQ(hero.healthstat.CurrentVal(), health) << "untouchable while it held";
}

// A Thin that strikes the hero again and again: no swing hurts the hero more than once, so the
// hero's health never drops more often than the Thin has swung.
TEST_F(ThinFight, OneSwingHurtsTheHeroAtMostOnce) {
    for (float distance : {1.0f, 1.2f, 1.4f, 1.6f}) {
        SCOPED_TRACE(distance);
        TearDown();
        SetUp();
        game::SinglePlayer& hero = pick("SelectBrumkel");
        game::ThinEnemy& thin = thinAt(hero.transform().position().x + distance);
        int swings = 0, hurts = 0;
        std::string state = thin.anim ? thin.anim->currentStateName() : "";
        float health = hero.healthstat.CurrentVal();
        bool hurtThisSwing = false;
        for (int i = 0; i < 600 && !hero.brumkelisdead; ++i) {
            frames(1);
            const std::string now = thin.anim->currentStateName();
            if (now == "Attack" && state != "Attack") ++swings, hurtThisSwing = false;
            state = now;
            if (hero.healthstat.CurrentVal() < health) {
                ++hurts;
                EXPECT_FALSE(hurtThisSwing) << "a second hit in swing " << swings << " at frame " << i;
                hurtThisSwing = true;
            }
            health = hero.healthstat.CurrentVal();
        }
        EXPECT_GT(hurts, 0);
        EXPECT_LE(hurts, swings);
    }
}
}  // namespace
