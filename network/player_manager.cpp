#include "network/player_manager.h"

#include "network/rotation.h"

#include <nlohmann/json.hpp>

namespace game {

void PlayerManager::UpdatePosition(engine::Vec3 position) { transform().setPosition(position); }

void PlayerManager::UpdateRotation(const Quaternion& rotation) {
    if (!isLocalPlayer) applyRotation(transform(), rotation);
}

void PlayerManager::UpdateAnimator(const std::string& /*name*/) {}

void PlayerManager::UpdateJump() {}

void PlayerManager::describe(nlohmann::json& probe) const {
    probe["id"] = id;
    probe["isOnline"] = isOnline;
    probe["isLocalPlayer"] = isLocalPlayer;
}

}  // namespace game
