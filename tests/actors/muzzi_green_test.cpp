// The Green Muzzi: it walks toward a hero 30 units or more away and, nearer, keeps its attack
// animation on, whose clip slings stones level along its facing; raised ground stops the walk but
// not the shots; a shot with no stone free stops and sounds only; and one reused after dying in
// its attack clip walks again.
#include "actors/enemies/bullet.h"
#include "actors/enemies/muzzi_green.h"
#include "actors/hero/single_player.h"
#include "actors/level/object_pooler.h"
#include "engine/animation/animator.h"
#include "tests/actors/muzzi_arena.h"

#include <functional>

using enemytest::kFrame;
using game::MuzziGreen;

namespace {

// Fixture for the Green alone. Stones are found by tag across the whole scene, not by who slung
// them, so a test that counts them needs its Green to be the sole shooter and has to switch old
// stones off between passes.
class MuzziGreenTest : public enemytest::MuzziArena {
protected:
    MuzziGreen& spawnGreen(float x) { return spawn<MuzziGreen>("MuzziGreen", x); }
    std::vector<engine::GameObject*> flyingStones() const { return scene().findAllWithTag("MGbullet"); }
};

struct AttackCase {
    const char* name;
    float distance;  // hero x - Green x
    // Runs after both hero flags are cleared, so a row only sets the flag it is about.
    std::function<void(game::SinglePlayer&)> hero;
    bool attacks;
};

// Each row gives a spawned Green a single frame and then wants the decision flag and the animator
// bool to agree. The distance counts on either side (-10 attacks as 10 does), and the limit is
// strict: 29.9 attacks, 30 does not.
TEST_F(MuzziGreenTest, AttacksStrictlyWithinThirtyUnitsWhileTheHeroLivesWhateverItStandsOn) {
    const AttackCase cases[] = {
        {"near", 10, [](game::SinglePlayer&) {}, true},
        {"behind", -10, [](game::SinglePlayer&) {}, true},
        {"just inside", 29.9f, [](game::SinglePlayer&) {}, true},
        {"at 30", 30, [](game::SinglePlayer&) {}, false},
        {"near, hero dead", 10, [](game::SinglePlayer& h) { h.brumkelisdead = true; }, false},
        {"near, hero raised", 10, [](game::SinglePlayer& h) { h.brumUpground = true; }, true},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::SinglePlayer& controller = heroController();
        // The hero outlasts the rows. Without this reset the death set by "near, hero dead" would
        // still hold in the raised row, which expects an attack.
        controller.brumkelisdead = controller.brumUpground = false;
        c.hero(controller);
        // The hero has to be in place before the one frame below, since that frame's measure
        // decides the result.
        placeHero(c.distance);
        MuzziGreen& green = spawnGreen(0);
        frames(1);  // its first chase step measures without moving
        EXPECT_EQ(green.MGReadyforAttack, c.attacks);
        EXPECT_EQ(green.anim->getBool("MgreeanAttack"), c.attacks);
        green.gameObject().setActive(false);
        frames(1);
    }
}

TEST_F(MuzziGreenTest, WalksTowardAFarHeroFromItsSecondStepButNotWhileTheHeroStandsRaised) {
    for (bool raised : {false, true}) {
        SCOPED_TRACE(raised ? "hero on raised ground" : "hero on the ground");
        // The step without movement belongs to the object's life and not to an enable, so each
        // pass builds the scene anew instead of reusing a Green that has already spent it.
        TearDown();
        SetUp();
        heroController().brumUpground = raised;
        placeHero(40);
        MuzziGreen& green = spawnGreen(0);
        frames(1);
        EXPECT_EQ(x(green), 0.0f) << "the first chase step of its object's life never moves it";
        frames(1);
        // Two frames have run but only the second moves it, so the distance is one step, speed *
        // kFrame, and not two.
        EXPECT_NEAR(x(green), raised ? 0.0f : green.speed * kFrame, 1e-4f);
        EXPECT_EQ(green.anim->getFloat("MgreenRun"), raised ? 0.0f : 1.0f);
    }
}

TEST_F(MuzziGreenTest, FromRaisedGroundWithinRangeTheHeroStillDrawsItsStones) {
    // Only the hero's flag says it is raised; that flag is what stops the walk in the test above.
    heroController().brumUpground = true;
    placeHero(-12);
    MuzziGreen& green = spawnGreen(0);
    // Caps the wait at 150 frames, so a Green that never slings fails the check below instead of
    // hanging the test.
    int frame = 0;
    while (flyingStones().empty() && frame++ < 150) frames(1);
    // An ASSERT, because the direction check below indexes the first stone.
    ASSERT_EQ(flyingStones().size(), 1u) << "the attack clip slings within its first pass";
    EXPECT_EQ(x(green), 0.0f);
    // The hero is at -12, so the Green has turned left by itself and the stone's direction is -1
    // with no vertical part.
    EXPECT_EQ(flyingStones()[0]->getComponent<game::MuzziGreenBullet>()->moveDir, (engine::Vec2{-1, 0}));
}

// Calls the clip's handler directly, 0 and then 1, so the result doesn't depend on animation
// timing. The hero stands at 60, out of attack range, which keeps the Green's own clip from adding
// stones or sounds.
TEST_F(MuzziGreenTest, AShotSlingsAStoneFromItsSlingLevelAlongItsFacingAndStopsTheBody) {
    for (bool right : {false, true}) {
        SCOPED_TRACE(right ? "facing right" : "facing left");
        placeHero(60);
        MuzziGreen& green = spawnGreen(0);
        frames(1);
        // Set after the frame and with no frame before the shots, so the chase has no chance to
        // turn the Green back toward the hero at +60.
        face(green, right);
        // The body gets a speed before each of the two calls, so a zero afterwards proves that
        // this very call stopped it.
        green.body->setVelocity({1.5f, 0});
        markTrace();
        green.MHShootingEvent(0);  // the draw
        EXPECT_EQ(green.body->velocity(), (engine::Vec2{0, 0}));
        EXPECT_TRUE(flyingStones().empty());
        green.body->setVelocity({1.5f, 0});
        green.MHShootingEvent(1);  // the release
        EXPECT_EQ(green.body->velocity(), (engine::Vec2{0, 0}));
        EXPECT_EQ(clips(), (std::vector<std::string>{"slingDraw", "slingShot"}));
        ASSERT_EQ(flyingStones().size(), 1u);
        engine::GameObject& stone = *flyingStones()[0];
        const engine::Vec3 sling = green.MGShootingpos->transform().position();
        // An exact match holds because no frame has run since the release, so the stone has not
        // moved yet.
        EXPECT_EQ(stone.transform().position(), sling);
        // The factor turns both sides into one check: facing left, the sling's offset is negative
        // and times -1 comes out positive.
        EXPECT_GT((sling.x - x(green)) * (right ? 1 : -1), 0.0f) << "the sling is in front, on the side it faces";
        EXPECT_EQ(stone.getComponent<game::MuzziGreenBullet>()->moveDir, (engine::Vec2{right ? 1.0f : -1.0f, 0}));
        frames(5);
        EXPECT_NEAR(stone.transform().position().y, sling.y, 1e-4f) << "level";
        // A stone still in flight would make the next pass count two and fail its size check.
        stone.setActive(false);
        green.gameObject().setActive(false);
    }
}

TEST_F(MuzziGreenTest, WithNoStoneFreeOrNoSlingAShotOnlyStopsAndSounds) {
    for (bool noSling : {false, true}) {
        SCOPED_TRACE(noSling ? "no sling position" : "pool out of stones");
        // The second pass needs a refilled pool: with stones available, the missing sling is the
        // one reason left for no stone to appear.
        TearDown();
        SetUp();
        if (!noSling) emptyPoolOf("MGbullet");
        placeHero(60);
        MuzziGreen& green = spawnGreen(0);
        frames(1);
        if (noSling) green.MGShootingpos = nullptr;
        green.body->setVelocity({1.5f, 0});
        markTrace();
        // Only the release is sent, so a single sound is expected; stopping and sounding don't
        // wait for a stone.
        green.MHShootingEvent(1);
        EXPECT_EQ(green.body->velocity(), (engine::Vec2{0, 0}));
        EXPECT_EQ(clips(), std::vector<std::string>{"slingShot"});
        EXPECT_TRUE(flyingStones().empty());
    }
}

TEST_F(MuzziGreenTest, OneReusedAfterDyingInItsAttackClipWalksToAFarHero) {
    placeHero(-10);
    MuzziGreen& green = spawnGreen(0);
    int frame = 0;
    while (!green.isAttacking && frame++ < 100) frames(1);
    ASSERT_TRUE(green.isAttacking) << "its attack clip holds it";
    // Death needs health below 0, so -1 kills it on the spot while the attack lock is on.
    green.health = -1;
    for (frame = 0; frame < 200 && green.gameObject().activeSelf(); ++frame) frames(1);
    ASSERT_FALSE(green.gameObject().activeSelf());
    // Only a clip lifts the lock: as a death in the attack clip leaves it where no other clip
    // lifts it (here the death clip does).
    green.isAttacking = true;

    // 45 units is beyond the attack range, so a Green free of its lock walks instead of attacking.
    placeHero(-45);
    MuzziGreen& again = spawnGreen(0);
    // Everything after this rests on getting the same object back; another Green would never have
    // carried the lock.
    ASSERT_EQ(&again, &green);
    // Checked before any frame runs, so it is the spawn that clears the lock and not a clip.
    EXPECT_FALSE(again.isAttacking);
    frames(2);
    EXPECT_LT(x(again), 0.0f) << "walking to the hero";
}

TEST_F(MuzziGreenTest, TheHurtClipHoldsItStillWhileItPlays) {
    // At 40 units it would be walking, so standing still below can only come from the hurt lock.
    placeHero(40);
    MuzziGreen& green = spawnGreen(0);
    frames(2);
    touch(green, "playerhits");
    EXPECT_TRUE(green.isHurt);
    const float held = x(green);
    frames(5);
    EXPECT_EQ(x(green), held);
    frames(20);
    EXPECT_FALSE(green.isHurt);
    EXPECT_GT(x(green), held);
}

struct LockCase {
    const char* handler;
    int argument;
    // A pointer to member lets one table check different locks with the same loop.
    bool MuzziGreen::*flag;
    bool after;
};

// Argument 1 lifts a lock and the other values tried set it. The locks carry over from row to row,
// so the order counts: a 7 after a 0 shows that 7 does not lift, while MGHurtAnim's 7 follows a
// lift and shows that it sets.
TEST_F(MuzziGreenTest, ItsClipsReachItsHandlersWhichSetAndLiftItsLocksAndPlayItsSounds) {
    const LockCase cases[] = {
        {"MGAttackAnim", 0, &MuzziGreen::isAttacking, true},  {"MGAttackAnim", 7, &MuzziGreen::isAttacking, true},
        {"MGAttackAnim", 1, &MuzziGreen::isAttacking, false}, {"MGisdamageAnim", 0, &MuzziGreen::isHurt, true},
        {"MGisdamageAnim", 7, &MuzziGreen::isHurt, true},     {"MGisdamageAnim", 1, &MuzziGreen::isHurt, false},
        {"MGHurtAnim", 7, &MuzziGreen::isHurt, true},         {"MGHurtAnim", 1, &MuzziGreen::isHurt, false},
        {"MGHurtAnim", 0, &MuzziGreen::isHurt, true},
    };
    placeHero(60);
    MuzziGreen& green = spawnGreen(0);
    frames(2);
    for (const LockCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.handler << "(" << c.argument << ")");
        // Sent by name, as a clip's event is, so the handler's name is tested along with its
        // effect.
        EXPECT_TRUE(green.gameObject().sendMessage(c.handler, c.argument));
        EXPECT_EQ(green.*c.flag, c.after);
    }
    markTrace();
    EXPECT_TRUE(green.gameObject().sendMessage("MGdeadsf"));
    EXPECT_EQ(clips(), std::vector<std::string>{"muzziGreenDeath"});
}

}  // namespace
