#pragma once
// A shooting range for the network gun: a player stand-in ("Shooter", with a test owner) carrying
// the real gun child, a test bullet that keeps the real bullet's script beside a recording match,
// and helpers to put up targets that stand in for the match's enemies. Headless, one physics step
// per frame.

#include "actors/netgun/gun.h"
#include "actors/netgun/gun_owner.h"
#include "actors/netgun/network_match.h"
#include "engine/core/engine.h"
#include "engine/runner/runner.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace guntest {

constexpr float kFrame = 0.02f;
inline constexpr const char* kTestBullet = "TestBullet";
inline constexpr const char* kTestHit = "TestHit";

class TestOwner : public engine::Component, public game::GunOwner {
public:
    bool local = true;
    std::string id = "p1";
    bool gunOwnerIsLocal() const override { return local; }
    std::string gunOwnerId() const override { return id; }
};

// Stand-ins for the match's two kinds of enemy.
struct TestHostEnemy : engine::Component {
    std::string id, name;
    int currentEnergy = 100;
};
struct TestProxy : engine::Component {
    std::string id;
    int currentEnergy = 100;
};

// What the bullets asked of the match, as lines ("ENEMY_DAMAGE e1:90", "status Thin 90", ...).
struct MatchRecord {
    bool hosting = false;
    std::vector<std::string> calls;
};

class RecordingMatch : public engine::Component, public game::NetworkMatch {
public:
    static inline MatchRecord record;

    bool hosting() const override { return record.hosting; }
    std::optional<game::MatchEnemy> hostEnemy(engine::GameObject& object) override;
    std::optional<game::MatchEnemy> enemyProxy(engine::GameObject& object) override;
    void EmitDeletNetworkEnemy(const std::string& id) override { record.calls.push_back("DELETE_NETWORK_ENEMY " + id); }
    void EmitEnemyDamage(const std::string& id, int energy) override {
        record.calls.push_back("ENEMY_DAMAGE " + id + ":" + std::to_string(energy));
    }
    void EmitPlayerNetworkEnemyDamage(const std::string& id) override {
        record.calls.push_back("NETWORK_ENEMY_DAMAGE " + id);
    }
    void forgetEnemy(const std::string& id) override { record.calls.push_back("forget " + id); }
    void ShowEnemyStatus(const std::string& name, int value) override {
        record.calls.push_back("status " + name + " " + std::to_string(value));
    }
};

class GunRange : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    engine::Scene& scene() const;
    void frames(int count);

    // A target trigger centred at x on the line of fire.
    engine::GameObject& target(const std::string& name, const std::string& tag, float x);
    // The live bullets (tagged kTestBullet) and hit effects.
    std::vector<engine::GameObject*> bullets() const;
    int hits() const;
    // Asks for a shot once the gun's wait has passed and runs the frame that serves it.
    void shootOnce();
    std::vector<nlohmann::json> soundsSinceMark() const;
    void markTrace();

    engine::GameObject* shooter = nullptr;
    TestOwner* owner = nullptr;
    game::Gun* gun = nullptr;

private:
    std::unique_ptr<engine::HeadlessRun> run_;
    size_t traceMark_ = 0;
};

}  // namespace guntest
