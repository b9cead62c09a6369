// The two heroes with their cameras, touch controls, cooldown rings, icons and health bars,
// the hero-choice panel and the wave display. Both heroes start switched off; the pick
// switches one of them on with everything that belongs to it.
#include "scenes/gameplay/gameplay_builder.h"

#include "actors/enemies/multi_off_thin.h"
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
constexpr float kSecondHeroOffset = 2.0f;

using kit::element;

// Where a hero's touch controls sit: the joystick, and the buttons in the order jump, sword,
// shoot, use, dive, spin, each from its anchor's corner.
struct ControlsLayout {
    Vec2 stickAnchor, stickAt;
    Vec2 buttonsAnchor;
    Vec2 buttonsAt[6];
};
// One hero: the joystick bottom left, the buttons bottom right.
constexpr ControlsLayout kSoloControls{
    {0, 0}, {170, 170}, {1, 0}, {{-90, 90}, {-226, 90}, {-362, 90}, {-90, 226}, {-226, 226}, {-362, 226}}};
// Two heroes on one screen: player one's controls in the left half, player two's in the right.
constexpr ControlsLayout kLeftControls{
    {0, 0}, {130, 150}, {0, 0}, {{564, 90}, {440, 90}, {316, 90}, {564, 226}, {440, 226}, {316, 226}}};
constexpr ControlsLayout kRightControls{
    {1, 0}, {-130, 150}, {1, 0}, {{-564, 90}, {-440, 90}, {-316, 90}, {-564, 226}, {-440, 226}, {-316, 226}}};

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
    const ControlsLayout* layout = &kSoloControls;
    const char* axis = "Horizontal";  // what its joystick steers
    Vec2 iconAnchor{0, 1}, iconAt{70, -70};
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
    const ControlsLayout& at = *side.layout;
    auto& stick = element<engine::Joystick>(set, "Joystick", at.stickAnchor, at.stickAt, {240, 240});
    stick.setAxes(side.axis, "");
    const Color c = side.buttonColor;
    const Vec2 corner = at.buttonsAnchor;
    auto& jump = kit::touchButton(set, hero, "Jumpingbtn", "Jump", at.buttonsAt[0], c, corner);
    kit::touchButton(set, hero, "btnsword", "Sword", at.buttonsAt[1], c, corner);
    auto& shoot = kit::touchButton(set, hero, "btnshoot", "Shoot", at.buttonsAt[2], c, corner);
    auto& use = kit::touchButton(set, hero, "btnuse", "Use", at.buttonsAt[3], c, corner);
    auto& dive = kit::touchButton(set, hero, "btndive", "Dive", at.buttonsAt[4], c, corner);
    auto& spin = kit::touchButton(set, hero, "btnspin", "Spin", at.buttonsAt[5], c, corner);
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

    auto& icon = element<engine::Image>(hud, side.iconName, side.iconAnchor, side.iconAt, {104, 104});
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

// A pick button with the hero's portrait and name; `keys`, when given, lists its player's keys
// beneath it.
engine::Button& pickButton(GameObject& panel, const char* handler, const char* name,
                           const prefabs::HeroLooks& looks, float x, game::selectCharacter& choice,
                           const char* keys = nullptr) {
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
    if (keys) {
        auto& list = element<engine::Text>(button.gameObject(), "Keys", {0.5f, 0}, {0, -70}, {420, 110});
        list.setText(keys);
        list.setFontSize(20);
        list.setAlignment(engine::HAlign::Center);
        list.setRaycastTarget(false);
    }
    return button;
}

struct ChoicePanel {
    game::selectCharacter& choice;
    GameObject& panel;
};

// The hero choice's component and panel, with its title; the caller adds the pick buttons.
ChoicePanel buildChoicePanel(engine::Scene& scene, GamePlayParts& parts, const char* titleText) {
    GameObject& chooser = scene.create("selectCharacter");
    auto& choice = chooser.addComponent<game::selectCharacter>();
    auto& panel = element<engine::Panel>(*parts.choice, "selectcharPanel", {0.5f, 0.5f}, {0, 0}, {0, 0});
    panel.stretch();
    panel.setColor({0.04f, 0.05f, 0.08f, 0.8f});
    // Below the box's health bar at the top of the screen, above the pick buttons.
    auto& title = element<engine::Text>(panel.gameObject(), "choosecharTxt", {0.5f, 1}, {0, -150}, {800, 60});
    title.setText(titleText);
    title.setFontSize(40);
    title.setAlignment(engine::HAlign::Center);
    choice.selectcharPanel = &panel.gameObject();
    choice.displayWave = parts.displayWave;
    parts.choiceTitle = &title;
    return {choice, panel.gameObject()};
}

