#pragma once
// A bullet of the network gun: made by the gun for one shot, pushed by a constant force along
// the gun's aim every physics step, and, on touching an enemy of the match, takes energy from it,
// tells the other phone, shows the enemy's status bar, leaves its hit effect and destroys
// itself. A bullet that hits nothing is destroyed after kLifeSeconds of game time or kRange
// units from where it was fired, whichever comes first.

#include "engine/core/engine.h"

#include <string>

namespace engine {
class Rigidbody;
}

namespace game {

class NetworkMatch;
struct MatchEnemy;

class BulletController : public engine::Component {
public:
    static constexpr int kHitEnergy = 10;
    static constexpr float kLifeSeconds = 3.0f;
    static constexpr float kRange = 30.0f;

    bool canMove = false;
    bool isLocalBullet = false;
    std::string shooterID;
    engine::Handle<engine::GameObject> direction;
    engine::Handle<engine::Rigidbody> body;
    float force = 100;
    engine::Prefab explosionPref;

    // Fired along `aim`'s +x axis; an aim that goes away later leaves the last axis read.
    void Shoot(engine::Handle<engine::GameObject> aim);

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerBegin(engine::Collider& other) override;
    void describe(nlohmann::json& probe) const override;

private:
    // Who may hurt the enemy a contact rule covers.
    enum class Shooters { LocalOrHosting, LocalOnly };
    struct ContactRule;
    static const ContactRule kContactRules[];

    void hurtHostEnemy(NetworkMatch& match, engine::GameObject& enemyObject, MatchEnemy& enemy);
    void hurtProxy(NetworkMatch& match, engine::GameObject& enemyObject, MatchEnemy& enemy);
    void explode();
    bool flewTooLong() const;

    engine::Vec2 axis_{1, 0};  // the aim's +x in world space, as last read
    engine::Vec3 firedAt_;
    float flightSeconds_ = 0;
};

}  // namespace game
