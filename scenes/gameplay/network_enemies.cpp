#include "scenes/gameplay/network_enemies.h"

#include "actors/level/object_pooler.h"
#include "network/game_manager.h"
#include "scenes/prefabs/network_thin.h"

namespace scenes::gameplay {
namespace {

// The host switches one Thin on when its hero appears; the effect shows once per death.
constexpr int kPooledThins = 1;
constexpr int kPooledDeathFx = 2;

}  // namespace

void buildNetworkEnemies(engine::Scene& scene, game::GameManager& games) {
    auto& pool = scene.create("ObjectPooler").addComponent<game::ObjectPooler>();
    pool.itemsToPool = {
        {kPooledThins, engine::Prefab{prefabs::kNetworkThin}, true},
        {kPooledDeathFx, engine::Prefab{prefabs::kNetworkThinDeathFx}, true},
    };
    games.networkEnemiesPref = {engine::Prefab{prefabs::kNetworkThinProxy}};
}

}  // namespace scenes::gameplay
