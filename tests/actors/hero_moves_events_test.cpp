// The clips' events: the lunge, the dash and the hurt push keep the body's vertical velocity,
// the dive and spin cooldowns run on their rings for 8 s while the buttons stay usable, each
// sound plays at the hero, and arguments a handler does not list do nothing.
#include "tests/actors/hero_moves_rig.h"

#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"

#include <functional>

using namespace herorig;
using engine::Vec2;

namespace {

TEST_F(HeroRig, MotionEventsSetTheHorizontalSpeedByFacingAndKeepTheVerticalOne) {
    struct Case {
        const char* what;
        std::function<void(game::SinglePlayer&)> event;
        float facingRight, facingLeft;  // the horizontal velocity it sets
    };
    // The lunge and the dash go the way the hero faces, and the hurt push goes against it. The
    // dive's stop sets the horizontal speed to 0 for both sides.
    const Case cases[] = {
        {"grab lunge", [](game::SinglePlayer& h) { h.grabAnim(0); }, 4, -4},
        {"dive dash", [](game::SinglePlayer& h) { h.diveAnim(1); }, 30, -30},
        {"dive stop", [](game::SinglePlayer& h) { h.diveAnim(2); }, 0, 0},
        {"hurt push", [](game::SinglePlayer& h) { h.brumhurtEvent(); }, -4, 4},
    };
    for (const Case& c : cases) {
        for (bool left : {false, true}) {
            SCOPED_TRACE(std::string(c.what) + (left ? " facing left" : " facing right"));
            hero->brumfacingLeft = left;
            // Starting at 7 tells setting from adding: a lunge that added its speed would give 11
            // instead of 4. No step runs between this line and the check, so gravity cannot change
            // the -2.5.
            body->setVelocity({7, -2.5f});  // in the air, falling
            c.event(*hero);
            EXPECT_EQ(body->velocity(), (Vec2{left ? c.facingLeft : c.facingRight, -2.5f}));
        }
    }
}

TEST_F(HeroRig, TheDiveAndSpinCooldownsDrainTheirRingsForEightSecondsWhileTheButtonsStayUsable) {
    for (bool dive : {true, false}) {
        SCOPED_TRACE(dive ? "dive" : "spin");
        engine::Image* ring = dive ? diveRing : spinRing;
        // A reference to the hero's own flag, so the later checks read its value at that moment
        // and not a copy from the start.
        bool& cooling = dive ? hero->diveCooling : hero->spinCooling;
        // Argument 0 is the clip event that starts the cooldown; the button press itself does not
        // start it.
        dive ? hero->diveAnim(0) : hero->SpinAnim(0);
        EXPECT_TRUE(cooling);
        frames(1);
        EXPECT_TRUE(ring->gameObject().activeSelf());
        // Together with the frame above this makes 4 s, half of the 8 s cooldown, so half of the
        // ring is left.
        seconds(4.0f - kFrame);
        EXPECT_NEAR(ring->fillAmount(), 0.5f, 0.01f);
        mark();
        // Pressing during the cooldown fires the move but does not start the timer again: the end
        // checked below still falls 8 s after the event.
        dive ? hero->btndive() : hero->btnspin();
        EXPECT_EQ(fired(dive ? "PlayerDive" : "PlayerSpin"), 1) << "the button does not test the cooldown";
        // This brings the total to 8 s less one frame, so the flag must still be set. Two more
        // frames take the timer past 8 s.
        seconds(4.0f - kFrame);
        EXPECT_TRUE(cooling);
        frames(2);  // ends once past 8 s
        EXPECT_FALSE(cooling);
        EXPECT_FALSE(ring->gameObject().activeSelf());
        // The ring is filled again and the timer set to 0 when the cooldown ends, so the next one
        // starts from a full ring.
        EXPECT_EQ(ring->fillAmount(), 1.0f);
        EXPECT_EQ(dive ? hero->diveCooldownTimer : hero->spinCooldownTimer, 0.0f);
    }
}

TEST_F(HeroRig, EachSoundEventPlaysItsClipAtTheHero) {
    struct Case {
        std::function<void(game::SinglePlayer&)> event;
        const char* clip;
        float volume;
    };
    const Case cases[] = {
        {[](game::SinglePlayer& h) { h.brumSwordsF(); }, "sword", 0.75f},
        {[](game::SinglePlayer& h) { h.brumkicksF(); }, "kick", 0.75f},
        {[](game::SinglePlayer& h) { h.brumspinSF(); }, "spin", 0.75f},
        {[](game::SinglePlayer& h) { h.brumjumpsF(); }, "jump", 0.75f},
        {[](game::SinglePlayer& h) { h.brumWahhhSF(); }, "waaah", 0.75f},
        {[](game::SinglePlayer& h) { h.brumYellSF(); }, "yell", 1.0f},
        {[](game::SinglePlayer& h) { h.brumeldeathSf(); }, "death", 1.0f},
        {[](game::SinglePlayer& h) { h.diveAnim(1); }, "dive", 0.75f},
        {[](game::SinglePlayer& h) { h.ShootingEvent(0); }, "drawsling", 0.75f},
        {[](game::SinglePlayer& h) { h.brumdrinkAnim(1); }, "openbottle", 1.0f},
        {[](game::SinglePlayer& h) { h.brumdrinkAnim(2); }, "slurp", 1.0f},
    };
    // The hero is moved away from x = 0, where the rig builds it, so a sound played at the origin
    // would not pass for one played at the hero.
    hero->transform().setPosition({3.5f, kGroundTop + 0.65f, 0});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip);
        // Each row starts a new count, so exactly one sound must come from its own event.
        mark();
        c.event(*hero);
        ASSERT_EQ(sounds().size(), 1u);
        EXPECT_EQ(sounds()[0]["clip"], c.clip);
        EXPECT_FLOAT_EQ(sounds()[0]["volume"].get<float>(), c.volume);
        EXPECT_FLOAT_EQ(sounds()[0]["x"].get<float>(), 3.5f);
    }
}

