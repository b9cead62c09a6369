// The grab in the level: the clip opens the area and lunges, the enemy in front is held while
// the hero stands with its shoot and jump buttons hidden, the hero kicks it by itself after
// 1.5 s, and combo moves on held enemies build the points that bring the slap.
#include "tests/scenes/gameplay_hero_fight_level.h"

#include "engine/physics/rigidbody.h"
#include "engine/ui/image.h"

using namespace herotest;

namespace {

TEST_F(FightLevel, AGrabLungesHoldsTheEnemyInFrontAndKicksItByItself) {
    game::SinglePlayer& hero = pick("SelectPesadaiee");
    engine::GameObject& buttons = object("Pdaieebtns");
    standIn("Thin", inFront(hero, 2.4f));  // where the lunge brings it within reach
    next("press btnuse");
    int held = -1, kicked = -1;
    for (int i = 0; i < 150 && kicked < 0; ++i) {
        frames(1);
        if (held < 0 && hero.grabbedsbCol) held = i;
        if (hero.anim->currentStateName() == "Kick") kicked = i;
    }
    ASSERT_GE(held, 0) << "nothing caught";
    ASSERT_GE(kicked, 0) << "no automatic kick";
    EXPECT_NEAR((kicked - held) / 60.0f, 1.5f, 0.05f);
    EXPECT_FALSE(hero.grabReady);
    EXPECT_TRUE(buttons.findChild("btnuse")->findChild("grabcircleProg")->activeSelf());

    const MoveRecord kick = watch(hero, 0.5f);
    EXPECT_TRUE(kick.struck.count("KickHit"));
    EXPECT_FALSE(kick.grabOpened) << "the kick closes the area";
    EXPECT_FALSE(hero.grabbedsbCol);
    EXPECT_TRUE(buttons.findChild("btnshoot")->activeSelf());
    EXPECT_TRUE(buttons.findChild("Jumpingbtn")->activeSelf());
}

TEST_F(FightLevel, WhileHoldingTheHeroStandsWithoutItsShootAndJumpButtons) {
    game::SinglePlayer& hero = pick("SelectBrumkel");
    engine::GameObject& buttons = object("brumkelbtns");
    standIn("Thin", inFront(hero, 2.4f));
    next("press btnuse");
    for (int i = 0; i < 60 && !hero.grabbedsbCol; ++i) frames(1);
    ASSERT_TRUE(hero.grabbedsbCol);
    frames(2);
    EXPECT_FALSE(buttons.findChild("btnshoot")->activeSelf());
    EXPECT_FALSE(buttons.findChild("Jumpingbtn")->activeSelf());
    const float x = hero.transform().position().x;
    axis(-1);
    frames(20);
    EXPECT_EQ(hero.transform().position().x, x);
    EXPECT_FALSE(hero.brumfacingLeft);
    hero.btnshoot();  // its button is hidden; the handler refuses too
    EXPECT_EQ(watch(hero, 0.2f).states, std::vector<std::string>{"Grab"}) << "no shot while holding";
}

TEST_F(FightLevel, CombosOnTwoHoldsBringTheSlap) {
    game::SinglePlayer& hero = pick("SelectBrumkel");
    engine::GameObject& thin = standIn("Thin", inFront(hero, 2.4f));
    // Holds the enemy, presses the double attack and watches a second of it: the frames in
    // which a slap showed, and whether its blow was out.
    auto holdThenDoubleAttack = [&](int& slapFrames, bool& slapStruck) {
        next("press btnuse");
        for (int i = 0; i < 60 && !hero.grabbedsbCol; ++i) frames(1);
        ASSERT_TRUE(hero.grabbedsbCol);
        next("press btndive");
        slapFrames = 0;
        slapStruck = false;
        MoveRecord attack;
        for (int i = 0; i < 60; ++i) {
            MoveRecord step = watch(hero, 1.0f / 60);
            attack.states.insert(attack.states.end(), step.states.begin(), step.states.end());
            attack.struck.insert(step.struck.begin(), step.struck.end());
            const std::vector<engine::GameObject*> slaps = scene().findAllWithTag("shapalagh");
            if (slaps.empty()) continue;
            ++slapFrames;
            slapStruck = slapStruck || slaps.front()->findChild("SlapHit")->activeSelf();
        }
        EXPECT_EQ(attack.states.front(), "DoubleAttack");
        EXPECT_EQ(attack.struck, (std::set<std::string>{"ComboHit", "SwordHit", "KickHit"}));
    };
    int slapFrames = 0;
    bool slapStruck = false;
    holdThenDoubleAttack(slapFrames, slapStruck);
    EXPECT_EQ(hero.comboCount, 2);
    EXPECT_EQ(slapFrames, 0);

    frames(5 * 60);  // the grab cools
    thin.transform().setPosition(inFront(hero, 2.4f));
    holdThenDoubleAttack(slapFrames, slapStruck);
    EXPECT_EQ(hero.comboCount, 4);
    EXPECT_NEAR(slapFrames, 30, 2) << "shown for half a second, then back in the pool";
    EXPECT_TRUE(slapStruck);
    frames(3 * 60);
    EXPECT_EQ(hero.comboCount, 0);
}

}  // namespace
