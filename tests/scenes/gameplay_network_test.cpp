// The level scene "GamePlay" of a network match: what it is made of, the lobby's controls by
// their handlers, the objects kept for the whole run, and the first player to join hosting.
#include "actors/hero/single_player.h"
#include "actors/netgun/gun.h"
#include "engine/animation/animator.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/layers.h"
#include "engine/ui/button.h"
#include "engine/ui/joystick.h"
#include "actors/level/box.h"
#include "actors/level/object_pooler.h"
#include "engine/core/engine.h"
#include "engine/runner/runner.h"
#include "network/button_choose_manager.h"
#include "network/game_manager.h"
#include "network/my_network_manager.h"
#include "network/player_manager.h"
#include "network/server.h"
#include "network/shooter_canvas_manager.h"
#include "tests/support/headless.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

namespace {

// A port nothing holds now, for this test's host alone (tests run side by side).
int freePort() {
    // The temporary socket ends with this statement, once its port number has been read, so the
    // test's host can take that port.
    std::string error;
    return engine::UdpSocket::open({}, error).localPort();
}

// Runs the level as a network match, with a fresh engine and a port of its own for each test.
// Client and host both live in this one process, so a test can join its own match and read both
// sides of the exchange from the trace.
class NetworkLevel : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        engine::RunConfig config;
        // This setting makes the scene a match; HeroLevel starts the same scene without it and
        // gets the level with the hero choice.
        config.settingStrings = {{"SelectedLevel", "SpringOnefloorFiveWavesMultiOnline"}};
        config.lan.port = freePort();
        run = support::startHeadless("GamePlay", {}, config);
        // One frame passes before the test body, so tests look at a level that is already running.
        frames(1);
    }
    void TearDown() override {
        if (run) run->finish();
        support::resetEngine();
    }
    void press(const std::string& handler) {
        // A script line begins with the frame it belongs to. At frame 1 this queues "2 press
        // NextAvatar", and the single frame run below carries it out, so the press has happened
        // when the helper returns.
        ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " press " + handler)) << run->error();
        frames(1);
    }
    // A run that stops early steps fewer frames than asked and fails here. The assertion leaves
    // only this helper, so the calling test goes on to its next line.
    void frames(long n) { ASSERT_EQ(run->step(n), n) << run->error(); }
    engine::Scene& scene() { return *engine::SceneManager::active(); }
    static bool traced(const std::string& ev, const std::string& text) {
        for (const auto& e : support::tracedEvents(ev))
            if (e.value("text", "") == text) return true;
        return false;
    }

    // Declared before the run, so it is destroyed after it and still captures while the run is
    // being torn down.
    testsupport::LogCapture log;
    std::unique_ptr<engine::HeadlessRun> run;
};

TEST_F(NetworkLevel, AMatchHasTheSessionTheHostAndTheLobbyButNoneOfTheSinglePlayerParts) {
    engine::GameObject* network = scene().find("NetworkManager");
    ASSERT_NE(network, nullptr);
    // Session and host sit on one object, so keeping that object across a scene load keeps both.
    EXPECT_EQ(&game::MyNetworkManager::instance->gameObject(), network);
    EXPECT_EQ(&game::Server::instance->gameObject(), network);
    EXPECT_TRUE(game::MyNetworkManager::instance->udpClient->client.isConnected());
    ASSERT_TRUE(game::GameManager::instance);
    ASSERT_TRUE(game::ShooterCanvasManager::instance);
    EXPECT_TRUE(game::MyNetworkManager::instance->camera2DFollow);
    EXPECT_EQ(game::MyNetworkManager::instance->txtPlayerNamePref.name, "PlayerNameTag");
    EXPECT_TRUE(game::MyNetworkManager::instance->showName);

    game::ShooterCanvasManager& canvas = *game::ShooterCanvasManager::instance;
    EXPECT_TRUE(canvas.HUDLobby->activeInHierarchy());
    // activeSelf reads the object's own switch, so a panel that is merely hidden by its parent
    // would fail here.
    EXPECT_FALSE(canvas.gameCanvas->activeSelf());
    EXPECT_FALSE(canvas.alertgameDialog->activeSelf());
    EXPECT_FALSE(canvas.loadingImg->activeSelf());
    EXPECT_EQ(canvas.spriteFacesPref.size(), 2u);
    // Non-fatal checks, so one unset field does not keep the rest from being looked at.
    for (auto* field : {&canvas.txtSearchServerStatus, &canvas.txtLog, &canvas.alertDialogText,
                        &canvas.txtLocalPlayerName, &canvas.txtNetworkPlayerName, &canvas.txtLocalPlayerHealth,
                        &canvas.txtNetworkPlayerHealth, &canvas.enemytxt})
        EXPECT_TRUE(*field);
    EXPECT_TRUE(canvas.inputLogin && canvas.localPlayerImg && canvas.networkPlayerImg && canvas.enemySlider);

    EXPECT_TRUE(scene().find("BGSpringOneFloor")) << "the chosen world behind the match";
    EXPECT_FALSE(scene().find("BGGraveOnefloor"));
    EXPECT_EQ(scene().findFirst<game::SinglePlayer>(), nullptr);
    // The match's own pool: the host's Thin and its death effect, none of the level's enemies.
    auto pools = scene().findAll<game::ObjectPooler>(true);
    ASSERT_EQ(pools.size(), 1u);
    std::vector<std::string> pooled;
    for (const auto& item : pools[0]->itemsToPool) pooled.push_back(item.objectToPool.name);
    // Comparing whole lists fixes the order and the count as well, so an extra pooled kind fails
    // too.
    EXPECT_EQ(pooled, (std::vector<std::string>{"NetworkThin", "EDeathFx"}));
    // The search takes in inactive objects: these parts must be absent from a match, not just
    // hidden.
    EXPECT_EQ(scene().findIncludingInactive("displayWave"), nullptr);
    EXPECT_EQ(scene().findIncludingInactive("pausepanel"), nullptr);
}

