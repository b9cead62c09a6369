// The hero's low health, darkness and death: the blink at 10 or less that always ends on its
// red half, the darkening zone that tints and keeps new blinks away, the death that fires every
// frame and shows the game-over panel every 2 s, and the broken box that stops the game.
#include "tests/actors/hero_moves_rig.h"

#include "actors/level/box.h"
#include "engine/render/sprite_renderer.h"

using namespace herorig;
using engine::Color;

namespace {

constexpr Color kNormal = game::SinglePlayer::kTintNormal;
constexpr Color kRed = game::SinglePlayer::kTintHurt;
constexpr Color kDark = game::SinglePlayer::kTintDark;

class Health : public HeroRig {
protected:
    // The tints seen over `s` seconds, one entry per change, with the first.
    std::vector<Color> tintsOver(float s) {
        std::vector<Color> tints{sprite->color()};
        for (int i = 0; i * kFrame < s; ++i) {
            frames(1);
            if (!(tints.back() == sprite->color())) tints.push_back(sprite->color());
        }
        return tints;
    }
};

TEST_F(Health, AtTenOrLessTheHeroBlinksAndTheBlinkEndsOnItsRedHalf) {
    hero->healthstat.setCurrentVal(11);
    EXPECT_EQ(tintsOver(1.0f), std::vector<Color>{kNormal});
    hero->healthstat.setCurrentVal(10);
    frames(1);
    EXPECT_TRUE(hero->lowHealth);
    EXPECT_TRUE(hero->healthBlinking);
    // White and red, 0.4 s each.
    const std::vector<Color> blink = tintsOver(1.55f);
    EXPECT_EQ(blink, (std::vector<Color>{kNormal, kRed, kNormal, kRed}));

    seconds(0.1f);  // in the white half
    hero->healthstat.setCurrentVal(35);  // a drink
    frames(1);
    EXPECT_FALSE(hero->lowHealth);
    EXPECT_EQ(sprite->color(), kNormal);
    EXPECT_EQ(tintsOver(1.0f), (std::vector<Color>{kNormal, kRed, kNormal})) << "the red half, then over";
    EXPECT_FALSE(hero->healthBlinking);
}

TEST_F(Health, InTheDarkAHealthyHeroIsDrawnNormalAndAWeakOneDark) {
    engine::GameObject& zone = touching("blacker");
    EXPECT_EQ(tintsOver(0.5f).back(), kNormal) << "the low-health rule tints it back every frame";
    EXPECT_TRUE(hero->healthBlinking);
    hero->healthstat.setCurrentVal(6);
    EXPECT_EQ(tintsOver(1.0f), (std::vector<Color>{kNormal, kDark})) << "no blink starts in the dark";
    zone.destroy();
    frames(2);
    // Out again, the blink flag is still set from the dark: this hero never blinks again.
    EXPECT_EQ(tintsOver(2.0f), std::vector<Color>{kNormal});
    EXPECT_TRUE(hero->lowHealth);
}

TEST_F(Health, ABlinkThatRanBeforeTheDarkKeepsSwitchingInIt) {
    hero->healthstat.setCurrentVal(4);
    frames(1);
    ASSERT_TRUE(hero->healthBlinking);
    touching("blacker");
    const std::vector<Color> tints = tintsOver(1.7f);
    EXPECT_GE(std::count(tints.begin(), tints.end(), kRed), 2) << "the old blink goes on";
    EXPECT_GE(std::count(tints.begin(), tints.end(), kDark), 1);
}

TEST_F(Health, DeathFiresEveryFrameAndShowsThePanelEveryTwoSeconds) {
    hero->healthstat.setCurrentVal(0);
    EXPECT_FALSE(hero->brumkelisdead) << "the death step comes with the next frame";
    frames(1);
    EXPECT_TRUE(hero->brumkelisdead);
    EXPECT_EQ(sprite->color(), kRed);
    EXPECT_EQ(fired("PlayerDead"), 1);

    int shownAt = -1;
    for (int i = 2; i * kFrame < 2.2f && shownAt < 0; ++i) {
        frames(1);
        if (hero->gameoverPanel->activeSelf()) shownAt = i;
    }
    EXPECT_NEAR(shownAt * kFrame, 2.02f, 1.5f * kFrame) << "a little over 2 s";
    EXPECT_EQ(fired("PlayerDead"), shownAt);
    hero->gameoverPanel->setActive(false);
    seconds(2.04f);
    EXPECT_TRUE(hero->gameoverPanel->activeSelf()) << "shown again";
    EXPECT_TRUE(hero->brumkelisdead);
    EXPECT_EQ(health(), 0);
}

TEST_F(Health, ABrokenBoxStopsTheGameEveryFrameAliveOrDead) {
    for (bool dead : {false, true}) {
        SCOPED_TRACE(dead ? "dead" : "alive");
        if (dead) hero->healthstat.setCurrentVal(0);
        game::box::BoxDestoryed = true;
        engine::Time::setTimeScale(1.0f);
        frames(1);
        EXPECT_EQ(engine::Time::timeScale(), 0.0f);
        game::box::BoxDestoryed = false;
        engine::Time::setTimeScale(1.0f);
        frames(1);
        EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    }
}

}  // namespace
