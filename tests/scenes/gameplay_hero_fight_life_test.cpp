// In the level: blows hurt and push the hero back, a drink at a bottle heals and hides it,
// and a dead hero standing at a bottle cannot drink its way out of the game-over panel.
#include "tests/scenes/gameplay_hero_fight_level.h"

#include "engine/physics/rigidbody.h"

using namespace herotest;

namespace {

// Health is not restored between the cases, so each one measures its loss from a reading taken
// just before its own blow.
TEST_F(FightLevel, BlowsHurtAndPushTheHeroBackwards) {
    game::SinglePlayer& hero = pick("SelectBrumkel");
    struct Case {
        const char* tag;
        float damage;
        const char* state;
    };
    for (Case c : {Case{"thinhits", 5, "Hurt"}, Case{"MGbullet", 3, "Hurt"}, Case{"explosion", 12, "Blasted"}}) {
        SCOPED_TRACE(c.tag);
        hero.transform().setPosition({-3, -2.335f, 0});  // clear of the trampoline behind
        frames(2);
        const float health = hero.healthstat.CurrentVal();
        const float x = hero.transform().position().x;
        engine::GameObject& blow = standIn(c.tag, hero.transform().position());
        // The blow stays in place for all 42 frames, so the exact health check also shows that it
        // takes its damage only once in that time.
        const MoveRecord hurt = watch(hero, 0.7f);
        ASSERT_GE(hurt.states.size(), 2u);
        // The state just before the final Standing is the reaction; earlier entries may vary. The
        // size check above keeps this index from wrapping below zero.
        EXPECT_EQ(hurt.states[hurt.states.size() - 2], c.state);
        EXPECT_EQ(hurt.states.back(), "Standing");
        EXPECT_EQ(hero.healthstat.CurrentVal(), health - c.damage);
        EXPECT_LT(hero.transform().position().x, x - 0.3f) << "pushed away from where it faces";
        // Left alive, this trigger would strike again when the hero is put back at the same spot
        // for the next case.
        blow.destroy();
        frames(10);
    }
}

class BottleFight : public FightLevel {
protected:
    // Walks the hero to the level's bottle.
    game::SinglePlayer& atTheBottle(const char* pickHandler) {
        // Walks right for at most 240 frames, or 4 s, until drinkbool reports the bottle in reach.
        // A failed walk is reported but does not stop the test, because a fatal assertion cannot
        // be used in a function that returns a value.
        game::SinglePlayer& hero = pick(pickHandler);
        axis(1);
        for (int i = 0; i < 240 && !hero.drinkbool; ++i) frames(1);
        axis(0);
        frames(2);
        EXPECT_TRUE(hero.drinkbool);
        return hero;
    }
};

TEST_F(BottleFight, ADrinkHealsAtThePressAndTheBottleGoesWhenTheClipEnds) {
    game::SinglePlayer& hero = atTheBottle("SelectPesadaiee");
    engine::GameObject& bottle = object("lifebottle");
    // Low enough that the whole heal shows below the top of 100: 40 + 25 = 65. The same 65 at the
    // end proves that the clip's end adds no second heal.
    hero.healthstat.setCurrentVal(40);
    next("press btnuse");
    frames(1);
    EXPECT_EQ(hero.healthstat.CurrentVal(), 65);
    EXPECT_FALSE(hero.brumhand->activeSelf());
    const MoveRecord drink = watch(hero, 1.2f);
    EXPECT_EQ(drink.states.front(), "Drink");
    EXPECT_EQ(drink.sounds, (std::vector<std::string>{"zaravuvaze_openbottle", "zaravuvaze_slurp"}));
    EXPECT_FALSE(bottle.activeSelf());
    EXPECT_FALSE(hero.drank) << "the bottle took the drink";
    EXPECT_FALSE(hero.drinkbool);
    EXPECT_FALSE(hero.brumhand->activeSelf());
    EXPECT_EQ(hero.healthstat.CurrentVal(), 65);
}

TEST_F(BottleFight, ADeadHeroAtABottleStaysDeadAndTheGameOverPanelComes) {
    game::SinglePlayer& hero = atTheBottle("SelectBrumkel");
    hero.healthstat.setCurrentVal(1);
    standIn("fathits", hero.transform().position());
    frames(3);
    // Stops here if the hero survived, since a living hero could rightly drink and the checks
    // below would mean nothing. After the press, health still at 0 and a bottle still showing mean
    // that no drink began.
    ASSERT_TRUE(hero.brumkelisdead);
    next("press btnuse");
    frames(1);
    EXPECT_EQ(hero.healthstat.CurrentVal(), 0);
    EXPECT_TRUE(object("lifebottle").activeSelf());
    frames(130);
    EXPECT_TRUE(object("GameoverPanel").activeSelf());
}

}  // namespace
