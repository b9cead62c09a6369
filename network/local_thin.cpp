#include "network/local_thin.h"

#include "network/game_manager.h"

#include <nlohmann/json.hpp>

namespace game {

// Back in the pool or destroyed (a destroy deactivates first): no joiner hears of it again.
void LocalThin::onDisable() {
    if (GameManager::instance) GameManager::instance->forgetEnemy(*this);
}

void LocalThin::describe(nlohmann::json& probe) const {
    probe["id"] = id;
    probe["name"] = name;
    probe["currentEnergy"] = currentEnergy;
}

}  // namespace game
