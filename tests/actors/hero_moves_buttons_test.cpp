// The hero's touch buttons: which trigger each fires with and without a held enemy, the flags
// a combo move changes, the refused shot and grab, the drink, the vibration, and a dead hero.
#include "tests/actors/hero_moves_rig.h"

#include "engine/platform/device.h"
#include "engine/platform/settings.h"

using namespace herorig;

namespace {

TEST_F(HeroRig, EachButtonFiresItsMoveAloneOrItsComboOnAHeldEnemy) {
    struct Case {
        const char* handler;
        bool holding;
        const char* trigger;  // nullptr: the press does nothing
        int points;
        bool holdingAfter, grabReadyAfter;
        int vibrations;
    };
    // Each of the three combo moves ends the hold and starts the grab's cooling, but only the kick
    // and the double attack earn points. Shoot and use are refused during a hold and leave every
    // field as it was.
    const Case cases[] = {
        {"btnsword", false, "PlayerSimpleAttack", 0, false, true, 0},
        {"btnsword", true, "PlayerkickOrhead", 1, false, false, 0},
        {"btndive", false, "PlayerDive", 0, false, true, 0},
        {"btndive", true, "PlayerDoubleAttack", 2, false, false, 1},
        {"btnspin", false, "PlayerSpin", 0, false, true, 0},
        {"btnspin", true, "SomersaultScissor", 0, false, false, 0},
        {"btnshoot", false, "PlayerShoots", 0, false, true, 0},
        {"btnshoot", true, nullptr, 0, true, true, 0},
        {"btnuse", false, "Playergrabs", 0, false, true, 0},
        {"btnuse", true, nullptr, 0, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.handler) + (c.holding ? " holding" : " free"));
        // One hero serves all the rows, so each row sets the three fields again. The hold is set
        // by hand with no enemy in the grab area, which works because no frame runs before the
        // press.
        hero->grabbedsbCol = c.holding;
        hero->grabReady = true;
        hero->comboCount = 0;
        // The device keeps a running total, so a row compares the count before and after its own
        // press.
        const int vibrations = engine::Device::vibrationCount();
        mark();
        ASSERT_TRUE(hero->invokeHandler(c.handler));
        EXPECT_EQ(triggersFired(), c.trigger ? 1 : 0);
        if (c.trigger) {
            EXPECT_EQ(fired(c.trigger), 1);
        }
        EXPECT_EQ(hero->comboCount, c.points);
        EXPECT_EQ(hero->grabbedsbCol, c.holdingAfter);
        EXPECT_EQ(hero->grabReady, c.grabReadyAfter);
        EXPECT_EQ(engine::Device::vibrationCount() - vibrations, c.vibrations);
    }
}

TEST_F(HeroRig, TheShotIsRefusedWhileTheLoadedStoneShows) {
    // No frame runs between the two presses, so the stone's visibility is the only thing that
    // differs between the refused shot and the fired one.
    hero->BulletPref->setActive(true);
    hero->btnshoot();
    EXPECT_EQ(fired("PlayerShoots"), 0);
    hero->BulletPref->setActive(false);
    hero->btnshoot();
    EXPECT_EQ(fired("PlayerShoots"), 1);
}

TEST_F(HeroRig, UseDrinksABottleAtHandAndOtherwiseGrabsOnlyWhenTheGrabIsReady) {
    hero->healthstat.setCurrentVal(50);
    hero->grabReady = false;  // cooling
    hero->btnuse();
    EXPECT_EQ(triggersFired(), 0) << "no grab while cooling";

    engine::GameObject& bottle = touching("lifebottle");
    // The bottle is noticed through contact, so frames have to run before the flag and the hand
    // can change.
    frames(2);
    ASSERT_TRUE(hero->drinkbool);
    EXPECT_TRUE(hero->brumhand->activeSelf());
    hero->grabReady = true;
    // The grab is ready as well, so this press could do either; the bottle comes first. One drink
    // adds 25, from 50 to 75. The clip's end event is never called here, so the bottle stays at
    // hand for the second press.
    hero->btnuse();
    EXPECT_EQ(fired("drinkinglife"), 1);
    EXPECT_EQ(fired("Playergrabs"), 0) << "a bottle at hand is drunk, not grabbed past";
    EXPECT_EQ(health(), 75);
    EXPECT_FALSE(hero->brumhand->activeSelf());

    hero->grabbedsbCol = true;  // holding an enemy does not stop a drink
    hero->btnuse();
    EXPECT_EQ(fired("drinkinglife"), 2);
    EXPECT_EQ(health(), 100);
    bottle.destroy();
}