TEST_F(NetworkLevel, TheLobbysControlsAnswerToTheirHandlers) {
    game::ButtonChooseManager& chooser = *game::ButtonChooseManager::instance;
    // The chooser starts at avatar 0. Next moves to 1 and Prev back to 0, and each time only the
    // chosen preview can be found by its name.
    EXPECT_EQ(chooser.txtCharName->text(), "brumkel");
    press("NextAvatar");
    frames(1);  // the preview's animator takes the trigger
    EXPECT_EQ(chooser.txtCharName->text(), "pesadaiee");
    EXPECT_TRUE(scene().find("pesadaiee"));
    EXPECT_FALSE(scene().find("brumkel"));
    press("PrevAvatar");
    frames(1);
    EXPECT_EQ(chooser.currentAvatar, 0);
    EXPECT_TRUE(scene().find("brumkel"));

    // The dialog starts closed, so it is opened first; otherwise the check after the press would
    // pass without the button doing anything.
    game::ShooterCanvasManager::instance->ShowAlertDialog("YOU WIN!!!");
    press("CloseAlertDialog");
    EXPECT_FALSE(game::ShooterCanvasManager::instance->alertgameDialog->activeSelf());
}

TEST_F(NetworkLevel, TheFirstToJoinHostsAndItsOwnJoinGetsSpawnPointZero) {
    // Set after the level has started, so the false expected at the end has to come from joining
    // and not from the scene's set-up.
    game::box::BoxDestoryed = true;  // as a single-player level may leave it
    press("EmitJoinGame");
    ASSERT_TRUE(game::Server::instance->serverRunning);
    // The answer comes over a socket from the host's own thread, so the wait is bounded by ten
    // seconds of real time and not by a number of frames. A fatal assertion cannot be used in a
    // lambda that returns a string, so a timeout returns an empty id and the test checks that
    // outside.
    const std::string id = [&] {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (game::MyNetworkManager::instance->myId.empty()) {
            if (std::chrono::steady_clock::now() > deadline) return std::string();
            frames(1);
        }
        return game::MyNetworkManager::instance->myId;
    }();
    ASSERT_FALSE(id.empty()) << "the own host never answered";
    // A new ten seconds for this message, whatever the wait for the id used up. The loop stands in
    // the test body itself, so here a timeout can end the test directly.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!traced("udp-receive", "JOIN_SUCCESS:" + id + "::0:0")) {
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no JOIN_SUCCESS";
        frames(1);
    }
    frames(1);  // the host's thread reports what it did at the start of a frame
    EXPECT_TRUE(traced("udp-receive", "JOIN_GAME:" + id + "::0"));
    game::MyNetworkManager& session = *game::MyNetworkManager::instance;
    ASSERT_TRUE(session.myPlayer);
    EXPECT_EQ(session.myPlayer->name(), id);
    // Only x is compared, and exactly, so the hero must not have moved sideways in the frames
    // since it appeared.
    EXPECT_EQ(session.myPlayer->transform().position().x, session.spawnPoints[0]->transform().position().x);
    EXPECT_TRUE(game::ShooterCanvasManager::instance->gameCanvas->activeSelf());
    EXPECT_FALSE(session.enemy->activeSelf()) << "the other player's card waits for the other hero";
    EXPECT_FALSE(game::box::BoxDestoryed) << "a match has no box to have broken";
}

