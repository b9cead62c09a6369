// The level scene of a match between two phones on one network ("SelectedLevel" of the
// network mode): the chosen world's backdrop, the objects kept for the whole run ("NetworkManager" with the UDP client, the
// session manager and the host; "GameManager"), the follow camera, and the match's screens on
// the level's canvas: the lobby (name, hero choice, join), the game screen (both players' faces,
// names and health, the enemy status bar, the touch controls), the alert dialog and the loading
// image; the heroes' templates, their spawn points and the limits of their walk.
#include "actors/hero/camera_lerp_follow.h"
#include "actors/hero/multi_button_manager.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/joystick.h"
#include "engine/ui/panel.h"
#include "engine/ui/slider.h"
#include "frontend/player_name.h"
#include "network/avatars.h"
#include "network/button_choose_manager.h"
#include "network/game_manager.h"
#include "network/my_network_manager.h"
#include "network/server.h"
#include "network/shooter_canvas_manager.h"
#include "network/udp_client_component.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "scenes/gameplay/network_enemies.h"
#include "scenes/kit/scene_kit.h"
#include "scenes/prefabs/hero.h"
#include "scenes/prefabs/hero_looks.h"
#include "scenes/prefabs/name_tag.h"
#include "scenes/prefabs/network_heroes.h"
#include "services/level_catalogue.h"

#include <memory>

