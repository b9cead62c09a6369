// The two heroes with their cameras, touch controls, cooldown rings, icons and health bars,
// the hero-choice panel and the wave display. Both heroes start switched off; the pick
// switches one of them on with everything that belongs to it.
#include "scenes/gameplay/gameplay_builder.h"

#include "actors/hero/camera_lerp_follow.h"
#include "actors/hero/grab.h"
#include "actors/hero/select_character.h"
#include "actors/hero/single_player.h"
#include "actors/level/brumstat.h"
#include "engine/render/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "scenes/kit/scene_kit.h"
#include "scenes/prefabs/hero.h"
#include "scenes/prefabs/hero_looks.h"

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::Vec3;

constexpr Vec3 kHeroStart{-4.0f, -2.2f, 0.0f};

using kit::element;


// The darkened ring over a button while its move cools down; touches pass through it.
engine::Image& cooldownRing(engine::Button& button, const char* name) {
    auto& ring = element<engine::Image>(button.gameObject(), name, {0.5f, 0.5f}, {0, 0}, {116, 116});
    ring.stretch();
    ring.setRaycastTarget(false);
    ring.setColor({0, 0, 0, 0.6f});
    ring.setFillMethod(engine::FillMethod::Radial);
    ring.setFillAmount(1.0f);
    ring.gameObject().setActive(false);
    return ring;
}

struct HeroSide {
    const char* templateName;
    const char* cameraName;
    const char* buttonsName;
    const char* iconName;
    const prefabs::HeroLooks& looks;
    Color buttonColor;
    bool scissorOnSpin;
};

struct BuiltHero {
    GameObject* hero;
    GameObject* camera;
    GameObject* buttons;
    GameObject* icon;
};

BuiltHero buildHero(engine::Scene& scene, GameObject& hud, const HeroSide& side) {
    GameObject& heroObject = *scene.instantiate(side.templateName, kHeroStart);
    auto& hero = *heroObject.getComponent<game::SinglePlayer>();

    GameObject& cameraObject = scene.create(side.cameraName);
    cameraObject.transform().setPosition(kCameraStart);
    cameraObject.addComponent<engine::Camera>().setBackground({0.05f, 0.05f, 0.1f, 1});
    cameraObject.addComponent<game::CameraLerpFollow>().target = &heroObject;

    GameObject& set = scene.create(side.buttonsName, &hud);
    set.addComponent<engine::UiElement>().stretch();
    auto& stick = element<engine::Joystick>(set, "Joystick", {0, 0}, {170, 170}, {240, 240});
    stick.setAxes("Horizontal", "");
    const Color c = side.buttonColor;
    auto& jump = kit::touchButton(set, hero, "Jumpingbtn", "Jump", {-90, 90}, c);
    kit::touchButton(set, hero, "btnsword", "Sword", {-226, 90}, c);
    auto& shoot = kit::touchButton(set, hero, "btnshoot", "Shoot", {-362, 90}, c);
    auto& use = kit::touchButton(set, hero, "btnuse", "Use", {-90, 226}, c);
    auto& dive = kit::touchButton(set, hero, "btndive", "Dive", {-226, 226}, c);
    auto& spin = kit::touchButton(set, hero, "btnspin", "Spin", {-362, 226}, c);
    hero.shootbtn = &shoot.gameObject();
    hero.jumpbtn = &jump.gameObject();
    hero.grabbtn = &use.gameObject();
    hero.divebtn = &dive.gameObject();
    hero.spinbtn = &spin.gameObject();
    hero.grabcircleProg = &cooldownRing(use, "grabcircleProg");
    hero.SpinCircleProg = &cooldownRing(spin, "SpinCircleProg");
    hero.DivecircleProg = &cooldownRing(dive, "DivecircleProg");
    // The second hero's scissor comes from its spin button.
    if (side.scissorOnSpin) heroObject.getComponentInChildren<game::grab>()->pdscissor = &spin;

    auto& icon = element<engine::Image>(hud, side.iconName, {0, 1}, {70, -70}, {104, 104});
    icon.setColor({0.15f, 0.15f, 0.2f, 0.9f});
    auto& portrait = element<engine::Image>(icon.gameObject(), "Portrait", {0.5f, 0.5f}, {0, 0}, {96, 96});
    portrait.setLook(side.looks.look("portrait"));
    portrait.setPreserveAspect(true);
    auto& barBack = element<engine::Panel>(icon.gameObject(), "HealthBar", {1, 0.5f}, {150, 0}, {280, 28});
    barBack.setColor({0.1f, 0.05f, 0.05f, 0.9f});
    barBack.setOutline({0.9f, 0.85f, 0.7f, 1}, 2);
    auto& bar = barBack.gameObject().addComponent<game::brumhealthbar>();
    auto& fill = element<engine::Image>(barBack.gameObject(), "Fill", {0.5f, 0.5f}, {0, 0}, {0, 0});
    fill.stretch(3);
    fill.setColor({0.85f, 0.15f, 0.15f, 1});
    fill.setFillMethod(engine::FillMethod::Horizontal);
    bar.content = &fill;
    hero.healthstat.bar = &bar;

    heroObject.setActive(false);
    cameraObject.setActive(false);
    set.setActive(false);
    icon.gameObject().setActive(false);
    return {&heroObject, &cameraObject, &set, &icon.gameObject()};
}

