// The projectile templates: the hero's stone "bullet", the Green Muzzi's stone "MGbullet" and
// the Hell Muzzi's homing arrow "MHbullet". Kinematic bodies with trigger shapes: they fly as
// their scripts set them and only report what they touch.
#include "actors/enemies/bullet.h"
#include "actors/enemies/muzzi_hell_bullet.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "scenes/prefabs/enemies.h"

namespace scenes::prefabs {

namespace {

// Used for the collider and for the drawn circle of both stones, so a stone touches things where
// its edge is seen.
constexpr float kStoneRadius = 0.15f;

// With no gravity and a kinematic body, the flight path comes from the script alone.
void addFlyingBody(engine::GameObject& root) {
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setBodyType(engine::BodyType::Kinematic);
    body.setGravityScale(0);
}

// Script is the component that flies the stone. It and the look are all that differs between the
// two stones; the body and the trigger circle are shared.
template <class Script>
void buildStone(engine::GameObject& root, const char* look) {
    addFlyingBody(root);
    auto& shape = root.addComponent<engine::CircleCollider>();
    shape.setTrigger(true);
    shape.setRadius(kStoneRadius);
    root.addComponent<engine::SpriteRenderer>().setLook(look);
    root.addComponent<Script>();
}

void buildArrow(engine::GameObject& root) {
    addFlyingBody(root);
    auto& shape = root.addComponent<engine::BoxCollider>();
    shape.setTrigger(true);
    // Narrower than the drawing: the box is 0.12 wide, while the head spans 0.18 and the fletching
    // 0.2. Its length of 0.7 is just under the drawn 0.76.
    shape.setSize({0.12f, 0.7f});
    root.addComponent<engine::SpriteRenderer>().setLook("HellArrow");
    root.addComponent<game::MuzziHellBullet>().MHarrowhit = "MHarrowhit";
}

void defineProjectileLooks() {
    using engine::Shape;
    // The light spot stays inside the stone: its centre is about 0.057 from the middle, and with
    // its radius of 0.05 it reaches 0.107 of the 0.15.
    engine::Looks::define("Stone", {Shape::circle({0, 0}, kStoneRadius, {0.55f, 0.52f, 0.48f, 1}),
                                    Shape::circle({-0.04f, 0.04f}, 0.05f, {0.75f, 0.72f, 0.68f, 1})});
    engine::Looks::define("GreenStone", {Shape::circle({0, 0}, kStoneRadius, {0.25f, 0.65f, 0.2f, 1}),
                                         Shape::circle({-0.04f, 0.04f}, 0.05f, {0.55f, 0.9f, 0.45f, 1})});
    // Nose along +y, the way the arrow flies.
    const engine::Color shaft{0.35f, 0.2f, 0.1f, 1}, head{0.9f, 0.2f, 0.1f, 1}, fletching{0.95f, 0.5f, 0.1f, 1};
    // The parts overlap so that no gap shows: the shaft ends at 0.25, past the head's base at
    // 0.22, and its tail runs to -0.35, beyond the fletching's tip at -0.25.
    engine::Looks::define("HellArrow", {Shape::line({0, -0.35f}, {0, 0.25f}, 0.05f, shaft),
                                        Shape::polygon({{0, 0.38f}, {-0.09f, 0.22f}, {0.09f, 0.22f}}, head),
                                        Shape::polygon({{0, -0.25f}, {-0.1f, -0.38f}, {0.1f, -0.38f}}, fletching)});
}

}  // namespace

// The looks come first, so the names that the build functions pass to setLook are already defined
// when a projectile is built.
void registerProjectiles() {
    defineProjectileLooks();
    engine::Templates::define("bullet", "bullet",
                              [](engine::GameObject& root) { buildStone<game::Bullet>(root, "Stone"); });
    engine::Templates::define("MGbullet", "MGbullet",
                              [](engine::GameObject& root) { buildStone<game::MuzziGreenBullet>(root, "GreenStone"); });
    engine::Templates::define("MHbullet", "MHbullet", buildArrow);
}

}  // namespace scenes::prefabs