TEST_F(HeroRig, ArgumentsAHandlerDoesNotListDoNothing) {
    // Both flags start set because listed arguments would clear them: grabAnim(1) ends the hold
    // and brumdrinkAnim(0) ends the drink. With the flags unset, a handler that wrongly took that
    // path would go unnoticed.
    hero->grabbedsbCol = true;
    hero->drinkbool = true;
    body->setVelocity({2, 0});
    for (int argument : {-1, 3, 7}) {
        hero->grabAnim(argument);
        hero->diveAnim(argument);
        hero->brumdrinkAnim(argument);
    }
    // Tested apart from the loop because 1 is a listed argument for the other three handlers and
    // does nothing only here.
    hero->SpinAnim(1);
    EXPECT_TRUE(hero->grabbedsbCol);
    EXPECT_TRUE(hero->drinkbool);
    EXPECT_FALSE(hero->drank);
    EXPECT_FALSE(hero->diveCooling);
    EXPECT_FALSE(hero->spinCooling);
    EXPECT_EQ(body->velocity(), (Vec2{2, 0}));
    EXPECT_TRUE(sounds().empty());
}

TEST_F(HeroRig, TheGrabClipsEndGivesTheButtonsBackAndEndsTheHold) {
    openGrabArea(true);
    enemyInGrabArea();
    frames(2);
    ASSERT_TRUE(hero->grabbedsbCol);
    ASSERT_FALSE(shootbtn->activeSelf());
    // The area is still open with the enemy in it, and no frame runs before the checks, so the
    // handler itself must end the hold and show the buttons.
    hero->grabAnim(1);
    EXPECT_FALSE(hero->grabbedsbCol);
    EXPECT_TRUE(shootbtn->activeSelf());
    EXPECT_TRUE(jumpbtn->activeSelf());
    EXPECT_TRUE(grabbtn->activeSelf());
}

}  // namespace
