#pragma once
// What the network bullet uses of the match it flies in: whether this phone hosts, the two kinds
// of enemy it can hurt, the messages to the other phone, the enemy table and the status bar. The
// network side implements it as a component on the bullet's own object (the bullet template puts
// it there), so the actors never include the network's headers.

#include <optional>
#include <string>

namespace engine {
class GameObject;
}

namespace game {

// One enemy as the bullet sees it during one contact; `currentEnergy` is the enemy's own field.
struct MatchEnemy {
    std::string id;
    std::string name;  // as its status bar shows it
    int* currentEnergy = nullptr;
};

class NetworkMatch {
public:
    virtual ~NetworkMatch() = default;

    // This phone runs the match's server.
    virtual bool hosting() const = 0;
    // An enemy that this phone simulates, when `object` carries one.
    virtual std::optional<MatchEnemy> hostEnemy(engine::GameObject& object) = 0;
    // This phone's proxy of the other phone's enemy, when `object` carries one.
    virtual std::optional<MatchEnemy> enemyProxy(engine::GameObject& object) = 0;

    virtual void EmitDeletNetworkEnemy(const std::string& enemyId) = 0;
    virtual void EmitEnemyDamage(const std::string& enemyId, int currentEnergy) = 0;
    virtual void EmitPlayerNetworkEnemyDamage(const std::string& enemyId) = 0;
    // Takes the enemy out of the match's table of enemies simulated here.
    virtual void forgetEnemy(const std::string& enemyId) = 0;
    virtual void ShowEnemyStatus(const std::string& name, int value) = 0;
};

}  // namespace game
