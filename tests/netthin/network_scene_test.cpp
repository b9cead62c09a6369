// The Thin of the real match scene: the host's template in the match's pool, its proxy template
// for the other phone, both with the animator names the animation step compares, the match's
// message line, and a Thin that stands on the level's ground where it appears.
#include "actors/level/object_pooler.h"
#include "engine/animation/animator.h"
#include "engine/physics/layers.h"
#include "engine/platform/udp_socket.h"
#include "engine/runner/runner.h"
#include "network/game_manager.h"
#include "network/local_thin.h"
#include "network/net_thin.h"
#include "network/shooter_canvas_manager.h"
#include "scenes/prefabs/network_thin.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace {

// The number comes from a socket opened with a default endpoint. That socket is a temporary which
// ends with the return statement, so the caller holds a number and not an open socket.
int freePort() {
    std::string error;
    return engine::UdpSocket::open({}, error).localPort();
}

class NetworkMatchThin : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        engine::RunConfig config;
        // The level has to be in the settings before startHeadless is called, because the GamePlay
        // scene is started inside that call.
        config.settingStrings = {{"SelectedLevel", "GraveOnefloorFiveWavesMultiOnline"}};
        config.lan.port = freePort();
        run = support::startHeadless("GamePlay", {}, config);
        ASSERT_TRUE(run->started());
        run->step(1);
    }
    // googletest calls this even after a fatal failure in SetUp, so run may still be null. The run
    // is finished before the engine state it uses is reset, and the second reset keeps the next
    // test from seeing this match.
    void TearDown() override {
        if (run) run->finish();
        support::resetEngine();
    }
    // Returns void because ASSERT_NE leaves by a plain return. That ends this helper alone, so the
    // calling test carries on after a missing animator.
    static void expectThinAnimator(const engine::GameObject& object) {
        const auto* animator = object.getComponent<engine::Animator>();
        ASSERT_NE(animator, nullptr);
        const auto& controller = *animator->controller();
        for (const char* state : {"RunThinIdle", "RunThinRun", "RunthinAttacks"})
            EXPECT_GE(controller.stateIndex(state), 0) << state;
        for (const char* parameter : {"ThinRun", "Thingrabbed", "thinAttacks", "ThinHurt", "ThinThrowing", "smoke"})
            EXPECT_GE(controller.parameterIndex(parameter), 0) << parameter;
        // Holds only while the Thin has not started to run, so call this before anything gives it
        // a reason to.
        EXPECT_EQ(animator->currentStateName(), "RunThinIdle");
    }
    engine::Scene& scene() { return *engine::SceneManager::active(); }

    std::unique_ptr<engine::HeadlessRun> run;
};

TEST_F(NetworkMatchThin, TheMatchPoolsTheHostsThinAndItsEffectAndKnowsTheProxy) {
    game::GameManager& games = *game::GameManager::instance;
    // Starting the scene puts no enemy in the match; the test below gets its Thin by calling
    // SpawnEnemies.
    EXPECT_TRUE(games.enemyes.empty());
    ASSERT_EQ(games.networkEnemiesPref.size(), 1u);
    ASSERT_TRUE(game::ShooterCanvasManager::instance->messageText);
    EXPECT_FALSE(game::ShooterCanvasManager::instance->messageText->gameObject().activeSelf());

    game::ObjectPooler& pool = *game::ObjectPooler::SharedInstance();
    engine::GameObject* thinObject = pool.GetPooledObject("Thin");
    ASSERT_NE(thinObject, nullptr);
    auto* thin = thinObject->getComponent<game::LocalThin>();
    ASSERT_NE(thin, nullptr);
    EXPECT_EQ(thin->name, "Thin");
    EXPECT_EQ(thin->currentEnergy, 100);
    EXPECT_EQ(thinObject->layer(), engine::Layers::named("Enemy"));
    expectThinAnimator(*thinObject);
    EXPECT_NE(pool.GetPooledObject(scenes::prefabs::kNetworkThinDeathFx), nullptr);

    engine::GameObject* proxyObject = scene().instantiate(games.networkEnemiesPref[0].name);
    ASSERT_NE(proxyObject, nullptr);
    EXPECT_EQ(proxyObject->tag(), "NetworkEnemy");
    EXPECT_NE(proxyObject->getComponent<game::NetThin>(), nullptr);
    EXPECT_EQ(proxyObject->transform().position(), thinObject->transform().position()) << "where the host's appears";
    // The fresh copy needs a frame before its animator state is read; the pooled Thin had one in
    // SetUp.
    run->step(1);
    expectThinAnimator(*proxyObject);
}

TEST_F(NetworkMatchThin, TheHostsThinStandsOnTheGroundWhereItAppears) {
    game::GameManager::instance->SpawnEnemies();
    ASSERT_EQ(game::GameManager::instance->enemyes.size(), 1u);
    engine::GameObject& thin = *game::GameManager::instance->enemyes[0];
    // Ninety frames let a badly placed template show itself: one above the ground would fall and
    // one sunk into it would be pushed out, moving y beyond the 0.05 allowed below.
    run->step(90);
    EXPECT_TRUE(thin.activeSelf());
    EXPECT_NEAR(thin.transform().position().y, scenes::prefabs::kNetworkThinAt.y, 0.05f);
    EXPECT_EQ(thin.transform().position().x, scenes::prefabs::kNetworkThinAt.x) << "no hero here to chase";
}

}  // namespace