const HeroSide kBrumkelSide{prefabs::kBrumkel, "brumcamera", "brumkelbtns", "brumkelIcon", prefabs::brumkelLooks(),
                            {0.55f, 0.25f, 0.15f, 0.85f}, false};
const HeroSide kZaravUvazeSide{prefabs::kZaravUvaze, "pdcamera", "Pdaieebtns", "PdaieeIcon",
                               prefabs::zaravUvazeLooks(), {0.35f, 0.2f, 0.5f, 0.85f}, true};

}  // namespace

void buildHeroes(engine::Scene& scene, GamePlayParts& parts) {
    GameObject& hud = *parts.hud;

    const BuiltHero brumkel = buildHero(scene, hud, kBrumkelSide);
    const BuiltHero zarav = buildHero(scene, hud, kZaravUvazeSide);
    // The level shows behind the choice through the title hero's camera.
    brumkel.camera->setActive(true);
    parts.brumkel = brumkel.hero;
    parts.zaravuvaze = zarav.hero;

    auto [choice, panel] = buildChoicePanel(scene, parts, "Choose your hero");
    pickButton(panel, "SelectBrumkel", "Brumkel", prefabs::brumkelLooks(), -180, choice);
    pickButton(panel, "SelectPesadaiee", "ZaravUvaze", prefabs::zaravUvazeLooks(), 180, choice);

    choice.brumkelPref = brumkel.hero;
    choice.PdaieePref = zarav.hero;
    choice.brumkelbtns = brumkel.buttons;
    choice.Pdaieebtns = zarav.buttons;
    choice.brumcamera = brumkel.camera;
    choice.pdcamera = zarav.camera;
    choice.brumkelIcon = brumkel.icon;
    choice.PdaieeIcon = zarav.icon;
}

// Both heroes in play at once, each steered by its own player: its half of the keyboard, the
// gamepad in its seat and its own touch controls (player one's on the left, player two's on the
// right). One camera keeps both in view; each pick button starts the level and hides nobody.
void buildTwoHeroes(engine::Scene& scene, GamePlayParts& parts) {
    GameObject& hud = *parts.hud;
    HeroSide one = kBrumkelSide, two = kZaravUvazeSide;
    one.layout = &kLeftControls;
    two.layout = &kRightControls;
    one.axis = "Horizontal1";
    two.axis = "Horizontal2";
    // Player two's bar at the top right, below the points and the pause button.
    two.iconAnchor = {1, 1};
    two.iconAt = {-420, -160};
    const BuiltHero brumkel = buildHero(scene, hud, one);
    const BuiltHero zarav = buildHero(scene, hud, two);
    parts.brumkel = brumkel.hero;
    parts.zaravuvaze = zarav.hero;

    struct Seat {
        const BuiltHero& built;
        int player;
        const char* tag;
        game::SinglePlayer::Which which;
    };
    const Seat seats[] = {{brumkel, 1, game::MultiOffThin::kHeroOneTag, game::SinglePlayer::Which::Title},
                          {zarav, 2, game::MultiOffThin::kHeroTwoTag, game::SinglePlayer::Which::Second}};
    for (const Seat& seat : seats) {
        auto& hero = *seat.built.hero->getComponent<game::SinglePlayer>();
        hero.controls = game::HeroControls::forPlayer(seat.player);
        hero.which = seat.which;
        seat.built.hero->setTag(seat.tag);
        for (GameObject* shown : {seat.built.hero, seat.built.buttons, seat.built.icon}) shown->setActive(true);
    }
    auto& heroOne = *brumkel.hero->getComponent<game::SinglePlayer>();
    auto& heroTwo = *zarav.hero->getComponent<game::SinglePlayer>();
    heroOne.partner = &heroTwo;
    heroTwo.partner = &heroOne;
    // The second hero starts a little to the right of the first.
    zarav.hero->transform().setPosition(kHeroStart + Vec3{kSecondHeroOffset, 0, 0});
    brumkel.camera->setActive(true);
    brumkel.camera->getComponent<game::CameraLerpFollow>()->secondTarget = zarav.hero;

    auto [choice, panel] = buildChoicePanel(scene, parts, "Two players: either pick starts the level");
    pickButton(panel, "SelectBrumkel", "Player one: Brumkel", prefabs::brumkelLooks(), -240, choice,
               "A D walk, W jump\nF sword, G grab, R somersault\nT spin, C dive, V shoot");
    pickButton(panel, "SelectPesadaiee", "Player two: ZaravUvaze", prefabs::zaravUvazeLooks(), 240, choice,
               "Left Right walk, Up jump\nJ sword, K grab, U somersault\nI spin, N dive, M shoot");
}

}  // namespace scenes::gameplay