TEST_F(NetworkLevel, TheGameScreensTouchControlsAndTheHeroTemplatesServeTheNetworkHero) {
    game::MyNetworkManager& session = *game::MyNetworkManager::instance;
    // The game screen is still closed before anybody joins, so its controls are found only by a
    // search that includes inactive objects.
    engine::GameObject* controls = scene().findIncludingInactive("multiButtonManager");
    ASSERT_NE(controls, nullptr);
    EXPECT_EQ(controls->parent(), game::ShooterCanvasManager::instance->gameCanvas.get()) << "shown with the game screen";
    // Each button's object bears the name of its handler, so one string finds the object and
    // checks the binding.
    for (const char* handler : {"playersimpleAttackbtn", "playershootsbtn", "playerspinbtn", "playerdivebtn",
                                "playerusesbtn", "playerjumpbtn"}) {
        SCOPED_TRACE(handler);
        engine::GameObject* object = scene().findIncludingInactive(handler);
        ASSERT_NE(object, nullptr);
        auto* button = object->getComponent<engine::Button>();
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->boundTo(handler));
        // Being bound is not enough: a handler name that nothing answers would leave the button
        // dead.
        EXPECT_TRUE(button->unansweredHandlers().empty());
    }
    auto* stick = scene().findIncludingInactive("Joystick");
    ASSERT_TRUE(stick && stick->getComponent<engine::Joystick>());

    ASSERT_EQ(session.localPlayersPrefabs.size(), 2u);
    ASSERT_EQ(session.networkPlayerPrefabs.size(), 2u);
    ASSERT_EQ(session.spawnPoints.size(), 2u);
    // Two players joining must not appear on top of each other.
    EXPECT_NE(session.spawnPoints[0]->transform().position().x, session.spawnPoints[1]->transform().position().x);
    game::GameManager& games = *game::GameManager::instance;
    ASSERT_TRUE(games.minXPoint && games.maxXPoint);
    // The local hero and the copy of the other player's hero come from separate lists, and both
    // must carry the same parts.
    for (const auto* templates : {&session.localPlayersPrefabs, &session.networkPlayerPrefabs})
        for (const engine::Prefab& hero : *templates) {
            SCOPED_TRACE(hero.name);
            // No frame runs between making a copy and destroying it, so it still stands exactly at
            // spawn point zero when the limits are compared below.
            engine::GameObject* copy = scene().instantiate(hero.name, session.spawnPoints[0]->transform().position());
            ASSERT_NE(copy, nullptr);
            EXPECT_EQ(copy->tag(), "Player");
            EXPECT_EQ(copy->layer(), engine::Layers::named("Player"));
            auto* player = copy->getComponent<game::PlayerManager>();
            ASSERT_NE(player, nullptr);
            EXPECT_TRUE(player->foot);
            EXPECT_NE(copy->getComponent<engine::CircleCollider>(), nullptr);
            EXPECT_NE(copy->getComponentInChildren<game::Gun>(), nullptr);
            auto* anim = copy->getComponent<engine::Animator>();
            ASSERT_TRUE(anim && anim->controller());
            // A row with an empty guardState names no state and is skipped. For the others a
            // negative index means that this hero's controller lacks the state.
            for (const game::HeroAnimationRow& row : game::kHeroAnimations)
                if (!row.guardState.empty()) EXPECT_GE(anim->controller()->stateIndex(row.guardState), 0) << row.guardState;
            // The limits must enclose the spawn point: the left one lies between -30 and the
            // copy's x, the right one beyond it.
            EXPECT_GT(games.minXPoint->transform().position().x, -30.0f);
            EXPECT_LT(games.minXPoint->transform().position().x, copy->transform().position().x);
            EXPECT_GT(games.maxXPoint->transform().position().x, copy->transform().position().x);
            copy->destroy();
        }
    // A frame after the copies are destroyed, so the level must also step on without them.
    frames(1);
}

TEST_F(NetworkLevel, TheSessionTheHostAndTheScreensStayForTheWholeRun) {
    // Both addresses are taken before the load; comparing them afterwards proves that the same
    // objects survived, not new ones with the same names.
    engine::GameObject* network = scene().find("NetworkManager");
    engine::GameObject* canvas = &game::ShooterCanvasManager::instance->gameObject();
    ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " load GamePlay"));
    // The load falls in the first of these frames, and the other two let the new scene come into
    // play. scene() asks for the active scene at each call, so the checks below look at the new
    // one.
    frames(3);
    EXPECT_EQ(scene().find("NetworkManager"), network);
    EXPECT_EQ(&game::ShooterCanvasManager::instance->gameObject(), canvas);
    // find() gives back a single object and would not show a second manager, so they are counted
    // by name.
    int managers = 0;
    for (const auto& object : scene().objects()) managers += object->name() == "NetworkManager" ? 1 : 0;
    EXPECT_EQ(managers, 1) << "the new scene's copy removed itself";
}

}  // namespace
