#include "actors/netgun/bullet_controller.h"

#include "actors/netgun/network_match.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace game {

// One row per kind of enemy a bullet hurts. Every rule also needs an object whose name is not
// the shooter's; a rule that matches hurts the enemy (when its component is there), copies the
// hit effect and destroys the bullet. Other contacts do nothing.
struct BulletController::ContactRule {
    const char* tag;  // the enemy object's tag, or nullptr: any object carrying the enemy
    Shooters shooters;
    std::optional<MatchEnemy> (NetworkMatch::*enemyOn)(engine::GameObject&);
    void (BulletController::*hurt)(NetworkMatch&, engine::GameObject&, MatchEnemy&);
};

// The enemy this phone simulates is hurt by its own bullets and, on the host, by the other
// player's too; a proxy of the other phone's enemy only by this phone's own bullets.
const BulletController::ContactRule BulletController::kContactRules[] = {
    {nullptr, Shooters::LocalOrHosting, &NetworkMatch::hostEnemy, &BulletController::hurtHostEnemy},
    {"NetworkEnemy", Shooters::LocalOnly, &NetworkMatch::enemyProxy, &BulletController::hurtProxy},
};

void BulletController::Shoot(engine::Handle<engine::GameObject> aim) {
    canMove = true;
    direction = aim;
    firedAt_ = transform().position();
    flightSeconds_ = 0;
    if (direction) axis_ = direction->transform().right();
}

void BulletController::onStart() { body = gameObject().getComponent<engine::Rigidbody>(); }

void BulletController::onPhysicsStep() {
    if (!canMove) return;
    flightSeconds_ += engine::Time::deltaTime();
    if (flewTooLong()) {
        gameObject().destroy();
        return;
    }
    if (direction) {
        if (transform().position().x > direction->transform().position().x) {
            transform().setLocalRotation(0);
            transform().setTurned(true);
        }
        axis_ = direction->transform().right();
    }
    if (body) body->addForce(axis_ * force);
}

bool BulletController::flewTooLong() const {
    const engine::Vec3 flown = transform().position() - firedAt_;
    return flightSeconds_ >= kLifeSeconds || std::hypot(flown.x, flown.y) >= kRange;
}

void BulletController::onTriggerBegin(engine::Collider& other) {
    engine::GameObject& target = other.gameObject();
    auto* match = gameObject().getComponent<NetworkMatch>();
    if (!match || gameObject().destroyPending() || target.name() == shooterID) return;
    for (const ContactRule& rule : kContactRules) {
        if (rule.tag && target.tag() != rule.tag) continue;
        const bool mayHurt = isLocalBullet || (rule.shooters == Shooters::LocalOrHosting && match->hosting());
        if (!mayHurt) continue;
        std::optional<MatchEnemy> enemy = (match->*rule.enemyOn)(target);
        // A rule found by tag still stops the bullet when the enemy's component is missing.
        if (!enemy && !rule.tag) continue;
        if (enemy && enemy->currentEnergy) (this->*rule.hurt)(*match, target, *enemy);
        explode();
        return;
    }
}

void BulletController::hurtHostEnemy(NetworkMatch& match, engine::GameObject& enemyObject, MatchEnemy& enemy) {
    int& energy = *enemy.currentEnergy;
    if (energy - kHitEnergy <= 0) {
        match.EmitDeletNetworkEnemy(enemy.id);
        match.forgetEnemy(enemy.id);
        enemyObject.destroy();
        return;
    }
    energy -= kHitEnergy;
    match.ShowEnemyStatus(enemy.name, energy);
    match.EmitEnemyDamage(enemy.id, energy);
}

void BulletController::hurtProxy(NetworkMatch& match, engine::GameObject&, MatchEnemy& enemy) {
    int& energy = *enemy.currentEnergy;
    energy -= kHitEnergy;  // the host decides when the proxy goes
    match.ShowEnemyStatus(enemy.name, energy);
    match.EmitPlayerNetworkEnemyDamage(enemy.id);
}

void BulletController::explode() {
    if (explosionPref) {
        engine::GameObject* effect = scene().instantiate(explosionPref.name, transform().position(), transform().localRotation());
        if (effect) effect->transform().setTurned(transform().turned());
    }
    gameObject().destroy();
}

void BulletController::describe(nlohmann::json& probe) const {
    probe["canMove"] = canMove;
    probe["isLocalBullet"] = isLocalBullet;
    probe["shooterID"] = shooterID;
    probe["flightSeconds"] = flightSeconds_;
}

}  // namespace game
