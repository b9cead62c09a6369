// The hero in the level: jumping, running and turning, standing still while grabbing or
// holding, the trampoline, the keys, and what stops when the hero is dead.
#include "tests/scenes/gameplay_hero_level.h"

#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <cmath>

using namespace herotest;
using engine::Vec2;

namespace {

class HeroMoves : public HeroLevel {
protected:
    void SetUp() override {
        HeroLevel::SetUp();
        hero = &pick("SelectBrumkel");
        body = hero->body.get();
        ASSERT_NE(body, nullptr);
    }
    float x() const { return hero->transform().position().x; }
    float y() const { return hero->transform().position().y; }
    float vy() const { return body->velocity().y; }
    // Runs frames until the hero stands again, giving the highest point it reached.
    float apexUntilLanded(int maxFrames = 240) {
        float apex = y();
        bool left = false;
        for (int i = 0; i < maxFrames; ++i) {
            frames(1);
            apex = std::max(apex, y());
            left = left || vy() != 0.0f;
            if (left && vy() == 0.0f && hero->isGrounded) return apex;
        }
        ADD_FAILURE() << "the hero did not land";
        return apex;
    }
    // Runs frames until the vertical velocity has the sign asked for.
    void untilVelocity(bool rising) {
        for (int i = 0; i < 240; ++i) {
            if (rising ? vy() > 0.0f : vy() < 0.0f) return;
            frames(1);
        }
        FAIL() << "the hero never started " << (rising ? "rising" : "falling");
    }

