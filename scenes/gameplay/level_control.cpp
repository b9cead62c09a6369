// The level's control: the treasure box with its bar and broken-box panel, the pause button and
// panel, the game-over, win and mission panels, the directors' objects, the music, the level
// manager (wired to the worlds' backdrops), the in-level texts, rewarded advertising and free coins.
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
#include "engine/ui/image.h"
#include "engine/ui/panel.h"
#include "engine/ui/text.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "scenes/kit/scene_kit.h"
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
constexpr Vec2 kCentre = kit::kCentre;

using kit::button;
using kit::dialog;
using kit::element;
using kit::label;

// --- looks ---

void defineLooks() {
    using engine::Looks;
    Looks::define("box", {Shape::rect({0, 0}, {1.2f, 0.9f}, {0.55f, 0.35f, 0.15f, 1}),
                          Shape::rect({0, 0.3f}, {1.3f, 0.25f}, {0.4f, 0.25f, 0.1f, 1}),
                          Shape::rect({0, 0.05f}, {0.2f, 0.25f}, {0.95f, 0.8f, 0.2f, 1})});
    Looks::define("coinsf", {Shape::circle({0, 0}, 0.5f, {1, 0.85f, 0.1f, 1})});
}

// --- the world ---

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

game::box& buildBox(Scene& scene, GamePlayParts& parts) {
    // The hero walks past the box (its layers do not touch the heroes'). The box's own shape is
    // the area its blows land on: it meets the enemies' weapons, and a Thin feels it and stops
    // to strike. The solid shape it stands on is a child on "BoxBody", which only the ground,
    // the walls and a Thin's box stop meet, so a Fat or a Dog runs past; and a blow that reaches
    // both shapes hurts the box once.
    GameObject& object = scene.create("box");
    object.setTag("box");
    object.setLayer(game::layers::kBox);
    object.transform().setPosition({-1, -2.4f, 0});  // on the ground, beside the hero's start
    auto& body = object.addComponent<engine::Rigidbody>();
    body.setFreezeRotation(true);
    body.setMass(5.0f);
    auto& area = object.addComponent<engine::BoxCollider>();
    area.setSize({1.5f, 1.1f});
    area.setTrigger(true);
    GameObject& solid = scene.create("boxBody", &object);
    solid.setLayer(game::layers::kBoxBody);
    solid.addComponent<engine::BoxCollider>().setSize({1.2f, 0.9f});
    object.addComponent<engine::SpriteRenderer>().setLook("box");
    object.addComponent<engine::Animator>().setController(boxAnimations());
    auto& treasure = object.addComponent<game::box>();
    treasure.boxhitting = "boxhitting";
    treasure.boxabtdes = "boxabtdes";
    treasure.boxstat.BoxmaxVal = kBoxHealth;
    treasure.boxstat.BoxcurrentVal = kBoxHealth;
    parts.treasureBox = &object;

    // The bar, at the top of the screen below the wave display: a dark frame and the filled part.
    auto& frame = element<engine::Image>(*parts.hud, "boxhealthbar", {0.5f, 1}, {0, -92}, {300, 22});
    frame.setColor({0.1f, 0.1f, 0.1f, 0.8f});
    auto& fill = element<engine::Image>(frame.gameObject(), "Boxcontent", kCentre, {0, 0}, {0, 0});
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

// A panel's message and button labels, in the text fields of the level's languages.
GameObject& withTexts(const kit::TwoButtonDialog& dialog, engine::Handle<engine::Text>& message,
                      engine::Handle<engine::Text>& first, engine::Handle<engine::Text>& second) {
    message = &dialog.message;
    first = &dialog.first;
    second = &dialog.second;
    return dialog.panel;
}

void buildBoxAlert(GamePlayParts& parts, game::box& treasure, game::GameplayLang& lang) {
    treasure.boxAlert = &withTexts(kit::twoButtonDialog(*parts.panels, "boxAlert", "boxAlerttxt", "box destroyed",
                                                        {treasure, "tryagain", "boxTryAgaintxt", "Try again"},
                                                        {treasure, "goTomenu", "boxmenutxt", "Menu"}),
                                   lang.boxAlerttxt, lang.boxTryAgaintxt, lang.boxmenutxt);
}

game::pausebtn& buildPause(Scene& scene, GamePlayParts& parts, game::GameplayLang& lang) {
    auto& control = scene.create("pausebtn").addComponent<game::pausebtn>();
    auto& pauseButton = element<engine::Button>(*parts.hud, "Pause", {1, 1}, {-60, -100}, {72, 60});
    pauseButton.bind(control, "Pause");
    label(pauseButton.gameObject(), "PauseLabel", "II", {0, 0}, {72, 60}, 30);

    GameObject& panel = dialog(*parts.panels, "pausepanel", {420, 340}, false);
    lang.continuetxt = &button(panel, control, "Continue", "continuetxt", "Continue", {0, 105});
    lang.resetTxt = &button(panel, control, "RestartGame", "resetTxt", "Restart", {0, 35});
    lang.gotomenutxt = &button(panel, control, "toMainMenu", "gotomenutxt", "Menu", {0, -35});
    lang.quittxt = &button(panel, control, "QuitGame", "quittxt", "Quit", {0, -105});

    GameObject& ad = element<engine::Panel>(*parts.panels, "admobpref", {0.5f, 0}, {0, 40}, {468, 60}).gameObject();
    ad.getComponent<engine::Panel>()->setColor({0.9f, 0.9f, 0.9f, 0.9f});
    ad.setActive(false);

    control.pausepanel = &panel;
    control.admobpref = &ad;
    control.displaywave = parts.displayWave;
    return control;
}

void buildGameOver(GamePlayParts& parts, game::pausebtn& control, game::GameplayLang& lang) {
    GameObject& panel = withTexts(kit::twoButtonDialog(*parts.panels, "GameoverPanel", "gameovertxt", "its over you lose.",
                                                       {control, "GameoverRestart", "resetGOverbtntxt", "Restart"},
                                                       {control, "toMainMenu", "govermentbtntxt", "Menu"}),
                                  lang.gameovertxt, lang.resetGOverbtntxt, lang.govermentbtntxt);
    control.GameoverPanel = &panel;
    parts.gameoverPanel = &panel;
    // Each hero shows it a while after its death.
    for (GameObject* hero : {parts.brumkel, parts.zaravuvaze})
        hero->getComponent<game::SinglePlayer>()->gameoverPanel = &panel;
}

void buildWin(GamePlayParts& parts, game::pausebtn& control, game::levelManager& manager, game::GameplayLang& lang) {
    parts.youWin = &withTexts(kit::twoButtonDialog(*parts.panels, "YouWin", "wintxt", "Welldone!",
                                                   {manager, "Nextlevelbtn", "nextleveltxt", "Next level"},
                                                   {control, "toMainMenu", "winmenutxt", "Menu"}),
                              lang.wintxt, lang.nextleveltxt, lang.winmenutxt);
}

// Over the level until the player closes it, under the hero choice and the level's panels.
void buildMission(GamePlayParts& parts, game::levelManager& manager, game::GameplayLang& lang) {
    GameObject& panel = dialog(*parts.notice, "missionPanel", kit::kDialogSize, false);
    lang.missiontxt = &label(panel, "missiontxt", "You have to survive and protect the box", {0, 70}, {620, 130});
    lang.closemissiontxt = &button(panel, manager, "okformission", "closemissiontxt", "Cancel", {0, -90});
    manager.missionPanel = &panel;
}

// --- the worlds ---

void buildWorlds(Scene& scene, GamePlayParts& parts, game::levelManager& manager) {
    // The level manager switches each backdrop as the chosen level asks; the scene holds them off.
    manager.BGSpringOneFloor = parts.BGSpringOneFloor;
    manager.BGGraveOnefloor = parts.BGGraveOnefloor;
    manager.BGWinterOnefloor = parts.BGWinterOnefloor;
    manager.BGSpringTwoFloors = parts.BGSpringTwoFloors;
    manager.BGGraveTwofloors = parts.BGGraveTwofloors;
    manager.BGWinterTwofloors = parts.BGWinterTwofloors;
    manager.AllTwofloorsBg = parts.AllTwofloorsBg;

    auto director = [&](const char* name, GameObject*& slot, engine::Handle<GameObject>& field) {
        slot = &scene.create(name);
        slot->setActive(false);
        field = slot;
    };
    director("WMSpringOneFloorObj", parts.WMSpringOneFloorObj, manager.WMSpringOneFloorObj);
    director("WMGraveOnefloorObj", parts.WMGraveOnefloorObj, manager.WMGraveOnefloorObj);
    director("WMWinterOnefloorObj", parts.WMWinterOnefloorObj, manager.WMWinterOnefloorObj);
}

}  // namespace