TEST_F(HeroRig, EveryPressDuringOneDrinkHealsUntilTheClipEnds) {
    hero->healthstat.setCurrentVal(20);
    engine::GameObject& bottle = touching("lifebottle");
    frames(2);
    // Each press adds 25 at once, without waiting for the clip: 20 becomes 45, 70 and 95, and the
    // fourth press would make 120 but is held at 100.
    for (float expected : {45.0f, 70.0f, 95.0f, 100.0f}) {  // the record keeps the maximum
        hero->btnuse();
        EXPECT_EQ(health(), expected);
    }
    EXPECT_EQ(fired("drinkinglife"), 4);

    hero->brumdrinkAnim(1);
    hero->brumdrinkAnim(2);
    // Nothing has been marked since the rig opened, so a count of two also shows that the four
    // presses played no sound themselves; the clip's events do.
    ASSERT_EQ(sounds().size(), 2u);
    EXPECT_EQ(sounds()[0]["clip"], "openbottle");
    EXPECT_EQ(sounds()[1]["clip"], "slurp");
    hero->brumdrinkAnim(0);  // the end
    EXPECT_FALSE(hero->drinkbool);
    EXPECT_TRUE(hero->drank);

    // Still standing at the bottle, the lasting contact puts it back at hand in the next step;
    // the frame step keeps the hand empty while the drink is not yet taken by a bottle.
    frames(1);
    EXPECT_TRUE(hero->drinkbool);
    EXPECT_FALSE(hero->brumhand->activeSelf());
    bottle.destroy();
}

TEST_F(HeroRig, TheDoubleAttackVibratesOnlyWithSoundOn) {
    for (auto [sound, vibrates] : {std::pair{"", 1}, std::pair{"off", 0}}) {
        SCOPED_TRACE(sound);
        engine::Settings::setString("sound", sound);
        const int before = engine::Device::vibrationCount();
        // The double attack ends the hold, so each pass has to set it again. Without it the press
        // would be a plain dive, which does not vibrate in either case.
        hero->grabbedsbCol = true;
        hero->btndive();
        EXPECT_EQ(engine::Device::vibrationCount() - before, vibrates);
    }
}

TEST_F(HeroRig, ADeadHeroCannotDrinkButItsOtherButtonsStillFire) {
    touching("lifebottle");
    frames(2);
    // The bottle is at hand before the hero dies, so the refusal below comes from the death and
    // not from a missing bottle.
    ASSERT_TRUE(hero->drinkbool);
    hero->healthstat.setCurrentVal(0);
    frames(1);
    ASSERT_TRUE(hero->brumkelisdead);

    // The press does not fall through to a grab either, so neither trigger may appear.
    hero->btnuse();
    EXPECT_EQ(health(), 0);
    EXPECT_EQ(fired("drinkinglife"), 0);
    EXPECT_EQ(fired("Playergrabs"), 0);
    seconds(2.1f);
    EXPECT_TRUE(hero->gameoverPanel->activeSelf()) << "a drink back above 0 would have kept it away";

    // The hero holds nobody, so these presses ask for the free moves, and each adds one trigger to
    // the sum of 4.
    mark();
    for (const char* handler : {"btnsword", "btndive", "btnspin", "btnshoot"}) hero->invokeHandler(handler);
    EXPECT_EQ(fired("PlayerSimpleAttack") + fired("PlayerDive") + fired("PlayerSpin") + fired("PlayerShoots"), 4);
}

}  // namespace
