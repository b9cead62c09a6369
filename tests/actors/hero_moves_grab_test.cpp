// The grab step: a held enemy stops the hero and hides the shoot and jump buttons, the hero
// kicks by itself after 1.5 s of holding, the grab cools for 5 s on its ring, and the time of a
// hold that ended otherwise counts toward the next one.
#include "tests/actors/hero_moves_rig.h"

#include "actors/hero/grab.h"
#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"

#include <cmath>

using namespace herorig;

namespace {

class GrabStep : public HeroRig {
protected:
    // Holds a stand-in enemy in the open area until the automatic kick, giving the seconds it took.
    float holdUntilKick(float limit = 3.0f) {
        for (int i = 0; i * kFrame < limit; ++i) {
            frames(1);
            if (fired("PlayerkickOrhead") > 0) return static_cast<float>(i + 1) * kFrame;
        }
        ADD_FAILURE() << "no automatic kick";
        return limit;
    }
    // What the kick's clip does: the area closes and lets the enemy go.
    void release(engine::GameObject& enemy) {
        openGrabArea(false);
        enemy.destroy();
        frames(1);
    }
};

TEST_F(GrabStep, AHeldEnemyIsKickedAfterOneAndAHalfSecondsAndTheGrabCoolsFiveSeconds) {
    openGrabArea(true);
    engine::GameObject& thin = enemyInGrabArea();
    body->setVelocity({3, 0});
    frames(2);
    ASSERT_TRUE(hero->grabbedsbCol);
    EXPECT_EQ(body->velocity(), (engine::Vec2{0, 0})) << "the hero stands while it holds";
    EXPECT_FALSE(shootbtn->activeSelf());
    EXPECT_FALSE(jumpbtn->activeSelf());
    EXPECT_TRUE(grabbtn->activeSelf());

    const float held = 2 * kFrame + holdUntilKick();
    EXPECT_NEAR(held, game::SinglePlayer::kGrabHold, kFrame + 1e-4f);
    EXPECT_FALSE(hero->grabReady);
    EXPECT_EQ(hero->grabHoldTimer, 0.0f);
    release(thin);
    EXPECT_TRUE(shootbtn->activeSelf()) << "the closed area gives the buttons back";
    EXPECT_TRUE(jumpbtn->activeSelf());
    EXPECT_FALSE(hero->grabbedsbCol);

    // The ring shows from the kick's frame and drains by a fifth a second.
    EXPECT_TRUE(grabRing->gameObject().activeSelf());
    seconds(2.5f - 2 * kFrame);
    EXPECT_NEAR(grabRing->fillAmount(), 0.5f, 0.01f);
    mark();
    hero->btnuse();
    EXPECT_EQ(fired("Playergrabs"), 0) << "still cooling";
    seconds(2.5f - kFrame);
    EXPECT_FALSE(hero->grabReady);
    frames(2);  // the cooldown ends once its timer is past 5 s
    EXPECT_TRUE(hero->grabReady);
    EXPECT_FALSE(grabRing->gameObject().activeSelf());
    EXPECT_EQ(grabRing->fillAmount(), 1.0f);
    hero->btnuse();
    EXPECT_EQ(fired("Playergrabs"), 1);
}

TEST_F(GrabStep, TheTimeOfAHoldEndedByAComboCountsTowardTheNextHold) {
    openGrabArea(true);
    engine::GameObject& first = enemyInGrabArea();
    seconds(1.0f);
    ASSERT_TRUE(hero->grabbedsbCol);
    hero->btnspin();  // somersault scissor: the hold ends, the grab cools
    release(first);
    EXPECT_EQ(fired("SomersaultScissor"), 1);
    EXPECT_EQ(fired("PlayerkickOrhead"), 0);
    seconds(5.1f);
    ASSERT_TRUE(hero->grabReady);

    const float carried = hero->grabHoldTimer;
    EXPECT_NEAR(carried, 1.0f, 2 * kFrame);
    openGrabArea(true);
    enemyInGrabArea();
    mark();
    EXPECT_NEAR(holdUntilKick(), game::SinglePlayer::kGrabHold - carried, 2 * kFrame) << "about half a second more";
}

TEST_F(GrabStep, AGrabThatCatchesNothingNeitherHoldsNorCools) {
    openGrabArea(true);
    seconds(2.0f);
    EXPECT_FALSE(hero->grabbedsbCol);
    EXPECT_TRUE(hero->grabReady);
    EXPECT_EQ(hero->grabHoldTimer, 0.0f);
    EXPECT_FALSE(grabRing->gameObject().activeSelf());
}

TEST_F(GrabStep, TheGKeyRunsTheGrabStepOnceMoreInItsFrame) {
    openGrabArea(true);
    enemyInGrabArea();
    frames(2);
    ASSERT_TRUE(hero->grabbedsbCol);
    const float before = hero->grabHoldTimer;
    frames(1);
    const float oneFrame = hero->grabHoldTimer - before;
    EXPECT_NEAR(oneFrame, kFrame, 1e-5f);
    next("key G");
    frames(1);
    EXPECT_NEAR(hero->grabHoldTimer - before - oneFrame, 2 * kFrame, 1e-5f);
}

}  // namespace
