// What touches the hero, by the other object's tag: the blows and what they cost, the boss
// kick's knock-back, a hero holding an enemy is untouchable, and the areas that last (bottle,
// raised ground, trampoline).
#include "tests/actors/hero_moves_rig.h"

#include "engine/physics/rigidbody.h"

using namespace herorig;

namespace {

TEST_F(HeroRig, EachBlowCostsItsHealthAndFiresItsHurt) {
    struct Case {
        const char* tag;
        float damage;
        const char* trigger;
    };
    const Case cases[] = {
        {"MuzziFinger", 4, "PlayerHurts"}, {"MGbullet", 3, "PlayerHurts"}, {"MHbullet", 3, "PlayerHurts"},
        {"thinhits", 5, "PlayerHurts"},    {"doghits", 5, "PlayerHurts"},  {"fathits", 5, "PlayerHurts"},
        {"bosskicks", 4, "PlayerHurts"},   {"explosion", 12, "PlayerHurt"},
        {"bullet", 0, nullptr},            {"playerhits", 0, nullptr},     {"Thin", 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tag);
        hero->healthstat.setCurrentVal(100);
        game::SinglePlayer::MuzziFingerBool = false;
        mark();
        engine::GameObject& blow = touching(c.tag);
        frames(3);  // the contact lasts: it costs once
        EXPECT_EQ(health(), 100 - c.damage);
        EXPECT_EQ(triggersFired(), c.trigger ? 1 : 0);
        if (c.trigger) {
            EXPECT_EQ(fired(c.trigger), 1);
        }
        EXPECT_EQ(game::SinglePlayer::MuzziFingerBool, std::string(c.tag) == "MuzziFinger");
        blow.destroy();
        frames(1);
    }
}

TEST_F(HeroRig, ABossKickKnocksTheHeroAwayFromTheSideItFaces) {
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        hero->brumfacingLeft = left;
        body->setVelocity({0, 0});
        engine::GameObject& kick = touching("bosskicks");
        frames(2);  // the contact, then the step that applies the force
        // 400 over one 0.02 s step on a body of mass 1.
        EXPECT_NEAR(body->velocity().x, left ? 8.0f : -8.0f, 0.5f);
        kick.destroy();
        seconds(1);
    }
}

TEST_F(HeroRig, AHeroHoldingAnEnemyTakesNoBlowsButStillPicksUpABottle) {
    hero->grabbedsbCol = true;
    openGrabArea(true);
    enemyInGrabArea();  // keeps the hold from one frame to the next
    engine::GameObject& sword = touching("thinhits");
    engine::GameObject& bottle = touching("lifebottle");
    frames(3);
    ASSERT_TRUE(hero->grabbedsbCol);
    EXPECT_EQ(health(), 100);
    EXPECT_EQ(fired("PlayerHurts"), 0);
    EXPECT_TRUE(hero->drinkbool) << "the lasting contact picks it up";
    EXPECT_TRUE(hero->brumhand->activeSelf());
    sword.destroy();
    bottle.destroy();
    frames(2);
    EXPECT_FALSE(hero->drinkbool);
    EXPECT_FALSE(hero->brumhand->activeSelf());
}

TEST_F(HeroRig, ADeadHeroStillTakesBlowsAndItsHealthStaysNothing) {
    hero->healthstat.setCurrentVal(3);
    engine::GameObject& first = touching("doghits");
    frames(2);
    ASSERT_TRUE(hero->brumkelisdead);
    first.destroy();
    frames(1);
    mark();
    touching("explosion");
    frames(2);
    EXPECT_EQ(fired("PlayerHurt"), 1);
    EXPECT_EQ(health(), 0);
}

TEST_F(HeroRig, RaisedGroundAndTheTrampolineHoldWhileTheHeroStaysInThem) {
    engine::GameObject& raised = touching("Upground");
    frames(2);
    EXPECT_TRUE(hero->brumUpground);
    hero->brumUpground = false;
    frames(1);
    EXPECT_TRUE(hero->brumUpground) << "set again on every step";
    raised.destroy();
    frames(2);
    EXPECT_FALSE(hero->brumUpground);

    hero->brumkelisdead = true;  // not bounced: the bounce waits
    engine::GameObject& pad = touching("Trampoline");
    frames(2);
    EXPECT_TRUE(hero->onTrampoline);
    pad.destroy();
    frames(2);
    EXPECT_FALSE(hero->onTrampoline) << "leaving the pad drops the bounce";
}

}  // namespace
