// The level before and after the hero choice: nothing plays until a pick, and each pick puts
// its own hero, camera, controls and icon in play, wired to that hero.
#include "tests/scenes/gameplay_hero_level.h"

#include "actors/hero/camera_lerp_follow.h"
#include "actors/hero/grab.h"
#include "actors/hero/select_character.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"

using namespace herotest;
using game::selectCharacter;

namespace {

TEST_F(HeroLevel, BeforeAPickNoHeroPlaysAndTheWavesWait) {
    frames(120);
    EXPECT_FALSE(selectCharacter::PlayerSelected);
    EXPECT_EQ(game::SinglePlayer::Instance(), nullptr);
    EXPECT_EQ(scene().countActiveWithTag("Player"), 0);
    EXPECT_TRUE(object("selectcharPanel").activeInHierarchy());
    for (const char* hidden : {"brumkelbtns", "Pdaieebtns", "displayWave", "brumkelIcon", "PdaieeIcon"})
        EXPECT_FALSE(object(hidden).activeInHierarchy()) << hidden;
    // The level is seen behind the choice through one camera.
    EXPECT_EQ(scene().system<engine::RenderSystem>().activeCameras().size(), 1u);
}

TEST_F(HeroLevel, APickFromTheLastLevelDoesNotCountInTheNext) {
    pick("SelectBrumkel");
    ASSERT_TRUE(selectCharacter::PlayerSelected);
    next("load GamePlay");
    frames(2);
    EXPECT_FALSE(selectCharacter::PlayerSelected);
    EXPECT_TRUE(object("selectcharPanel").activeInHierarchy());
    EXPECT_EQ(game::SinglePlayer::Instance(), nullptr);
}

TEST_F(HeroLevel, EachPickPutsItsOwnHeroCameraControlsAndIconInPlay) {
    struct Case {
        const char* pick;
        const char *hero, *camera, *buttons, *icon;
        const char *otherHero, *otherCamera, *otherButtons, *otherIcon;
        const char* look;
        bool titleHero;
    };
    const Case cases[] = {
        {"SelectBrumkel", "Brumkel", "brumcamera", "brumkelbtns", "brumkelIcon", "ZaravUvaze", "pdcamera",
         "Pdaieebtns", "PdaieeIcon", "brumkel_", true},
        {"SelectPesadaiee", "ZaravUvaze", "pdcamera", "Pdaieebtns", "PdaieeIcon", "Brumkel", "brumcamera",
         "brumkelbtns", "brumkelIcon", "zaravuvaze_", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pick);
        TearDown();
        SetUp();
        game::SinglePlayer& hero = pick(c.pick);
        EXPECT_TRUE(selectCharacter::PlayerSelected);
        EXPECT_EQ(selectCharacter::brumkelselected, c.titleHero);
        EXPECT_EQ(&hero.gameObject(), &object(c.hero));
        for (const char* on : {c.hero, c.camera, c.buttons, c.icon, "displayWave"})
            EXPECT_TRUE(object(on).activeInHierarchy()) << on;
        for (const char* off : {c.otherHero, c.otherCamera, c.otherButtons, c.otherIcon, "selectcharPanel"})
            EXPECT_FALSE(object(off).activeInHierarchy()) << off;
        EXPECT_EQ(scene().countActiveWithTag("Player"), 1);
        EXPECT_EQ(hero.gameObject().getComponent<engine::SpriteRenderer>()->look().rfind(c.look, 0), 0u);

        // One camera, following this hero.
        auto cameras = scene().system<engine::RenderSystem>().activeCameras();
        ASSERT_EQ(cameras.size(), 1u);
        EXPECT_EQ(&cameras[0]->gameObject(), &object(c.camera));
        EXPECT_EQ(object(c.camera).getComponent<game::CameraLerpFollow>()->target.get(), &hero.gameObject());
        EXPECT_EQ(&game::grab::Instance()->gameObject(), hero.gameObject().findChild("GrabArea"));

        // The controls on screen drive this hero: the jump button lifts it.
        frames(10);
        const float ground = hero.transform().position().y;
        next("press Jumpingbtn");
        frames(20);
        EXPECT_GT(hero.transform().position().y, ground + 0.5f);
        for (const char* handler : {"btnsword", "btnshoot", "btnuse", "btndive", "btnspin", "Jumpingbtn"}) {
            engine::GameObject* button = object(c.buttons).findChild(handler);
            ASSERT_NE(button, nullptr) << handler;
            EXPECT_TRUE(button->getComponent<engine::Button>()->boundTo(handler));
        }
    }
}

// The title hero's flag follows the latest pick: after a title-hero level, a ZaravUvaze level
// has the second hero's scissor rule, which a Fat enemy in the open grab area switches on.
TEST_F(HeroLevel, AfterATitleHeroLevelTheSecondHeroKeepsItsScissorRule) {
    pick("SelectBrumkel");
    next("load GamePlay");
    frames(2);
    game::SinglePlayer& hero = pick("SelectPesadaiee");
    EXPECT_FALSE(selectCharacter::brumkelselected);

    auto* scissor = object("Pdaieebtns").findChild("btnspin")->getComponent<engine::Button>();
    auto& grabArea = *hero.gameObject().findChild("GrabArea");
    grabArea.getComponent<engine::BoxCollider>()->setEnabled(true);
    engine::GameObject& fat = scene().create("FatStandIn");
    fat.setTag("Fat");
    fat.transform().setPosition(grabArea.transform().position() + engine::Vec3{0.55f, 0, 0});
    fat.addComponent<engine::BoxCollider>().setTrigger(true);
    frames(3);
    EXPECT_TRUE(hero.grabbedsbCol);
    EXPECT_FALSE(scissor->interactable());
}

}  // namespace
