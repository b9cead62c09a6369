/*
 * Names the game's layers, then switches off collisions pair by pair, leaving pairs it doesn't
 * list as they were.
 */
#include "services/physics_layers.h"

#include "engine/physics/layers.h"
#include "engine/physics/physics.h"

namespace game::layers {

void defineLayers() {
    engine::Layers::define(kPlayer, "Player");
    engine::Layers::define(kEnemy, "Enemy");
    engine::Layers::define(kBox, "Box");
    engine::Layers::define(kLedge, "Ledge");
    engine::Layers::define(kBoxBody, "BoxBody");
    engine::Layers::define(kBoxStop, "BoxStop");
    engine::Layers::define(kVulture, "Vulture");
    engine::Layers::define(kBossKicks, "BossKicks");
    engine::Physics::ignoreLayerCollision(kEnemy, kEnemy);
    engine::Physics::ignoreLayerCollision(kPlayer, kBox);
    // Two heroes on one device walk through each other.
    engine::Physics::ignoreLayerCollision(kPlayer, kPlayer);
    const int ground = engine::Layers::named("Ground"), walls = 0;
    // Each line lists the layers its own layer may still touch and ignores the rest. The
    // exceptions must agree: kBoxBody spares kBoxStop and kBoxStop spares kBoxBody, since dropping
    // either one would switch the pair off. kVulture spares itself.
    for (int layer = 0; layer < engine::Layers::kCount; ++layer) {
        if (layer != kPlayer) engine::Physics::ignoreLayerCollision(kLedge, layer);
        if (layer != ground && layer != walls && layer != kBoxStop) engine::Physics::ignoreLayerCollision(kBoxBody, layer);
        if (layer != kBoxBody) engine::Physics::ignoreLayerCollision(kBoxStop, layer);
        if (layer != kVulture) engine::Physics::ignoreLayerCollision(kVulture, layer);
    }
}

}  // namespace game::layers