    game::SinglePlayer* hero = nullptr;
    engine::Rigidbody* body = nullptr;
};

TEST_F(HeroMoves, AJumpFromStandingPushesOnceOverOnePhysicsStep) {
    const float ground = y();
    ASSERT_EQ(vy(), 0.0f);
    ASSERT_TRUE(hero->isGrounded);
    next("press Jumpingbtn");
    frames(1);
    // 350 over one 0.02 s step on a body of mass 1 is 7 units per second, less a step of gravity.
    EXPECT_NEAR(vy(), 7.0f - 9.81f * body->gravityScale() * 0.02f, 1e-3);
    const float apex = apexUntilLanded();
    EXPECT_NEAR(apex - ground, 1.5f, 0.25f);
    EXPECT_NEAR(y(), ground, 0.01f);
    EXPECT_FALSE(hero->jumpRequested);
    frames(60);
    EXPECT_NEAR(y(), ground, 0.01f);  // the request was used up: no second jump
}

TEST_F(HeroMoves, APressWhileRisingWaitsAndIsDroppedWhenTheFallBegins) {
    const float ground = y();
    next("key Space");
    frames(1);
    const float single = [&] {
        float apex = apexUntilLanded();
        return apex - ground;
    }();

    next("key Space");
    frames(1);
    untilVelocity(true);
    frames(10);
    next("key Space");  // while rising
    frames(1);
    EXPECT_TRUE(hero->jumpRequested);
    untilVelocity(false);
    frames(2);
    EXPECT_FALSE(hero->jumpRequested);
    const float apex = apexUntilLanded() - ground;
    EXPECT_NEAR(apex, single, 0.05f);  // no extra push
    frames(60);
    EXPECT_NEAR(y(), ground, 0.01f);
}

TEST_F(HeroMoves, APressWhileFallingIsLost) {
    const float ground = y();
    next("key Space");
    frames(1);
    untilVelocity(false);
    next("press Jumpingbtn");
    frames(2);
    EXPECT_FALSE(hero->jumpRequested);
    apexUntilLanded();
    frames(60);
    EXPECT_NEAR(y(), ground, 0.01f);
    EXPECT_EQ(vy(), 0.0f);
}

TEST_F(HeroMoves, AJumpIsAllowedInTheAirWheneverTheBodyIsStillVertically) {
    hero->transform().setPosition({x(), 1.0f, 0});  // well above the ground
    body->setVelocity({0, 0});
    hero->jumpRequested = true;
    frames(2);
    EXPECT_FALSE(hero->isGrounded);
    EXPECT_GT(vy(), 5.0f);
}

TEST_F(HeroMoves, RunsAtOneSpeedWhateverTheAxisSaysAndSetsTheRunParameter) {
    for (float h : {1.0f, 0.3f, -0.3f, -1.0f}) {
        SCOPED_TRACE(h);
        axis(h);
        frames(1);  // the first step may still turn the hero
        const float start = x();
        frames(30);  // 30 frames of 1/60 s hold 25 physics steps
        EXPECT_NEAR(x() - start, (h > 0 ? 1.0f : -1.0f) * 25 * 10.0f * 0.02f, 1e-3);
        EXPECT_EQ(hero->brumfacingLeft, h < 0);
        EXPECT_EQ(hero->anim->getFloat("PlayerRun"), 1.0f);
        EXPECT_EQ(hero->anim->currentStateName(), "Running");
        axis(0);
        frames(3);
        EXPECT_EQ(hero->anim->getFloat("PlayerRun"), 0.0f);
        EXPECT_EQ(hero->anim->currentStateName(), "Standing");
    }
}

TEST_F(HeroMoves, AReversalTakesOneStepTheOldWayThenTurnsTheWholeHero) {
    auto& stone = object("Shootingpos");
    auto& grabArea = object("GrabArea");
    axis(1);
    frames(12);
    ASSERT_FALSE(hero->brumfacingLeft);
    EXPECT_NEAR(stone.transform().position().x - x(), 0.5f, 1e-4);

    // Step by physics step from here: frames of 1/60 s hold one step or none.
    axis(-1);
    std::vector<float> moves;
    float last = x();
    while (moves.size() < 3) {
        frames(1);
        if (x() != last) moves.push_back(x() - last);
        last = x();
    }
    EXPECT_NEAR(moves[0], 0.2f, 1e-4);  // still the way it faced
    EXPECT_NEAR(moves[1], -0.2f, 1e-4);
    EXPECT_NEAR(moves[2], -0.2f, 1e-4);
    EXPECT_TRUE(hero->brumfacingLeft);
    EXPECT_TRUE(hero->transform().turned());
    EXPECT_EQ(hero->transform().localScale(), (Vec2{1, 1}));  // a turn, not a mirrored scale
    // Everything on the hero turned with it.
    EXPECT_NEAR(stone.transform().position().x - x(), -0.5f, 1e-4);
    EXPECT_TRUE(grabArea.transform().mirrored());
}

TEST_F(HeroMoves, NoWalkingOrTurningWhileTheGrabAreaIsOpenOrAnEnemyIsHeld) {
    auto* grabBox = object("GrabArea").getComponent<engine::BoxCollider>();
    ASSERT_FALSE(grabBox->enabled());  // authored open, closed at set-up
    struct Case {
        const char* what;
        bool open, holding;
    };
    for (Case c : {Case{"grab area open", true, false}, Case{"enemy held", false, true}}) {
        SCOPED_TRACE(c.what);
        axis(1);
        frames(6);
        ASSERT_EQ(hero->anim->getFloat("PlayerRun"), 1.0f);
        grabBox->setEnabled(c.open);
        hero->grabbedsbCol = c.holding;
        frames(2);
        for (float h : {-1.0f, 1.0f}) {
            axis(h);
            frames(1);
            const float start = x();
            frames(20);
            EXPECT_EQ(x(), start) << h;
            EXPECT_FALSE(hero->brumfacingLeft) << h;
            EXPECT_EQ(hero->anim->getFloat("PlayerRun"), 1.0f) << "left as it was";
        }
        axis(0);
        frames(2);
        EXPECT_EQ(hero->anim->getFloat("PlayerRun"), 0.0f);
        grabBox->setEnabled(false);
        hero->grabbedsbCol = false;
        frames(2);
    }
}

TEST_F(HeroMoves, TheTrampolineThrowsTheHeroUpOncePerContact) {
    const float pad = object("Trampoline").transform().position().x;  // 1.6 wide
    hero->transform().setPosition({pad - 0.6f, -2.2f, 0});
    std::vector<int> throws;  // frames whose step set the throw
    for (int i = 0; i < 300; ++i) {
        frames(1);
        if (body->velocity() == (Vec2{1, 10})) throws.push_back(i);
    }
    // Each throw drifts the hero 1.36 units toward +x: the second landing is still on the pad,
    // the third is past it.
    ASSERT_EQ(throws.size(), 2u);
    EXPECT_GT(throws[1] - throws[0], 60) << "a whole flight between the throws";
    EXPECT_GT(x(), pad + 0.8f);
    EXPECT_EQ(vy(), 0.0f);
    EXPECT_FALSE(hero->onTrampoline);
}

TEST_F(HeroMoves, ADeadHeroStandsStillOnTheTrampolineAndIgnoresInput) {
    auto& trampoline = object("Trampoline");
    hero->brumkelisdead = true;
    hero->transform().setPosition({trampoline.transform().position().x, -1.5f, 0});
    frames(90);
    EXPECT_TRUE(hero->onTrampoline);  // the contact still sets it; nothing uses it up
    EXPECT_LE(body->velocity().y, 0.0f);
    const float start = x();
    axis(1);
    next("key Space");
    frames(60);
    EXPECT_EQ(x(), start);
    EXPECT_FALSE(hero->jumpRequested);
    EXPECT_LE(body->velocity().y, 0.0f);
}

TEST_F(HeroMoves, KeysFireTheirTriggersDirectlyAndSpaceAsksForAJump) {
    struct Case {
        const char* key;
        const char* trigger;
    };
    const Case cases[] = {{"L", "PlayerSimpleAttack"}, {"T", "brumkelsomersault"}, {"P", "brumkelspin"},
                          {"U", "brumkeldive"},        {"I", "brumkelShooting"}};
    auto triggersFired = [](const char* trigger) {
        int n = 0;
        for (const auto& e : support::tracedEvents("trigger"))
            if (e.value("object", "") == "Brumkel" && e.value("trigger", "") == trigger) ++n;
        return n;
    };
    for (const Case& c : cases) {
        next(std::string("key ") + c.key);
        frames(2);
        EXPECT_EQ(triggersFired(c.trigger), 1) << c.key;
    }
    next("key Space");
    frames(3);
    EXPECT_GT(vy(), 0.0f);

    apexUntilLanded();
    hero->brumkelisdead = true;  // from now on the keys are dead
    for (const Case& c : cases) {
        next(std::string("key ") + c.key);
        frames(2);
        EXPECT_EQ(triggersFired(c.trigger), 1) << c.key;
    }
}

TEST_F(HeroMoves, ArrowKeysAndADWalkTheHero) {
    struct Case {
        const char* key;
        float direction;
    };
    for (Case c : {Case{"Right", 1}, Case{"D", 1}, Case{"Left", -1}, Case{"A", -1}}) {
        SCOPED_TRACE(c.key);
        next(std::string("hold ") + c.key);
        frames(2);
        const float start = x();
        frames(30);
        EXPECT_NEAR(x() - start, c.direction * 5.0f, 1e-3);
        next(std::string("release ") + c.key);
        frames(2);
    }
}

}  // namespace