// --- advertising and coins ---

void buildAds(Scene& scene, GamePlayParts& parts) {
    auto& ads = scene.create("AdmobManager").addComponent<game::AdmobManager>();
    // Shown by the level end under the win panel.
    auto& offer = element<engine::Button>(*parts.panels, "admobObj", kCentre, {0, -230}, {120, 64});
    offer.bind(ads, "UserOptToWatchAd");
    label(offer.gameObject(), "admobObjLabel", "\u25B6", {0, 0}, {120, 64}, 34);
    offer.gameObject().setActive(false);
    parts.admobObj = &offer.gameObject();

    auto& coins = scene.create("AddCoin").addComponent<game::AddCoin>();
    coins.coinTxt = &label(*parts.hud, "coinTxt", "", {0, 0}, {160, 40});
    coins.coinTxt->setAnchor({0, 1});
    coins.coinTxt->setAnchoredPosition({110, -100});
    coins.addcoinmsgtxt = &label(*parts.hud, "addcoinmsgtxt", "", {0, 0}, {640, 40}, 24);
    coins.addcoinmsgtxt->setAnchor({0.5f, 0});
    coins.addcoinmsgtxt->setAnchoredPosition({0, 120});
    auto& effect = element<engine::Image>(*parts.hud, "coinsf", {0, 1}, {40, -100}, {40, 40});
    effect.setLook("coinsf");
    effect.gameObject().setActive(false);
    coins.coinsf = &effect.gameObject();
}

