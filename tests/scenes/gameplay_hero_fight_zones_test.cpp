// The level's zones: the crypt roof is raised ground that only the heroes stand on, and the
// mausoleum darkens a hero whose health is low (a healthy one is drawn normal there).
#include "tests/scenes/gameplay_hero_fight_level.h"

#include "engine/physics/rigidbody.h"
#include "engine/render/sprite_renderer.h"

using namespace herotest;

namespace {

TEST_F(FightLevel, TheCryptRoofIsRaisedGroundForTheHeroAlone) {
    game::SinglePlayer& hero = pick("SelectBrumkel");
    const float crypt = object("Crypt").transform().position().x;
    hero.transform().setPosition({crypt, 0.0f, 0});
    frames(90);
    EXPECT_TRUE(hero.isGrounded) << "standing on the roof";
    EXPECT_GT(hero.transform().position().y, -2.0f);
    EXPECT_TRUE(hero.brumUpground);

    // Anything else falls through the crypt to the ground.
    engine::GameObject& crate = scene().create("Crate");
    crate.addComponent<engine::Rigidbody>();
    crate.addComponent<engine::BoxCollider>().setSize({0.5f, 0.5f});
    crate.transform().setPosition({crypt + 1.0f, 0.0f, 0});
    frames(90);
    EXPECT_NEAR(crate.transform().position().y, -2.75f, 0.05f);

    axis(1);  // off the roof
    frames(30);
    axis(0);
    frames(60);
    EXPECT_FALSE(hero.brumUpground);
    EXPECT_LT(hero.transform().position().y, -2.0f);
}

TEST_F(FightLevel, TheMausoleumDarkensAWeakHeroAndTintsAHealthyOneBack) {
    game::SinglePlayer& hero = pick("SelectBrumkel");
    auto* sprite = hero.gameObject().getComponent<engine::SpriteRenderer>();
    const float x = object("blacker").transform().position().x;
    hero.transform().setPosition({x, -2.2f, 0});
    frames(30);
    EXPECT_EQ(sprite->color(), game::SinglePlayer::kTintNormal);
    hero.healthstat.setCurrentVal(8);
    frames(30);
    EXPECT_EQ(sprite->color(), game::SinglePlayer::kTintDark);
    hero.transform().setPosition({x - 6, -2.2f, 0});
    frames(30);
    EXPECT_EQ(sprite->color(), game::SinglePlayer::kTintNormal);
}

}  // namespace
