#pragma once
// The straight projectiles: pooled stones that fly along the direction their shooter gives and
// give themselves back (deactivate) on touching one of their stop tags or when no camera sees
// them. `Bullet` is the hero's slingshot stone, `MuzziGreenBullet` the Green Muzzi's;
// `MuzziYellowBullet` is fired by nobody. The object they touch decides any damage.

#include "engine/core/engine.h"

#include <span>
#include <string_view>

namespace engine {
class Rigidbody;
}

namespace game {

struct StraightProjectileValues {
    float bulletSpeed;
    std::span<const std::string_view> stopTags;  // a contact that begins with one stops it
};

class StraightProjectile : public engine::Component {
public:
    float bulletSpeed = 0;               // set at the first activation
    engine::Handle<engine::Rigidbody> body;
    engine::Vec2 moveDir;                // set by the shooter; kept between uses

    void Initialize(engine::Vec2 dir) { moveDir = dir; }

    void onStart() override;
    void onPhysicsStep() override;
    void onTriggerBegin(engine::Collider& other) override;
    void onBecameInvisible() override;

protected:
    explicit StraightProjectile(const StraightProjectileValues& values) : values_(values) {}

private:
    const StraightProjectileValues& values_;
};

class Bullet final : public StraightProjectile {
public:
    static const StraightProjectileValues kValues;
    Bullet() : StraightProjectile(kValues) {}
};

class MuzziGreenBullet final : public StraightProjectile {
public:
    static const StraightProjectileValues kValues;
    MuzziGreenBullet() : StraightProjectile(kValues) {}
};

class MuzziYellowBullet final : public StraightProjectile {
public:
    static const StraightProjectileValues kValues;
    MuzziYellowBullet() : StraightProjectile(kValues) {}
};

}  // namespace game