void buildMusic(Scene& scene, GamePlayParts& parts) {
    GameObject& theme = scene.create("ThemeSoundTrack");
    theme.addComponent<engine::Music>();
    GameObject& boss = scene.create("BossSoundTrack");
    boss.addComponent<engine::Music>();
    boss.setActive(false);
    parts.themeSoundTrack = &theme;
    parts.bossSoundTrack = &boss;
}

LevelKeeping buildBoxAndTexts(Scene& scene, GamePlayParts& parts) {
    defineLooks();
    game::box& treasure = buildBox(scene, parts);
    // Sets the texts made below and by earlier parts as the level's creation ends.
    auto& lang = scene.create("GameplayLang").addComponent<game::GameplayLang>();
    lang.choosecharTxt = parts.choiceTitle;
    lang.emtiaztxt = parts.pointsLabel;
    return {treasure, lang, nullptr};
}

void buildPauseAndGameOver(Scene& scene, GamePlayParts& parts, LevelKeeping& keeping) {
    buildBoxAlert(parts, keeping.treasure, keeping.lang);
    keeping.control = &buildPause(scene, parts, keeping.lang);
    buildGameOver(parts, *keeping.control, keeping.lang);
}

void buildLevelControl(Scene& scene, GamePlayParts& parts) {
    auto& manager = scene.create("levelManager").addComponent<game::levelManager>();
    manager.timeCounter = &label(*parts.hud, "timeCounter", "", {0, -150}, {200, 40});
    manager.timeCounter->setAnchor({0.5f, 1});

    buildWorlds(scene, parts, manager);
    buildMusic(scene, parts);
    manager.ThemeSoundTrack = parts.themeSoundTrack;
    manager.BossSoundTrack = parts.bossSoundTrack;
    LevelKeeping keeping = buildBoxAndTexts(scene, parts);
    buildMission(parts, manager, keeping.lang);
    buildPauseAndGameOver(scene, parts, keeping);
    buildWin(parts, *keeping.control, manager, keeping.lang);
    buildAds(scene, parts);
}

}  // namespace scenes::gameplay
