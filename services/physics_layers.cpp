#include "services/physics_layers.h"

#include "engine/physics/layers.h"
#include "engine/physics/physics.h"

namespace game::layers {

void defineLayers() {
    engine::Layers::define(kPlayer, "Player");
    engine::Layers::define(kEnemy, "Enemy");
    engine::Layers::define(kBox, "Box");
    engine::Layers::define(kLedge, "Ledge");
    engine::Layers::define(kBossKicks, "BossKicks");
    engine::Physics::ignoreLayerCollision(kEnemy, kEnemy);
    engine::Physics::ignoreLayerCollision(kPlayer, kBox);
    for (int layer = 0; layer < engine::Layers::kCount; ++layer)
        if (layer != kPlayer) engine::Physics::ignoreLayerCollision(kLedge, layer);
}

}  // namespace game::layers
