/*
 * Keeps two tables of handles by enemy id, one for the enemies run here and one for the proxies of
 * the host's. The spawn methods fill them, and the reset methods empty them and destroy the
 * objects. A handle can outlive its object, so readers test it, and the live lookups give nullptr
 * for an unknown id and a dead handle alike.
 */
#include "network/game_manager.h"

#include "actors/level/object_pooler.h"
#include "network/kept_instance.h"
#include "network/wire_format.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace game {

void GameManager::onStart() { keepFirstInstance(instance, *this); }

void GameManager::SpawnEnemies() {
    ObjectPooler* pool = ObjectPooler::SharedInstance();
    engine::GameObject* thin = pool ? pool->GetPooledObject("Thin") : nullptr;
    if (!thin) return;
    if (auto* enemy = thin->getComponent<LocalThin>()) {
        enemy->id = generateID();
        enemy->avatar = 0;
        enemyDatabase[enemy->id] = enemy;
    }
    // The canvas watches the enemies this phone runs; a Thin back from the pool is listed once.
    std::erase_if(enemyes, [](const engine::Handle<engine::GameObject>& e) { return !e; });
    if (std::ranges::find(enemyes, engine::Handle<engine::GameObject>(thin)) == enemyes.end())
        enemyes.emplace_back(thin);
    // Switched on last, so that code run on activation already finds the id, the table entry and
    // the list entry.
    thin->setActive(true);
}

bool GameManager::hasProxyTemplate(int avatar) const {
    // The bounds are tested first, as they keep a bad avatar from indexing the list.
    return avatar >= 0 && avatar < static_cast<int>(networkEnemiesPref.size()) &&
           engine::Templates::has(networkEnemiesPref[static_cast<size_t>(avatar)].name);
}

bool GameManager::SpawnNetworkEnemies(const std::string& id, const std::string& name, int avatar) {
    // Comes before the test for a known id, so an avatar without a template gives false even when
    // the proxy exists.
    if (!hasProxyTemplate(avatar)) return false;
    // An entry whose proxy is gone does not count as known: a new copy is made and replaces it
    // below.
    if (liveProxy(id)) return true;
    engine::GameObject* copy = scene().instantiate(networkEnemiesPref[static_cast<size_t>(avatar)].name);
    NetThin* proxy = copy ? copy->getComponent<NetThin>() : nullptr;
    if (!proxy) {
        // No table would know a copy without a NetThin, so nothing could remove it later.
        if (copy) copy->destroy();
        return false;
    }
    proxy->id = id;
    proxy->avatar = avatar;
    copy->setName(name);
    networkEnemyDatabase[id] = proxy;
    return true;
}

void GameManager::ResetEnemies() {
    // The member table is emptied before the first destroy, so a forgetEnemy call made during
    // destruction cannot disturb this loop.
    auto enemies = std::exchange(enemyDatabase, {});
    for (auto& [id, enemy] : enemies)
        if (enemy) enemy->gameObject().destroy();
}

void GameManager::ResetNetworkEnemies() {
    auto proxies = std::exchange(networkEnemyDatabase, {});
    for (auto& [id, proxy] : proxies)
        if (proxy) proxy->gameObject().destroy();
}

void GameManager::UpdateEnemyAnimator(const std::string& id, const std::string& animation) {
    if (NetThin* proxy = liveProxy(id)) proxy->UpdateAnimator(animation);
}

std::string GameManager::generateID() const { return generatePlayerId(); }

std::vector<HostEnemy> GameManager::ownEnemies() const {
    std::vector<HostEnemy> enemies;
    for (const auto& [id, enemy] : enemyDatabase)
        if (enemy) enemies.push_back({id, enemy->name, enemy->avatar});
    return enemies;
}

LocalThin* GameManager::liveEnemy(const std::string& id) const {
    auto it = enemyDatabase.find(id);
    return it == enemyDatabase.end() ? nullptr : it->second.get();
}

NetThin* GameManager::liveProxy(const std::string& id) const {
    auto it = networkEnemyDatabase.find(id);
    return it == networkEnemyDatabase.end() ? nullptr : it->second.get();
}

void GameManager::forgetEnemy(const LocalThin& enemy) {
    auto it = enemyDatabase.find(enemy.id);
    // The entry must still hold this very enemy; one that now belongs to another stays.
    if (it != enemyDatabase.end() && it->second.get() == &enemy) enemyDatabase.erase(it);
}

void GameManager::describe(nlohmann::json& probe) const {
    auto& enemies = probe["enemyDatabase"] = nlohmann::json::array();
    for (const auto& [id, enemy] : enemyDatabase)
        if (enemy) enemies.push_back(id);
    auto& proxies = probe["networkEnemyDatabase"] = nlohmann::json::array();
    for (const auto& [id, proxy] : networkEnemyDatabase)
        if (proxy) proxies.push_back({{"id", id}, {"name", proxy->gameObject().name()}});
}

}  // namespace game
