// Fat on the move and fighting: its double chase step, the choice between mace and stomach by
// distance and raised ground, the attack lock and what ends it, and the grab carry.
#include "actors/enemies/fat_enemy.h"
#include "actors/hero/single_player.h"
#include "engine/animation/animator.h"
#include "tests/actors/enemy_arena.h"

#include <cmath>

using enemytest::kFrame;
using game::FatEnemy;

namespace {

class FatFightTest : public enemytest::EnemyArena {
protected:
    static float x(const FatEnemy& fat) { return fat.transform().position().x; }
    // A Fat past its spawn smoke, standing still (speed 0) with the hero far to its right.
    FatEnemy& standingFat() {
        placeHero(40);
        FatEnemy& fat = spawn<FatEnemy>("Fat", 0);
        fat.speed = 0;
        frames(3);
        return fat;
    }
};

TEST_F(FatFightTest, AFreeFatCoversUpToTwiceItsSpeed) {
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE(testing::Message() << "speed " << speed);
        placeHero(40);
        FatEnemy& fat = spawn<FatEnemy>("Fat", 0);
        EXPECT_TRUE(fat.speed == 1 || fat.speed == 2) << fat.speed;
        EXPECT_GE(fat.attackRange, 1.8f);
        EXPECT_LE(fat.attackRange, 2.0f);
        EXPECT_GE(fat.attackCooldown, 2.4f);
        EXPECT_LE(fat.attackCooldown, 2.6f);
        frames(2);
        fat.speed = speed;
        float before = x(fat);
        frames(50);
        EXPECT_NEAR(x(fat) - before, 2 * speed * 50 * kFrame, 1e-3f);
        EXPECT_EQ(fat.anim->getFloat("FatRun"), 1.0f);
        fat.gameObject().setActive(false);
    }
}

struct ChoiceCase {
    const char* name;
    float distance;  // hero x - Fat x
    bool upground;
    bool ready;         // FatReadyforAttack
    const char* state;  // the clip the choice starts
};

TEST_F(FatFightTest, TheMaceAtMidRangeTheStomachUpCloseAndRaisedGroundSparesOnlyTheMace) {
    const ChoiceCase cases[] = {
        {"beyond the range", 2.5f, false, false, "Run"},  // running on the spot at speed 0
        {"at the range", 1.9f, false, true, "Mace"},
        {"inside, behind", -1.6f, false, true, "Mace"},
        {"up close", 1.3f, false, true, "Stomach"},
        {"up close, behind", -0.5f, false, true, "Stomach"},
        {"in mace range, raised", 1.6f, true, false, "Idle"},
        {"up close, raised", 1.2f, true, false, "Stomach"},
    };
    game::SinglePlayer& controller = heroController();
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(c.name);
        controller.brumUpground = false;
        FatEnemy& fat = standingFat();
        fat.attackRange = 1.9f;  // the test is inclusive
        controller.brumUpground = c.upground;
        placeHero(x(fat) + c.distance);
        frames(1);
        EXPECT_EQ(fat.FatReadyforAttack, c.ready);
        EXPECT_EQ(fat.anim->currentStateName(), c.state);
        controller.brumUpground = false;
        fat.gameObject().setActive(false);
    }
}

TEST_F(FatFightTest, TheAttackLockHoldsFatUntilTheClipsLastEventOrTheCooldown) {
    for (bool clipEnds : {true, false}) {
        SCOPED_TRACE(clipEnds ? "the mace clip ends" : "the lock is left to the cooldown");
        FatEnemy& fat = standingFat();
        fat.speed = 2;
        fat.cooldownTimer = 0;
        if (clipEnds) {
            placeHero(x(fat) + 1.9f);
            frames(1);
            ASSERT_EQ(fat.anim->currentStateName(), "Mace");
        } else {
            fat.gameObject().sendMessage("FatAttackAnim", 0);  // a clip about to be cut short
        }
        ASSERT_TRUE(fat.isAttacking);
        placeHero(40);  // out of reach: nothing starts another attack
        const float held = x(fat);
        int frame = 0;
        while (fat.isAttacking && frame < 200) {
            frames(1);
            ++frame;
            if (fat.isAttacking) {
                EXPECT_EQ(x(fat), held);
                EXPECT_EQ(fat.anim->getFloat("FatRun"), 0.0f);
            }
        }
        const float expected = clipEnds ? 1.0f : fat.attackCooldown;
        EXPECT_NEAR(frame * kFrame, expected, 1.5f * kFrame);
        frames(2);
        EXPECT_GT(x(fat), held);  // chasing again
        fat.gameObject().setActive(false);
    }
}

struct CarryCase {
    const char* name;
    bool fatFacesRight;
    bool heroFacesLeft;
    float heroX;
    float settlesAt;  // where the carried Fat comes to rest (0: not carried)
};

TEST_F(FatFightTest, AGrabbedFatIsCarriedOnlyWhileItFacesTheHeroAndNeverAttacksWhileHeld) {
    const CarryCase cases[] = {
        {"Fat left, hero right", false, false, -3, -3 + 1.8f},
        {"Fat right, hero left", true, true, 3, 3 - 1.8f},
        {"both left", false, true, -1.5f, 0},
        {"both right", true, false, 1.5f, 0},
    };
    grabArea(true, {50, 0});
    game::SinglePlayer& controller = heroController();
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(c.name);
        controller.brumfacingLeft = c.heroFacesLeft;
        FatEnemy& fat = spawn<FatEnemy>("Fat", 0);
        fat.facingRight = c.fatFacesRight;
        const engine::Vec2 scale = fat.transform().localScale();
        fat.transform().setLocalScale({(c.fatFacesRight ? -1 : 1) * std::fabs(scale.x), scale.y});
        placeHero(c.heroX);
        fat.isGrabbed = true;
        fat.anim->setBool("fatgrabbed", false);  // an animator keeps its bools from one use to the next
        markTrace();
        frames(4);
        EXPECT_NEAR(x(fat), c.settlesAt, 1e-3f);
        EXPECT_EQ(fat.anim->getBool("fatgrabbed"), c.settlesAt != 0);
        EXPECT_EQ(fat.facingRight, c.fatFacesRight);
        EXPECT_EQ(fired("Fat", "fatMace") + fired("Fat", "fatStomach"), 0);
        fat.isGrabbed = false;
        fat.gameObject().setActive(false);
    }
}

}  // namespace
