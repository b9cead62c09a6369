// The network bullet in a match session: its hits reach the host's enemy and the proxies through
// the session manager's messages, the enemy table and the status bar.
#include "actors/netgun/bullet_controller.h"
#include "engine/physics/box_collider.h"
#include "network/local_thin.h"
#include "scenes/prefabs/network_gun.h"
#include "tests/network/session_arena.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Datagrams = std::vector<std::string>;

class BulletMatch : public nettest::SessionArena {
protected:
    void SetUp() override {
        nettest::SessionArena::SetUp();
        scenes::prefabs::registerNetworkBullet();
    }
    engine::Scene& scene() const { return *engine::SceneManager::active(); }

    // Gives `enemy` a body to hit, standing at x.
    void standAt(engine::GameObject& enemy, float x) {
        scene().beginBuild();
        enemy.addComponent<engine::BoxCollider>().setSize({0.8f, 2.0f});
        scene().endBuild();
        enemy.transform().setPosition({x, 0, 0});
    }
    // A bullet of this phone's player fired toward +x from x; runs until it is gone.
    void hitFrom(float x) {
        engine::GameObject* copy = scene().instantiate(scenes::prefabs::kNetworkBullet, {x, 0, 0}, 0.0f);
        ASSERT_NE(copy, nullptr);
        engine::GameObject& aim = scene().create("Aim");
        aim.transform().setPosition({x + 100, 0, 0});
        auto* bullet = copy->getComponent<game::BulletController>();
        bullet->isLocalBullet = true;
        bullet->shooterID = "idA";
        bullet->Shoot(&aim);
        engine::Handle<engine::GameObject> flying = copy;
        for (int frame = 0; frame < 120 && flying; ++frame) frames(1);
        EXPECT_FALSE(flying);
        aim.destroy();
    }
};

TEST_F(BulletMatch, HitsOnTheHostsEnemyReportTheDamageAndThenTheRemoval) {
    startMatch();  // the host's Thin has the host's hero to chase, so the canvas keeps its bar
    games().SpawnEnemies();
    ASSERT_EQ(games().enemyDatabase.size(), 1u);
    const std::string id = games().enemyDatabase.begin()->first;
    game::LocalThin& enemy = *games().liveEnemy(id);
    engine::Handle<engine::GameObject> enemyObject = &enemy.gameObject();
    enemy.currentEnergy = 20;
    standAt(enemy.gameObject(), 3);

    hitFrom(0);
    EXPECT_EQ(enemy.currentEnergy, 10);
    EXPECT_EQ(hostReceived(1), Datagrams{"ENEMY_DAMAGE:" + id + ":10"});
    EXPECT_TRUE(canvas().enemySlider->gameObject().activeSelf());
    EXPECT_EQ(canvas().enemySlider->value(), 10);
    EXPECT_EQ(canvas().enemytxt->text(), "Thin");

    hitFrom(0);
    EXPECT_EQ(hostReceived(1), Datagrams{"DELETE_NETWORK_ENEMY:" + id});
    EXPECT_TRUE(games().enemyDatabase.empty());
    EXPECT_FALSE(enemyObject);
}

TEST_F(BulletMatch, HitsOnAProxyAskTheHostToDamageItsEnemy) {
    findHost();
    hostSends("SPAWN_NETWORK_ENEMY:e1:Thin:0");
    game::NetThin* proxy = games().liveProxy("e1");
    ASSERT_NE(proxy, nullptr);
    standAt(proxy->gameObject(), 3);

    hitFrom(0);
    EXPECT_EQ(proxy->currentEnergy, 90);
    EXPECT_EQ(hostReceived(1), Datagrams{"NETWORK_ENEMY_DAMAGE:e1"});
    EXPECT_EQ(canvas().enemySlider->value(), 90);
    EXPECT_EQ(canvas().enemytxt->text(), "Thin");
    EXPECT_NE(games().liveProxy("e1"), nullptr);  // the host's report removes it, not the hit
}

}  // namespace
