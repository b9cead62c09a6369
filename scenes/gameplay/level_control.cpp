// The level's control: the treasure box with its bar and broken-box panel, the pause button and
// panel, the game-over, win and mission panels, the worlds' backgrounds and director objects,
// the music, the level manager, the in-level texts, rewarded advertising and free coins.
#include "actors/hero/select_character.h"
#include "actors/hero/single_player.h"
#include "actors/level/box.h"
#include "actors/level/brumstat.h"
#include "actors/level/gameplay_lang.h"
#include "actors/level/level_manager.h"
#include "actors/level/pausebtn.h"
#include "engine/animation/animator.h"
#include "engine/audio/music.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "services/physics_layers.h"
#include "services/add_coin.h"
#include "services/admob_manager.h"

#include <memory>
#include <string>

namespace scenes::gameplay {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Shape;
using engine::Vec2;

constexpr float kBoxHealth = 30.0f;  // the box's maximum, and its health at the start
constexpr Vec2 kButtonSize{280, 56};
constexpr Vec2 kDialogSize{680, 320};
constexpr Vec2 kCentre{0.5f, 0.5f};

// --- screen elements: logical view pixels, y upward, placed from an anchor in the parent ---

template <class T>
T& element(Scene& scene, GameObject& parent, const std::string& name, Vec2 anchor, Vec2 position, Vec2 size) {
    T& e = scene.create(name, &parent).addComponent<T>();
    e.setAnchor(anchor);
    e.setAnchoredPosition(position);
    e.setSize(size);
    return e;
}

GameObject& dialog(Scene& scene, GameObject& parent, const std::string& name, Vec2 size, bool shown) {
    GameObject& object = element<engine::Panel>(scene, parent, name, kCentre, {0, 0}, size).gameObject();
    object.setActive(shown);
    return object;
}

engine::Text& label(Scene& scene, GameObject& parent, const std::string& name, std::string text, Vec2 position,
                    Vec2 size, int fontSize = 28) {
    auto& t = element<engine::Text>(scene, parent, name, kCentre, position, size);
    t.setText(std::move(text));
    t.setFontSize(fontSize);
    t.setAlignment(engine::HAlign::Center, engine::VAlign::Middle);
    return t;
}

// A button is named after its handler; its label after the label's own field.
engine::Text& button(Scene& scene, GameObject& parent, engine::Component& target, const std::string& handler,
                     const std::string& labelName, std::string text, Vec2 position) {
    auto& b = element<engine::Button>(scene, parent, handler, kCentre, position, kButtonSize);
    b.bind(target, handler);
    engine::Text& t = label(scene, b.gameObject(), labelName, std::move(text), {0, 0}, {0, 0}, 24);
    t.stretch(4);
    return t;
}

GameObject& canvasOf(Scene& scene, GamePlayParts& parts) {
    if (!parts.canvas) {
        parts.canvas = &scene.create("Canvas");
        parts.canvas->addComponent<engine::Canvas>();
    }
    return *parts.canvas;
}

// --- looks ---

void defineLooks() {
    using engine::Looks;
    Looks::define("box", {Shape::rect({0, 0}, {1.2f, 0.9f}, {0.55f, 0.35f, 0.15f, 1}),
                          Shape::rect({0, 0.3f}, {1.3f, 0.25f}, {0.4f, 0.25f, 0.1f, 1}),
                          Shape::rect({0, 0.05f}, {0.2f, 0.25f}, {0.95f, 0.8f, 0.2f, 1})});
    Looks::define("coinsf", {Shape::circle({0, 0}, 0.5f, {1, 0.85f, 0.1f, 1})});
    const struct {
        const char* name;
        Color sky, ground;
    } worlds[] = {
        {"Spring", {0.55f, 0.8f, 0.95f, 1}, {0.3f, 0.6f, 0.25f, 1}},
        {"Grave", {0.2f, 0.18f, 0.3f, 1}, {0.3f, 0.28f, 0.25f, 1}},
        {"Winter", {0.75f, 0.85f, 0.95f, 1}, {0.92f, 0.95f, 1, 1}},
    };
    for (const auto& w : worlds) {
        std::string world = w.name;
        std::vector<Shape> oneFloor = {Shape::rect({0, 2}, {60, 20}, w.sky), Shape::rect({0, -6}, {60, 4}, w.ground)};
        std::vector<Shape> twoFloors = oneFloor;
        twoFloors.push_back(Shape::rect({0, 2.5f}, {40, 0.6f}, w.ground));
        Looks::define(world == "Spring" ? "BGSpringOneFloor" : "BG" + world + "Onefloor", oneFloor);
        Looks::define(world == "Spring" ? "BGSpringTwoFloors" : "BG" + world + "Twofloors", twoFloors);
    }
    Looks::define("AllTwofloorsBg", {Shape::rect({0, 2.2f}, {40, 0.2f}, {0.2f, 0.2f, 0.2f, 1})});
}

// --- the world ---

GameObject& background(Scene& scene, const std::string& name, int order, bool shown) {
    GameObject& object = scene.create(name);
    auto& sprite = object.addComponent<engine::SpriteRenderer>();
    sprite.setLook(name);
    sprite.setSortingOrder(order);
    object.setActive(shown);
    return object;
}

std::shared_ptr<engine::AnimatorController> boxAnimations() {
    auto controller = std::make_shared<engine::AnimatorController>();
    controller->addState("boxidle", engine::AnimationClip(1.0f, true));
    engine::AnimationClip hit(0.3f);
    hit.addEvent(0.0f, "boxcrashsfx");
    controller->addState("boxhit", hit);
    controller->addAnyStateTransition("boxhit").ifTrigger("boxhits");
    controller->addTransition("boxhit", "boxidle").exitTime(1.0f);
    return controller;
}

game::box& buildBox(Scene& scene, GameObject& canvas, GamePlayParts& parts) {
    // The hero walks past the box (its layer does not touch the heroes'); enemies run into it
    // and strike it.
    GameObject& object = scene.create("box");
    object.setTag("box");
    object.setLayer(game::layers::kBox);
    object.transform().setPosition({-1, -2.4f, 0});  // on the ground, beside the hero's start
    auto& body = object.addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    body.setMass(5.0f);
    object.addComponent<engine::BoxCollider>().setSize({1.2f, 0.9f});
    // A trigger around it, so enemies whose bodies are solid still feel the box; on a child, so
    // a blow that reaches both shapes still hurts the box once.
    GameObject& area = scene.create("boxArea", &object);
    area.setTag("box");
    area.setLayer(game::layers::kBox);
    auto& sense = area.addComponent<engine::BoxCollider>();
    sense.setSize({1.5f, 1.1f});
    sense.setTrigger(true);
    object.addComponent<engine::SpriteRenderer>().setLook("box");
    object.addComponent<engine::Animator>().setController(boxAnimations());
    auto& treasure = object.addComponent<game::box>();
    treasure.boxhitting = "boxhitting";
    treasure.boxabtdes = "boxabtdes";
    treasure.boxstat.BoxmaxVal = kBoxHealth;
    treasure.boxstat.BoxcurrentVal = kBoxHealth;
    parts.treasureBox = &object;

    // The bar, at the top of the screen below the wave display: a dark frame and the filled part.
    auto& frame = element<engine::Image>(scene, canvas, "boxhealthbar", {0.5f, 1}, {0, -92}, {300, 22});
    frame.setColor({0.1f, 0.1f, 0.1f, 0.8f});
    auto& fill = element<engine::Image>(scene, frame.gameObject(), "Boxcontent", kCentre, {0, 0}, {0, 0});
    fill.stretch(3);
    fill.setColor({0.95f, 0.7f, 0.15f, 1});
    fill.setFillMethod(engine::FillMethod::Horizontal);
    auto& bar = frame.gameObject().addComponent<game::boxhealthbar>();
    bar.Boxcontent = &fill;
    treasure.boxstat.Boxbar = &bar;
    treasure.boxhealthbar = &frame.gameObject();
    return treasure;
}

// --- panels ---

void buildBoxAlert(Scene& scene, GameObject& canvas, game::box& treasure, game::GameplayLang& lang) {
    GameObject& panel = dialog(scene, canvas, "boxAlert", kDialogSize, false);
    lang.boxAlerttxt = &label(scene, panel, "boxAlerttxt", "box destroyed", {0, 80}, {620, 110});
    lang.boxTryAgaintxt = &button(scene, panel, treasure, "tryagain", "boxTryAgaintxt", "Try again", {-150, -90});
    lang.boxmenutxt = &button(scene, panel, treasure, "goTomenu", "boxmenutxt", "Menu", {150, -90});
    treasure.boxAlert = &panel;
}

game::pausebtn& buildPause(Scene& scene, GameObject& canvas, GamePlayParts& parts, game::GameplayLang& lang) {
    auto& control = scene.create("pausebtn").addComponent<game::pausebtn>();
    auto& pauseButton = element<engine::Button>(scene, canvas, "Pause", {1, 1}, {-60, -100}, {72, 60});
    pauseButton.bind(control, "Pause");
    label(scene, pauseButton.gameObject(), "PauseLabel", "II", {0, 0}, {72, 60}, 30);

    GameObject& panel = dialog(scene, canvas, "pausepanel", {420, 340}, false);
    lang.continuetxt = &button(scene, panel, control, "Continue", "continuetxt", "Continue", {0, 105});
    lang.resetTxt = &button(scene, panel, control, "RestartGame", "resetTxt", "Restart", {0, 35});
    lang.gotomenutxt = &button(scene, panel, control, "toMainMenu", "gotomenutxt", "Menu", {0, -35});
    lang.quittxt = &button(scene, panel, control, "QuitGame", "quittxt", "Quit", {0, -105});

    GameObject& ad = element<engine::Panel>(scene, canvas, "admobpref", {0.5f, 0}, {0, 40}, {468, 60}).gameObject();
    ad.getComponent<engine::Panel>()->setColor({0.9f, 0.9f, 0.9f, 0.9f});
    ad.setActive(false);

    if (!parts.displayWave) {
        auto& display = element<engine::UiElement>(scene, canvas, "displayWave", kCentre, {0, 0}, {0, 0});
        display.stretch();
        parts.displayWave = &display.gameObject();
    }
    control.pausepanel = &panel;
    control.admobpref = &ad;
    control.displaywave = parts.displayWave;
    return control;
}

void buildGameOver(Scene& scene, GameObject& canvas, GamePlayParts& parts, game::pausebtn& control,
                   game::GameplayLang& lang) {
    GameObject& panel = dialog(scene, canvas, "GameoverPanel", kDialogSize, false);
    lang.gameovertxt = &label(scene, panel, "gameovertxt", "its over you lose.", {0, 80}, {620, 110});
    lang.resetGOverbtntxt =
        &button(scene, panel, control, "GameoverRestart", "resetGOverbtntxt", "Restart", {-150, -90});
    lang.govermentbtntxt = &button(scene, panel, control, "toMainMenu", "govermentbtntxt", "Menu", {150, -90});
    control.GameoverPanel = &panel;
    parts.gameoverPanel = &panel;
    // The heroes were made before this panel: each shows it a while after its death.
    for (game::SinglePlayer* hero : scene.findAll<game::SinglePlayer>(true))
        if (!hero->gameoverPanel) hero->gameoverPanel = &panel;
}

void buildWin(Scene& scene, GameObject& canvas, GamePlayParts& parts, game::pausebtn& control,
              game::levelManager& manager, game::GameplayLang& lang) {
    GameObject& panel = dialog(scene, canvas, "YouWin", kDialogSize, false);
    lang.wintxt = &label(scene, panel, "wintxt", "Welldone!", {0, 80}, {620, 110});
    lang.nextleveltxt = &button(scene, panel, manager, "Nextlevelbtn", "nextleveltxt", "Next level", {-150, -90});
    lang.winmenutxt = &button(scene, panel, control, "toMainMenu", "winmenutxt", "Menu", {150, -90});
    parts.youWin = &panel;
}

void buildMission(Scene& scene, GameObject& canvas, game::levelManager& manager, game::GameplayLang& lang) {
    GameObject& panel = dialog(scene, canvas, "missionPanel", kDialogSize, false);
    lang.missiontxt =
        &label(scene, panel, "missiontxt", "You have to survive and protect the box", {0, 70}, {620, 130});
    lang.closemissiontxt = &button(scene, panel, manager, "okformission", "closemissiontxt", "Cancel", {0, -90});
    manager.missionPanel = &panel;
}

// --- the worlds ---

void buildWorlds(Scene& scene, GamePlayParts& parts, game::levelManager& manager) {
    // The level manager switches each one as the chosen level asks; the scene holds them off.
    manager.BGSpringOneFloor = &background(scene, "BGSpringOneFloor", -100, false);
    manager.BGGraveOnefloor = &background(scene, "BGGraveOnefloor", -100, false);
    manager.BGWinterOnefloor = &background(scene, "BGWinterOnefloor", -100, false);
    manager.BGSpringTwoFloors = &background(scene, "BGSpringTwoFloors", -100, false);
    manager.BGGraveTwofloors = &background(scene, "BGGraveTwofloors", -100, false);
    manager.BGWinterTwofloors = &background(scene, "BGWinterTwofloors", -100, false);
    manager.AllTwofloorsBg = &background(scene, "AllTwofloorsBg", -99, false);

    auto director = [&](const char* name, GameObject*& slot, engine::Handle<GameObject>& field) {
        if (!slot) {
            slot = &scene.create(name);
            slot->setActive(false);
        }
        field = slot;
    };
    director("WMSpringOneFloorObj", parts.WMSpringOneFloorObj, manager.WMSpringOneFloorObj);
    director("WMGraveOnefloorObj", parts.WMGraveOnefloorObj, manager.WMGraveOnefloorObj);
    director("WMWinterOnefloorObj", parts.WMWinterOnefloorObj, manager.WMWinterOnefloorObj);

    GameObject& theme = scene.create("ThemeSoundTrack");
    theme.addComponent<engine::Music>();
    GameObject& boss = scene.create("BossSoundTrack");
    boss.addComponent<engine::Music>();
    boss.setActive(false);
    manager.ThemeSoundTrack = parts.themeSoundTrack = &theme;
    manager.BossSoundTrack = parts.bossSoundTrack = &boss;
}

// --- advertising and coins ---

void buildAds(Scene& scene, GameObject& canvas, GamePlayParts& parts) {
    auto& ads = scene.create("AdmobManager").addComponent<game::AdmobManager>();
    auto& offer = element<engine::Button>(scene, canvas, "admobObj", {0.5f, 0.5f}, {0, -230}, {120, 64});
    offer.bind(ads, "UserOptToWatchAd");
    label(scene, offer.gameObject(), "admobObjLabel", "\u25B6", {0, 0}, {120, 64}, 34);
    offer.gameObject().setActive(false);
    parts.admobObj = &offer.gameObject();

    auto& coins = scene.create("AddCoin").addComponent<game::AddCoin>();
    coins.coinTxt = &label(scene, canvas, "coinTxt", "", {0, 0}, {160, 40});
    coins.coinTxt->setAnchor({0, 1});
    coins.coinTxt->setAnchoredPosition({110, -100});
    coins.addcoinmsgtxt = &label(scene, canvas, "addcoinmsgtxt", "", {0, 0}, {640, 40}, 24);
    coins.addcoinmsgtxt->setAnchor({0.5f, 0});
    coins.addcoinmsgtxt->setAnchoredPosition({0, 120});
    auto& effect = element<engine::Image>(scene, canvas, "coinsf", {0, 1}, {40, -100}, {40, 40});
    effect.setLook("coinsf");
    effect.gameObject().setActive(false);
    coins.coinsf = &effect.gameObject();
}

// Texts that other parts of the level made, found by their field's name.
engine::Text* textNamed(Scene& scene, const char* name) {
    GameObject* object = scene.findIncludingInactive(name);
    return object ? object->getComponent<engine::Text>() : nullptr;
}

// The title of the hero choice's panel.
engine::Text* choiceTitle(Scene& scene) {
    if (engine::Text* named = textNamed(scene, "choosecharTxt")) return named;
    for (game::selectCharacter* choice : scene.findAll<game::selectCharacter>(true))
        if (GameObject* panel = choice->selectcharPanel.get())
            if (GameObject* title = panel->findChild("Title")) return title->getComponent<engine::Text>();
    return nullptr;
}

}  // namespace

