// In the level: the hero's health bar follows its record, and the life bottle's smoke, its
// blink-out after 50 s left alone, and its hiding once drunk.
#include "tests/scenes/gameplay_hero_level.h"

#include "actors/hero/drinking_bottle.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"

using namespace herotest;
using engine::Color;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kRed{1, 0.5f, 0.5f, 1};

TEST_F(HeroLevel, TheHealthBarFollowsTheHeroRecord) {
    game::SinglePlayer& hero = pick("SelectPesadaiee");
    auto* fill = object("PdaieeIcon").findChild("Fill")->getComponent<engine::Image>();
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    hero.healthstat.setCurrentVal(hero.healthstat.CurrentVal() - 50);
    frames(1);
    EXPECT_NEAR(fill->fillAmount(), 0.9833f, 1e-3);
    frames(600);
    EXPECT_NEAR(fill->fillAmount(), 0.5f, 1e-3);
    hero.healthstat.setCurrentVal(hero.healthstat.CurrentVal() + 80);  // a heal past the top
    frames(600);
    EXPECT_FLOAT_EQ(hero.healthstat.CurrentVal(), 100.0f);
    EXPECT_NEAR(fill->fillAmount(), 1.0f, 1e-3);
}

class BottleInLevel : public HeroLevel {
protected:
    void SetUp() override {
        HeroLevel::SetUp();
        bottle = &object("lifebottle");
        sprite = bottle->getComponent<engine::SpriteRenderer>();
        smoke = bottle->findChild("Smoke");
    }
    int smokeTriggers() const {
        int n = 0;
        for (const auto& e : support::tracedEvents("trigger"))
            if (e.value("object", "") == "lifebottle" && e.value("trigger", "") == "smoke") ++n;
        return n;
    }
    // Frames until the bottle is switched off; the tints seen on the way, one per change.
    std::vector<Color> untilHidden(int maxFrames) {
        std::vector<Color> tints;
        for (int i = 0; i < maxFrames && bottle->activeSelf(); ++i) {
            frames(1);
            if (tints.empty() || !(tints.back() == sprite->color())) tints.push_back(sprite->color());
        }
        return tints;
    }

    engine::GameObject* bottle = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::GameObject* smoke = nullptr;
};

TEST_F(BottleInLevel, AppearsInSmokeAndBlinksOutAfterFiftySecondsAlone) {
    frames(2);
    EXPECT_EQ(smokeTriggers(), 1);
    EXPECT_TRUE(smoke->activeSelf());
    frames(60);
    EXPECT_FALSE(smoke->activeSelf());  // the puff is over

    frames(50 * 60 - 62);
    EXPECT_TRUE(bottle->activeSelf());
    EXPECT_EQ(sprite->color(), kWhite);
    const std::vector<Color> blink = untilHidden(4 * 60);
    EXPECT_FALSE(bottle->activeSelf());
    // White, red, white, red, white, red, and white again as it goes.
    const std::vector<Color> expected{kWhite, kRed, kWhite, kRed, kWhite, kRed, kWhite};
    EXPECT_EQ(blink, expected);
    auto* logic = bottle->getComponent<game::drinkingbottle>();
    EXPECT_NEAR(logic->bottleAge, 52.4f, 0.05f);

    // Reused from here on it is old at once: no smoke, no second blink, it waits to be drunk.
    bottle->setActive(true);
    frames(20 * 60);
    EXPECT_TRUE(bottle->activeSelf());
    EXPECT_EQ(smokeTriggers(), 1);
    EXPECT_TRUE(logic->expiring);
}

TEST_F(BottleInLevel, ADrunkBottleHidesAndShowsSmokeAgainWhenReused) {
    game::SinglePlayer& hero = pick("SelectBrumkel");
    // Walk to the bottle: it is at hand and shows in the hero's hand.
    axis(1);
    for (int i = 0; i < 240 && !hero.drinkbool; ++i) frames(1);
    axis(0);
    ASSERT_TRUE(hero.drinkbool);
    EXPECT_TRUE(hero.brumhand->activeSelf());

    hero.drank = true;  // the drink clip has ended
    frames(1);
    EXPECT_FALSE(bottle->activeSelf());
    EXPECT_FALSE(hero.drank);
    frames(3);
    EXPECT_FALSE(hero.drinkbool);
    EXPECT_FALSE(hero.brumhand->activeSelf());

    // Given out again somewhere else: smoke first, then it ages on from where it stopped.
    auto* logic = bottle->getComponent<game::drinkingbottle>();
    const float age = logic->bottleAge;
    bottle->transform().setPosition({-15, -2.65f, 0});
    bottle->setActive(true);
    frames(2);
    EXPECT_EQ(smokeTriggers(), 2);
    untilHidden(60 * 60);
    EXPECT_FALSE(bottle->activeSelf());
    EXPECT_NEAR(logic->bottleAge, 52.4f, 0.05f) << "summed over both showings, from " << age;
}

TEST_F(BottleInLevel, OneDrinkHidesOneBottleWhicheverStepsFirst) {
    game::SinglePlayer& hero = pick("SelectBrumkel");
    engine::GameObject* second = scene().instantiate("lifebottle", {-15, -2.65f, 0});
    ASSERT_NE(second, nullptr);
    frames(2);
    hero.drank = true;  // drunk at neither in particular
    frames(1);
    EXPECT_FALSE(bottle->activeSelf()) << "the older bottle steps first";
    EXPECT_TRUE(second->activeSelf());
    EXPECT_FALSE(hero.drank);
    frames(5);
    EXPECT_TRUE(second->activeSelf());
}

}  // namespace