namespace scenes::gameplay {
namespace {

using engine::GameObject;
using engine::Vec2;
using kit::element;
using kit::label;

constexpr Vec2 kFaceSize{96, 96};
// Where the heroes appear: spawn point 0 for the first to join, 1 for the second.
constexpr float kSpawnX[] = {-6.0f, -2.0f};
constexpr float kSpawnHeight = 0.8f;  // above the ground, so a hero lands on it
// The heroes stop this far inside the end walls.
constexpr float kLimitInsideWalls = 1.0f;

// The heroes' portraits by avatar index.
const prefabs::HeroLooks& looksOf(int avatar) {
    return avatar == 0 ? prefabs::brumkelLooks() : prefabs::zaravUvazeLooks();
}

// The lobby's preview: each avatar's portrait, switched by the triggers of the avatars table.
std::shared_ptr<engine::AnimatorController> previewController() {
    auto controller = std::make_shared<engine::AnimatorController>();
    for (int shown = 0; shown < game::kAvatarCount; ++shown) {
        engine::AnimationClip clip(0.1f, false);
        for (int avatar = 0; avatar < game::kAvatarCount; ++avatar)
            clip.addAction(0, std::string(game::kAvatars[avatar].name), engine::activeKey(avatar == shown));
        controller->addState(std::string(game::kAvatars[shown].name), clip);
    }
    for (int from = 0; from < game::kAvatarCount; ++from)
        for (int to = 0; to < game::kAvatarCount; ++to)
            if (from != to)
                controller->addTransition(std::string(game::kAvatars[from].name), std::string(game::kAvatars[to].name))
                    .ifTrigger(game::kAvatars[to].previewTrigger);
    return controller;
}

void buildLobby(GameObject& layer, game::ShooterCanvasManager& canvas, game::MyNetworkManager& session) {
    auto& lobby = element<engine::Panel>(layer, "HUDLobby", kit::kCentre, {0, 0}, {760, 560});
    lobby.setColor({0.08f, 0.1f, 0.16f, 0.92f});
    GameObject& panel = lobby.gameObject();
    canvas.HUDLobby = &panel;
    label(panel, "LobbyTitle", "Play on the local network", {0, 240}, {700, 50}, 32);

    auto& name = element<engine::InputField>(panel, "inputLogin", kit::kCentre, {0, 160}, {440, 56});
    name.setPlaceholder("Your name");
    canvas.inputLogin = &name;

    auto& chooser = panel.addComponent<game::ButtonChooseManager>();
    auto& preview = element<engine::UiElement>(panel, "charAnim", kit::kCentre, {0, 20}, {160, 160});
    for (int avatar = 0; avatar < game::kAvatarCount; ++avatar) {
        auto& portrait = element<engine::Image>(preview.gameObject(), std::string(game::kAvatars[avatar].name),
                                                kit::kCentre, {0, 0}, {150, 150});
        portrait.setLook(looksOf(avatar).look("portrait"));
        portrait.setPreserveAspect(true);
        portrait.gameObject().setActive(avatar == 0);
    }
    auto& animator = preview.gameObject().addComponent<engine::Animator>();
    animator.setController(previewController());
    chooser.charAnim = &animator;
    chooser.txtCharName = &label(panel, "txtCharName", "", {0, -85}, {300, 40});
    // A button's label is the child of the button's object.
    auto arrow = [&](const char* handler, const char* labelName, const char* text, float x) {
        return kit::button(panel, chooser, handler, labelName, text, {x, 20}, {64, 64}).gameObject().parent();
    };
    chooser.prevButton = arrow("PrevAvatar", "PrevLabel", "<", -180);
    chooser.nextButton = arrow("NextAvatar", "NextLabel", ">", 180);

    kit::button(panel, session, "EmitJoinGame", "JoinLabel", "Join", {0, -160});
    canvas.txtSearchServerStatus = &label(panel, "txtSearchServerStatus", "", {0, -225}, {700, 36}, 22);
    canvas.txtLog = &label(panel, "txtLog", "", {0, -258}, {700, 30}, 18);
}

// One player's face, name and health in a top corner; `side` is -1 for the left, 1 for the right.
struct PlayerCard {
    engine::Image* face;
    engine::Text* name;
    engine::Text* health;
};
PlayerCard playerCard(GameObject& screen, const char* faceName, const char* nameName, const char* healthName,
                      float side) {
    Vec2 corner{side < 0 ? 0.0f : 1.0f, 1.0f};
    auto& face = kit::pinned<engine::Image>(screen, faceName, corner, {side * -24, -24}, kFaceSize);
    face.setPreserveAspect(true);
    auto& name = kit::pinned<engine::Text>(screen, nameName, corner, {side * -130, -28}, {320, 40});
    name.setFontSize(26);
    name.setAlignment(side < 0 ? engine::HAlign::Left : engine::HAlign::Right);
    auto& health = kit::pinned<engine::Text>(screen, healthName, corner, {side * -130, -74}, {320, 36});
    health.setFontSize(24);
    health.setAlignment(side < 0 ? engine::HAlign::Left : engine::HAlign::Right);
    return {&face, &name, &health};
}

// The joystick walks the local hero; each button only raises its latch, which the hero polls.
void buildTouchControls(GameObject& screen) {
    GameObject& set = kit::layer(screen, "multiButtonManager");
    auto& buttons = set.addComponent<game::multiButtonManager>();
    auto& stick = element<engine::Joystick>(set, "Joystick", {0, 0}, {170, 170}, {240, 240});
    stick.setAxes("Horizontal", "");
    constexpr engine::Color kButtonColor{0.3f, 0.45f, 0.75f, 0.75f};
    struct TouchButton {
        const char* handler;
        const char* caption;
        Vec2 at;
    };
    const TouchButton touchButtons[] = {
        {"playerjumpbtn", "Jump", {-90, 90}},   {"playersimpleAttackbtn", "Sword", {-226, 90}},
        {"playershootsbtn", "Shoot", {-362, 90}}, {"playerusesbtn", "Use", {-90, 226}},
        {"playerdivebtn", "Dive", {-226, 226}},   {"playerspinbtn", "Spin", {-362, 226}},
    };
    for (const TouchButton& b : touchButtons) kit::touchButton(set, buttons, b.handler, b.caption, b.at, kButtonColor);
}

void buildGameScreen(GameObject& layer, game::ShooterCanvasManager& canvas, game::MyNetworkManager& session) {
    GameObject& screen = kit::layer(layer, "gameCanvas");
    canvas.gameCanvas = &screen;
    PlayerCard local = playerCard(screen, "localPlayerImg", "txtLocalPlayerName", "txtLocalPlayerHealth", -1);
    // The other player's card shows once the other hero is in the match.
    GameObject& remoteCard = kit::layer(screen, "enemy");
    remoteCard.setActive(false);
    session.enemy = &remoteCard;
    PlayerCard remote = playerCard(remoteCard, "networkPlayerImg", "txtNetworkPlayerName", "txtNetworkPlayerHealth", 1);
    canvas.localPlayerImg = local.face;
    canvas.txtLocalPlayerName = local.name;
    canvas.txtLocalPlayerHealth = local.health;
    canvas.networkPlayerImg = remote.face;
    canvas.txtNetworkPlayerName = remote.name;
    canvas.txtNetworkPlayerHealth = remote.health;

    auto& slider = kit::pinned<engine::Slider>(screen, "enemySlider", {0.5f, 1}, {0, -40}, {320, 22});
    slider.setRange(0, 100);
    slider.setWholeNumbers(true);
    slider.setInteractable(false);
    canvas.enemySlider = &slider;
    canvas.enemytxt = &label(slider.gameObject(), "enemytxt", "", {0, -30}, {320, 32}, 22);
    slider.gameObject().setActive(false);

    auto& message = kit::pinned<engine::Text>(screen, "messageText", {0.5f, 1}, {0, -130}, {900, 44});
    message.setFontSize(30);
    message.setAlignment(engine::HAlign::Center);
    message.gameObject().setActive(false);
    canvas.messageText = &message;

    // The faces each avatar shows, copied into the two face images when a player joins.
    GameObject& faces = kit::layer(screen, "spriteFacesPref");
    faces.setActive(false);
    for (int avatar = 0; avatar < game::kAvatarCount; ++avatar) {
        auto& face = element<engine::Image>(faces, "Face" + std::to_string(avatar), kit::kCentre, {0, 0}, kFaceSize);
        face.setLook(looksOf(avatar).look("portrait"));
        canvas.spriteFacesPref.push_back(&face);
    }

    buildTouchControls(screen);
}

// The heroes per avatar, where they appear and how far they may walk.
void buildHeroPlaces(engine::Scene& scene, game::MyNetworkManager& session, game::GameManager& games) {
    for (const char* hero : prefabs::kNetworkHeroes) {
        session.localPlayersPrefabs.push_back(engine::Prefab{hero});
        session.networkPlayerPrefabs.push_back(engine::Prefab{hero});
    }
    for (size_t point = 0; point < std::size(kSpawnX); ++point) {
        GameObject& spawn = scene.create("spawnPoints" + std::to_string(point));
        spawn.transform().setPosition({kSpawnX[point], kGroundTop + prefabs::kHeroBodySize.y / 2 + kSpawnHeight, 0});
        session.spawnPoints.push_back(&spawn);
    }
    GameObject& minX = scene.create("minXPoint");
    minX.transform().setPosition({kLeftWall + kLimitInsideWalls, kGroundTop, 0});
    games.minXPoint = &minX;
    GameObject& maxX = scene.create("maxXPoint");
    maxX.transform().setPosition({kRightWall - kLimitInsideWalls, kGroundTop, 0});
    games.maxXPoint = &maxX;
}

void buildDialogs(GameObject& layer, game::ShooterCanvasManager& canvas) {
    GameObject& alert = kit::dialog(layer, "alertgameDialog", {680, 280}, false);
    // Over the lobby, which is a panel too: lighter, and framed.
    alert.getComponent<engine::Panel>()->setColor({0.17f, 0.2f, 0.3f, 0.98f});
    alert.getComponent<engine::Panel>()->setOutline({0.95f, 0.8f, 0.35f, 1}, 3);
    canvas.alertgameDialog = &alert;
    canvas.alertDialogText = &label(alert, "alertDialogText", "", {0, 50}, {600, 110}, 28);
    kit::button(alert, canvas, "CloseAlertDialog", "CloseLabel", "OK", {0, -70});

    GameObject& loading = kit::dialog(layer, "loadingImg", {420, 120}, false);
    canvas.loadingImg = &loading;
    label(loading, "LoadingLabel", "Looking for a network ...", {0, 0}, {400, 60}, 26);
}

}  // namespace

void buildNetworkMatch(engine::Scene& scene, GamePlayParts& parts, const game::levels::Level& level) {
    // The chosen level's world behind the match (the network levels have one floor).
    using game::levels::World;
    GameObject* backdrop = level.world == World::Spring  ? parts.BGSpringOneFloor
                           : level.world == World::Grave ? parts.BGGraveOnefloor
                                                         : parts.BGWinterOnefloor;
    if (backdrop) backdrop->setActive(true);

    GameObject& network = scene.create("NetworkManager");
    network.addComponent<game::UdpClientComponent>();
    auto& session = network.addComponent<game::MyNetworkManager>();
    network.addComponent<game::Server>();
    session.txtPlayerNamePref = engine::Prefab{prefabs::kPlayerNameTag};
    session.showName = [](GameObject& label, const std::string& name) {
        if (auto* tag = label.getComponent<game::PlayerName>()) tag->setName(name);
    };
    auto& games = scene.create("GameManager").addComponent<game::GameManager>();
    buildHeroPlaces(scene, session, games);
    buildNetworkEnemies(scene, games);

    GameObject& camera = scene.create("Main Camera");
    camera.transform().setPosition(kCameraStart);
    camera.addComponent<engine::Camera>().setBackground({0.05f, 0.05f, 0.1f, 1});
    session.camera2DFollow = &camera.addComponent<game::CameraLerpFollow>();

    auto& canvas = parts.canvas->addComponent<game::ShooterCanvasManager>();
    buildGameScreen(*parts.hud, canvas, session);
    buildLobby(*parts.choice, canvas, session);
    buildDialogs(*parts.panels, canvas);
}

}  // namespace scenes::gameplay
