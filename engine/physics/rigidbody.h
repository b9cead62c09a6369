#pragma once
// A physics body for its object and the colliders below it (down to the next body).
// The body follows the object when code moves the object, and the object follows the body
// after every physics step. Switched off (or its object deactivated), the body and its
// colliders leave the world; its settings and velocity are kept for its return.

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <cstdint>
#include <vector>

class b2Body;

namespace engine {

class Collider;
class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };

class Rigidbody : public Component {
public:
    BodyType bodyType() const { return type_; }
    void setBodyType(BodyType type);

    // Speeds below 1e-5 read as exactly 0: a body at rest on the ground reports (x, 0).
    Vec2 velocity() const;
    void setVelocity(Vec2 velocity);
    // Pushes for the duration of the next physics step only.
    void addForce(Vec2 force);
    // Changes the velocity at once by impulse / mass.
    void addImpulse(Vec2 impulse);

    float gravityScale() const { return gravityScale_; }
    void setGravityScale(float scale);
    // Degrees per second, counter-clockwise; always 0 while rotation is frozen.
    float angularVelocity() const;
    void setAngularVelocity(float degreesPerSecond);
    // The body's mass, whatever its colliders' sizes; only dynamic bodies use it.
    float mass() const { return mass_; }
    void setMass(float mass);
    bool freezeRotation() const { return freezeRotation_; }
    void setFreezeRotation(bool freeze);
    float linearDamping() const { return linearDamping_; }
    void setLinearDamping(float damping);

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    void describe(nlohmann::json& probe) const override;

    // --- used by the physics module ---
    b2Body* box2dBody() const { return body_; }
    b2Body* ensureBody(PhysicsWorld& world);
    void attachCollider(Collider& collider);
    void detachCollider(Collider& collider);
    void applyMass();
    void syncPose();                // takes a move made by code over to the body
    void writeBack();               // moves the object to where the step left the body
    void markSynced();              // the object's current place is the body's (no user move)
    void worldGone();               // the world was torn down with the body in it
    bool wantsBody() const { return wantsBody_; }
    void applyPendingForce();

private:
    void destroyBody();

    BodyType type_ = BodyType::Dynamic;
    Vec2 velocity_;
    float angularVelocity_ = 0;  // degrees per second, while there is no body
    float gravityScale_ = 1;
    float mass_ = 1;
    bool freezeRotation_ = false;
    float linearDamping_ = 0;
    Vec2 pendingForce_;

    bool wantsBody_ = false;
    b2Body* body_ = nullptr;
    PhysicsWorld* world_ = nullptr;
    std::vector<Collider*> colliders_;
    uint64_t syncedStamp_ = 0;
    Vec2 lastPosition_;  // the body's pose when last matched with the object
    float lastAngle_ = 0;
};

}  // namespace engine
