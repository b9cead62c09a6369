#pragma once
// The enemies of a network match: the pool with the host's Thin and its death effect, and the
// proxy template the other phone copies for it.

namespace engine {
class Scene;
}
namespace game {
class GameManager;
}

namespace scenes::gameplay {

void buildNetworkEnemies(engine::Scene& scene, game::GameManager& games);

}  // namespace scenes::gameplay
