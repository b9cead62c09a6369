/*
 * Builds the network hero's gun and registers the templates for its bullet and the flash of a hit.
 * The parts are linked by template name: the gun holds the bullet's name, and the bullet holds the
 * flash's. registerNetworkBullet defines the looks and both templates, while addNetworkGun is
 * called for a hero under construction and adds the gun straight to it.
 */
#include "scenes/prefabs/network_gun.h"

#include "actors/hero/explosion.h"
#include "actors/netgun/bullet_controller.h"
#include "actors/netgun/gun.h"
#include "actors/netgun/gun_manager.h"
#include "engine/core/engine.h"
#include "engine/physics/circle_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/looks.h"
#include "engine/render/sprite_renderer.h"
#include "network/bullet_match.h"
#include "services/physics_layers.h"

namespace scenes::prefabs {

namespace {

// Shared by the look and the collider, so the bullet hits at the size it is drawn.
constexpr float kBulletRadius = 0.12f;
constexpr engine::Vec3 kGunAtHand{0.45f, 0.1f, 0};
// The push of 100 a step on a body of mass 1, held back by the damping, tops out at 20 units a
// second (the hero's stone flies at that speed) and keeps the bullet from passing through an
// enemy between two steps.
constexpr float kBulletMass = 1.0f;
// The top speed is push / (mass * damping), here 100 / (1 * 5) = 20, so a change to the mass or
// the damping changes how fast the bullet flies.
constexpr float kBulletDamping = 5.0f;
constexpr float kHitSeconds = 0.25f;

void defineLooks() {
    using engine::Shape;
    engine::Looks::define("NetworkBullet", {Shape::circle({0, 0}, kBulletRadius, {1.0f, 0.85f, 0.2f, 1}),
                                            Shape::circle({0.03f, 0.03f}, 0.05f, {1, 1, 0.8f, 1})});
    engine::Looks::define("NetworkBulletHit", {Shape::circle({0, 0}, 0.35f, {1.0f, 0.55f, 0.1f, 0.9f}),
                                               Shape::circle({0, 0}, 0.18f, {1, 0.95f, 0.6f, 1})});
}

// With gravity off, the bullet does not drop on its way. The collider is a trigger, so it reports
// a touch without shoving what it meets.
void buildBullet(engine::GameObject& root) {
    root.setLayer(game::layers::kPlayer);
    auto& body = root.addComponent<engine::Rigidbody>();
    body.setGravityScale(0);
    body.setMass(kBulletMass);
    body.setLinearDamping(kBulletDamping);
    body.setFreezeRotation(true);
    auto& shape = root.addComponent<engine::CircleCollider>();
    shape.setTrigger(true);
    shape.setRadius(kBulletRadius);
    root.addComponent<engine::SpriteRenderer>().setLook("NetworkBullet");
    root.addComponent<game::BulletController>().explosionPref = {kNetworkBulletHit};
    root.addComponent<game::NetworkBulletMatch>();
}

// The flash has no body or collider, so it is only a picture, with a lifetime of a quarter of a
// second.
void buildHit(engine::GameObject& root) {
    root.addComponent<engine::SpriteRenderer>().setLook("NetworkBulletHit");
    root.addComponent<game::Explosion>().maxLifeTime = kHitSeconds;
}

}  // namespace

void registerNetworkBullet() {
    defineLooks();
    engine::Templates::define(kNetworkBullet, kNetworkBullet, buildBullet);
    engine::Templates::define(kNetworkBulletHit, "Untagged", buildHit);
}

// The hero must already be in a scene, since both children are created there. The returned gun
// belongs to the child object, not to the caller.
game::Gun& addNetworkGun(engine::GameObject& hero) {
    engine::GameObject& gunObject = hero.scene().create("Gun", &hero);
    gunObject.transform().setLocalPosition(kGunAtHand);
    // A child of the gun, one unit ahead of it, so moving kGunAtHand carries the aim along and
    // leaves the direction as it was.
    engine::GameObject& aim = hero.scene().create("direction", &gunObject);
    aim.transform().setLocalPosition({1, 0, 0});
    auto& gun = gunObject.addComponent<game::Gun>();
    gunObject.addComponent<game::GunManager>();
    gun.bulletPref = {kNetworkBullet};
    gun.direction = &aim;
    gun.shootSound = "gunshoot";
    gun.reloadSound = "gunreload";
    gun.outOfAmmoSound = "gunempty";
    return gun;
}

}  // namespace scenes::prefabs
