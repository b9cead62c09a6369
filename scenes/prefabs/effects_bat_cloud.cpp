/*
 * Builds one look from plain shapes, six dark bats of three shapes each, and a template whose
 * objects show that look and carry a game::BatCloud. The look and the template share one name.
 */
#include "scenes/prefabs/effects_bat_cloud.h"

#include "engine/core/engine.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "waves/bat_cloud.h"

namespace scenes::prefabs {

void registerBatCloudFx() {
    using engine::Shape;
    const engine::Color wing{0.05f, 0.04f, 0.08f, 1};
    std::vector<Shape> bats;
    // A loose flock: each bat a body and two swept wings.
    const engine::Vec2 flock[] = {{0, 0}, {0.7f, 0.3f}, {-0.6f, 0.25f}, {0.3f, -0.35f}, {-0.3f, 0.6f}, {1.1f, -0.1f}};
    for (engine::Vec2 at : flock) {
        bats.push_back(Shape::ellipse(at, {0.16f, 0.12f}, wing));
        // Wing points are offsets from the bat's centre: for the bat at {0.7, 0.3} this wing's tip
        // is at {0.48, 0.4}, and the next polygon mirrors it in x.
        bats.push_back(Shape::polygon({at, at + engine::Vec2{-0.22f, 0.1f}, at + engine::Vec2{-0.12f, -0.04f}}, wing));
        bats.push_back(Shape::polygon({at, at + engine::Vec2{0.22f, 0.1f}, at + engine::Vec2{0.12f, -0.04f}}, wing));
    }
    engine::Looks::define("BatCloudFx", bats);

    engine::Templates::define("BatCloudFx", "BatCloudFx", [](engine::GameObject& root) {
        root.addComponent<engine::SpriteRenderer>().setLook("BatCloudFx");
        root.addComponent<game::BatCloud>();
    });
}

}  // namespace scenes::prefabs
