#pragma once
// The network bullet's view of the match on this phone: the host's enemy (`LocalThin`), the
// proxies (`NetThin`), the session manager's messages, the enemy table and the status bar, each
// reached through its class-wide instance. The bullet template carries it beside the bullet.
// A piece the scene lacks (no session, no host, no screens) skips what needs it.

#include "actors/netgun/network_match.h"
#include "engine/core/engine.h"

namespace game {

class NetworkBulletMatch : public engine::Component, public NetworkMatch {
public:
    bool hosting() const override;
    std::optional<MatchEnemy> hostEnemy(engine::GameObject& object) override;
    std::optional<MatchEnemy> enemyProxy(engine::GameObject& object) override;
    void EmitDeletNetworkEnemy(const std::string& enemyId) override;
    void EmitEnemyDamage(const std::string& enemyId, int currentEnergy) override;
    void EmitPlayerNetworkEnemyDamage(const std::string& enemyId) override;
    void forgetEnemy(const std::string& enemyId) override;
    void ShowEnemyStatus(const std::string& name, int value) override;
};

}  // namespace game