engine::Button& pickButton(GameObject& panel, const char* handler, const char* name,
                           const prefabs::HeroLooks& looks, float x, game::selectCharacter& choice) {
    auto& button = element<engine::Button>(panel, handler, {0.5f, 0.5f}, {x, -20}, {280, 340});
    button.bind(choice, handler);
    button.setColor({0.2f, 0.24f, 0.34f, 1});
    auto& portrait = element<engine::Image>(button.gameObject(), "Portrait", {0.5f, 0.5f}, {0, 30}, {200, 240});
    portrait.setLook(looks.look("portrait"));
    portrait.setPreserveAspect(true);
    portrait.setRaycastTarget(false);
    auto& caption = element<engine::Text>(button.gameObject(), "Name", {0.5f, 0}, {0, 34}, {260, 44});
    caption.setText(name);
    caption.setFontSize(28);
    caption.setAlignment(engine::HAlign::Center);
    return button;
}

}  // namespace

void buildHeroes(engine::Scene& scene, GamePlayParts& parts) {
    GameObject& hud = *parts.hud;

    const BuiltHero brumkel = buildHero(
        scene, hud, {prefabs::kBrumkel, "brumcamera", "brumkelbtns", "brumkelIcon", prefabs::brumkelLooks(),
                        {0.55f, 0.25f, 0.15f, 0.85f}, false});
    const BuiltHero zarav = buildHero(
        scene, hud, {prefabs::kZaravUvaze, "pdcamera", "Pdaieebtns", "PdaieeIcon", prefabs::zaravUvazeLooks(),
                        {0.35f, 0.2f, 0.5f, 0.85f}, true});
    // The level shows behind the choice through the title hero's camera.
    brumkel.camera->setActive(true);
    parts.brumkel = brumkel.hero;
    parts.zaravuvaze = zarav.hero;

    GameObject& chooser = scene.create("selectCharacter");
    auto& choice = chooser.addComponent<game::selectCharacter>();
    auto& panel = element<engine::Panel>(*parts.choice, "selectcharPanel", {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel.stretch();
    panel.setColor({0.04f, 0.05f, 0.08f, 0.8f});
    // Below the box's health bar at the top of the screen, above the pick buttons.
    auto& title = element<engine::Text>(panel.gameObject(), "choosecharTxt", {0.5f, 1}, {0, -150}, {800, 60});
    title.setText("Choose your hero");
    title.setFontSize(40);
    title.setAlignment(engine::HAlign::Center);
    pickButton(panel.gameObject(), "SelectBrumkel", "Brumkel", prefabs::brumkelLooks(), -180, choice);
    pickButton(panel.gameObject(), "SelectPesadaiee", "ZaravUvaze", prefabs::zaravUvazeLooks(), 180, choice);

    choice.brumkelPref = brumkel.hero;
    choice.PdaieePref = zarav.hero;
    choice.brumkelbtns = brumkel.buttons;
    choice.Pdaieebtns = zarav.buttons;
    choice.brumcamera = brumkel.camera;
    choice.pdcamera = zarav.camera;
    choice.brumkelIcon = brumkel.icon;
    choice.PdaieeIcon = zarav.icon;
    choice.selectcharPanel = &panel.gameObject();
    choice.displayWave = parts.displayWave;
    parts.choiceTitle = &title;
}

}  // namespace scenes::gameplay