void buildLevelControl(Scene& scene, GamePlayParts& parts) {
    defineLooks();
    GameObject& canvas = canvasOf(scene, parts);
    auto& manager = scene.create("levelManager").addComponent<game::levelManager>();
    manager.timeCounter = &label(scene, canvas, "timeCounter", "", {0, -150}, {200, 40});
    manager.timeCounter->setAnchor({0.5f, 1});

    buildWorlds(scene, parts, manager);
    game::box& treasure = buildBox(scene, canvas, parts);

    // Sets the texts made below (and by earlier parts) as the level's creation ends.
    auto& lang = scene.create("GameplayLang").addComponent<game::GameplayLang>();
    lang.choosecharTxt = choiceTitle(scene);
    lang.emtiaztxt = textNamed(scene, "emtiaztxt");
    if (!lang.emtiaztxt) {  // the label beside the points, left of them at the top right
        lang.emtiaztxt = &label(scene, canvas, "emtiaztxt", "Score", {-140, -16}, {150, 40});
        lang.emtiaztxt->setAnchor({1, 1});
        lang.emtiaztxt->setPivot({1, 1});
        lang.emtiaztxt->setAlignment(engine::HAlign::Right, engine::VAlign::Top);
    }

    buildBoxAlert(scene, canvas, treasure, lang);
    game::pausebtn& control = buildPause(scene, canvas, parts, lang);
    buildGameOver(scene, canvas, parts, control, lang);
    buildWin(scene, canvas, parts, control, manager, lang);
    buildMission(scene, canvas, manager, lang);
    buildAds(scene, canvas, parts);
}

}  // namespace scenes::gameplay
