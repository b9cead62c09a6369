/*
 * Moves a pooled stone and decides when it goes back. Start caches the body and the table's speed,
 * each physics step writes the velocity anew from moveDir, and a stop tag or leaving the view
 * switches the object off. The three classes differ only in their tables.
 */
#include "actors/enemies/bullet.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <algorithm>
#include <array>

namespace game {

namespace {
using namespace std::string_view_literals;
constexpr std::array kBulletStops = {"Thin"sv,        "Fat"sv,       "Dog"sv,   "MHbullet"sv, "MuzziGreen"sv,
                                     "MuzziHell"sv,   "MuzziYellow"sv, "BossA"sv, "BossB"sv,    "BossC"sv};
constexpr std::array kGreenStops = {"Player"sv, "bullet"sv, "MHbullet"sv, "playerhits"sv, "playerhitspro"sv};
constexpr std::array kYellowStops = {"Player"sv};
}  // namespace

const StraightProjectileValues Bullet::kValues = {20, kBulletStops};
const StraightProjectileValues MuzziGreenBullet::kValues = {18, kGreenStops};
const StraightProjectileValues MuzziYellowBullet::kValues = {20, kYellowStops};

void StraightProjectile::onStart() {
    body = gameObject().getComponent<engine::Rigidbody>();
    bulletSpeed = values_.bulletSpeed;
}

void StraightProjectile::onPhysicsStep() {
    // moveDir is used as given, without normalising: a direction of length 2 flies at twice
    // bulletSpeed, and a zero one holds the stone still.
    if (body) body->setVelocity(moveDir * bulletSpeed);
}

void StraightProjectile::onTriggerBegin(engine::Collider& other) {
    const std::string& tag = other.gameObject().tag();
    if (std::ranges::find(values_.stopTags, tag) != values_.stopTags.end()) gameObject().setActive(false);
}

void StraightProjectile::onBecameInvisible() { gameObject().setActive(false); }

}  // namespace game
