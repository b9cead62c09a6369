/*
 * Answers questions about the match from the components of the object it is given, and forwards
 * messages to the class-wide instances. Each instance is tested at the call, so a message without
 * a receiver is dropped silently.
 */
#include "network/bullet_match.h"

#include "network/game_manager.h"
#include "network/local_thin.h"
#include "network/my_network_manager.h"
#include "network/net_thin.h"
#include "network/server.h"
#include "network/shooter_canvas_manager.h"

namespace game {

bool NetworkBulletMatch::hosting() const { return Server::instance && Server::instance->serverRunning; }

std::optional<MatchEnemy> NetworkBulletMatch::hostEnemy(engine::GameObject& object) {
    auto* enemy = object.getComponent<LocalThin>();
    if (!enemy) return std::nullopt;
    // A pointer to the component's own energy goes out, not a copy, so it must not be used once
    // the enemy is destroyed.
    return MatchEnemy{enemy->id, enemy->name, &enemy->currentEnergy};
}

std::optional<MatchEnemy> NetworkBulletMatch::enemyProxy(engine::GameObject& object) {
    auto* proxy = object.getComponent<NetThin>();
    if (!proxy) return std::nullopt;
    // NetThin's name is taken from its object, where GameManager::SpawnNetworkEnemies puts it.
    return MatchEnemy{proxy->id, object.name(), &proxy->currentEnergy};
}

void NetworkBulletMatch::EmitDeletNetworkEnemy(const std::string& enemyId) {
    if (MyNetworkManager::instance) MyNetworkManager::instance->EmitDeletNetworkEnemy(enemyId);
}

void NetworkBulletMatch::EmitEnemyDamage(const std::string& enemyId, int currentEnergy) {
    if (MyNetworkManager::instance) MyNetworkManager::instance->EmitEnemyDamage(enemyId, currentEnergy);
}

void NetworkBulletMatch::EmitPlayerNetworkEnemyDamage(const std::string& enemyId) {
    if (MyNetworkManager::instance) MyNetworkManager::instance->EmitPlayerNetworkEnemyDamage(enemyId);
}

// Erases by id alone, whereas GameManager::forgetEnemy also checks which enemy the entry holds.
void NetworkBulletMatch::forgetEnemy(const std::string& enemyId) {
    if (GameManager::instance) GameManager::instance->enemyDatabase.erase(enemyId);
}

void NetworkBulletMatch::ShowEnemyStatus(const std::string& name, int value) {
    if (ShooterCanvasManager::instance) ShooterCanvasManager::instance->ShowEnemyStatus(name, value);
}

}  // namespace game
