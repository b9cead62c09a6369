/*
 * Wraps one Box2D body and holds its settings while there is none. Settings are stored here and
 * passed on when a body exists; creation copies them in, and destruction reads the velocities back
 * out for the next body. A change stamp and the last matched pose tell moves made by code, which
 * go to the body, from moves made by the solver, which go to the object. Angles are degrees on
 * this side and radians in Box2D.
 */
#include "engine/physics/rigidbody.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/body_frame.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kPi = 3.14159265358979323846f;
constexpr float kStillSpeed = 1e-5f;  // metres per second
float toRadians(float degrees) { return degrees * (kPi / 180.0f); }
float toDegrees(float radians) { return radians * (180.0f / kPi); }

b2BodyType toBox2d(BodyType type) {
    switch (type) {
        case BodyType::Kinematic: return b2_kinematicBody;
        case BodyType::Static: return b2_staticBody;
        case BodyType::Dynamic: break;
    }
    return b2_dynamicBody;
}

b2Vec2 toBox2d(Vec2 v) { return {v.x, v.y}; }

// Returns the test result itself, so a setter can log and leave in one condition before anything
// has changed.
bool refuse(bool bad, const char* what) {
    if (bad) Log::error(std::string("rigidbody: ") + what);
    return bad;
}

}  // namespace

void Rigidbody::setBodyType(BodyType type) {
    type_ = type;
    if (!body_) return;
    body_->SetType(toBox2d(type));
    // SetType() makes Box2D recompute the mass from the shapes, so the chosen mass has to be put
    // back.
    applyMass();
}

Vec2 Rigidbody::velocity() const {
    if (!body_) return velocity_;
    // A body resting on the ground keeps rounding noise (about 1e-8) while it is awake; it
    // reads as still, so "not moving vertically" can be tested with == 0.
    auto still = [](float v) { return std::fabs(v) < kStillSpeed ? 0.0f : v; };
    b2Vec2 v = body_->GetLinearVelocity();
    return {still(v.x), still(v.y)};
}

void Rigidbody::setVelocity(Vec2 velocity) {
    if (refuse(!isFinite(velocity), "velocity must be finite")) return;
    velocity_ = velocity;
    if (body_) body_->SetLinearVelocity(toBox2d(velocity));
}

void Rigidbody::addForce(Vec2 force) {
    if (refuse(!isFinite(force), "force must be finite")) return;
    // Forces add up until the next step: (3, 0) and then (0, 2) push as (3, 2). Without a body the
    // force is dropped, not saved for later.
    if (body_) pendingForce_ = pendingForce_ + force;
}

void Rigidbody::applyPendingForce() {
    // Box2D clears forces after every step, so the push lasts exactly one step.
    if (body_ && (pendingForce_.x != 0.0f || pendingForce_.y != 0.0f))
        body_->ApplyForceToCenter(toBox2d(pendingForce_), true);
    pendingForce_ = {};
}

void Rigidbody::addImpulse(Vec2 impulse) {
    if (refuse(!isFinite(impulse), "impulse must be finite")) return;
    if (body_) {
        body_->ApplyLinearImpulseToCenter(toBox2d(impulse), true);
    } else if (type_ == BodyType::Dynamic) {
        // Without a body the same change goes into the stored velocity, which ensureBody() hands
        // to the new body: impulse (6, 0) at mass 2 adds (3, 0).
        velocity_ = velocity_ + impulse * (1.0f / mass_);
    }
}

void Rigidbody::setGravityScale(float scale) {
    if (refuse(!std::isfinite(scale), "gravity scale must be finite")) return;
    gravityScale_ = scale;
    if (!body_) return;
    body_->SetGravityScale(scale);
    // A sleeping body would not react to the new scale until something else woke it.
    if (body_->GetType() == b2_dynamicBody) body_->SetAwake(true);
}

float Rigidbody::angularVelocity() const {
    return body_ ? toDegrees(body_->GetAngularVelocity()) : angularVelocity_;
}

void Rigidbody::setAngularVelocity(float degreesPerSecond) {
    if (refuse(!std::isfinite(degreesPerSecond), "angular velocity must be finite")) return;
    angularVelocity_ = freezeRotation_ ? 0.0f : degreesPerSecond;
    if (body_) body_->SetAngularVelocity(toRadians(angularVelocity_));
}

void Rigidbody::setMass(float mass) {
    // Zero must be refused as well, because addImpulse() divides by the mass.
    if (refuse(!std::isfinite(mass) || mass <= 0.0f, "mass must be positive")) return;
    mass_ = mass;
    applyMass();
}

void Rigidbody::setFreezeRotation(bool freeze) {
    freezeRotation_ = freeze;
    if (freeze) angularVelocity_ = 0;
    if (!body_) return;
    body_->SetFixedRotation(freeze);
    applyMass();  // Box2D recomputes the mass from the shapes here
}

void Rigidbody::setLinearDamping(float damping) {
    if (refuse(!std::isfinite(damping) || damping < 0.0f, "damping must be zero or more")) return;
    linearDamping_ = damping;
    if (body_) body_->SetLinearDamping(damping);
}

void Rigidbody::applyMass() {
    if (!body_ || body_->GetType() != b2_dynamicBody) return;
    // The shapes give the centre and how inertia spreads; the mass itself is ours.
    body_->ResetMassData();
    b2MassData data;
    body_->GetMassData(&data);
    // For a given shape, inertia grows in proportion to mass. If the shapes give mass 4 and
    // inertia 2, a chosen mass of 1 scales the inertia to 0.5.
    data.I *= mass_ / data.mass;
    data.mass = mass_;
    body_->SetMassData(&data);
}

void Rigidbody::onEnable() {
    // Stays true through worldGone(), which is how the next world's adoptKeptObjects() knows that
    // this component needs a new body.
    wantsBody_ = true;
    ensureBody(scene().system<PhysicsWorld>());
}

void Rigidbody::onDisable() {
    wantsBody_ = false;
    destroyBody();
}

void Rigidbody::onDestroy() {
    wantsBody_ = false;
    destroyBody();
}

void Rigidbody::describe(nlohmann::json& probe) const {
    Vec2 v = velocity();
    probe["velocity"] = nlohmann::json::array({v.x, v.y});
}

// Repeated calls return the existing body. The result is nullptr when the transform gives no valid
// pose, and then nothing has been registered.
b2Body* Rigidbody::ensureBody(PhysicsWorld& world) {
    if (body_) return body_;
    BodyPose pose = poseOf(transform());
    if (!pose.valid) return nullptr;
    b2BodyDef def;
    def.type = toBox2d(type_);
    def.position = toBox2d(pose.position);
    def.angle = pose.angle;
    def.linearVelocity = toBox2d(velocity_);
    def.angularVelocity = toRadians(angularVelocity_);
    def.gravityScale = gravityScale_;
    def.linearDamping = linearDamping_;
    def.fixedRotation = freezeRotation_;
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    body_ = world.box2d().CreateBody(&def);
    world_ = &world;
    world.addBody(*this);
    // Object and body agree at this moment; recording that keeps the next syncPose() and
    // writeBack() from seeing a move.
    lastPosition_ = pose.position;
    lastAngle_ = pose.angle;
    syncedStamp_ = transform().changeStamp();
    applyMass();
    return body_;
}

void Rigidbody::destroyBody() {
    if (!body_) return;
    // Colliders let go of their fixtures first; the body would free them behind their backs.
    std::vector<Collider*> colliders = colliders_;
    for (Collider* collider : colliders) collider->dropFixture();
    colliders_.clear();
    // Must run while body_ is set: both getters read the live body then, and fall back to the
    // stored values once it is null.
    velocity_ = velocity();
    angularVelocity_ = angularVelocity();
    pendingForce_ = {};
    // Box2D does not allow this during b2World::Step(). Trigger handlers run after the step has
    // returned, so a body disabled from one is destroyed outside it.
    body_->GetWorld()->DestroyBody(body_);
    body_ = nullptr;
    if (world_) world_->removeBody(*this);
    world_ = nullptr;
}

void Rigidbody::attachCollider(Collider& collider) {
    if (std::find(colliders_.begin(), colliders_.end(), &collider) == colliders_.end())
        colliders_.push_back(&collider);
}

void Rigidbody::detachCollider(Collider& collider) {
    colliders_.erase(std::remove(colliders_.begin(), colliders_.end(), &collider), colliders_.end());
}

void Rigidbody::syncPose() {
    if (!body_) return;
    uint64_t stamp = transform().changeStamp();
    if (stamp == syncedStamp_) return;
    syncedStamp_ = stamp;
    BodyPose pose = poseOf(transform());
    // A new stamp alone does not prove a move; the body is teleported only when its position or
    // angle really differs.
    if (!pose.valid || (pose.position == lastPosition_ && pose.angle == lastAngle_)) return;
    teleport(*body_, pose);
    lastPosition_ = pose.position;
    lastAngle_ = pose.angle;
}

void Rigidbody::writeBack() {
    if (!body_ || body_->GetType() == b2_staticBody) return;
    b2Vec2 p = body_->GetPosition();
    float angle = body_->GetAngle();
    Vec2 position{p.x, p.y};
    // Exact comparison is enough here: a body the step did not move still holds the very same
    // floats, and its transform is left untouched.
    if (position == lastPosition_ && angle == lastAngle_) return;
    Transform& t = transform();
    // Box2D knows only x and y, so the object's own z is carried over.
    t.setPosition({position.x, position.y, t.position().z});
    // Rotation is written only when it changed, so a body that merely slides does not pass its
    // angle through the degree conversion.
    if (angle != lastAngle_) setWorldRotation(t, toDegrees(angle));
    lastPosition_ = position;
    lastAngle_ = angle;
}

// The angle can come back from the transform slightly rounded. With the stamps equal, syncPose()
// returns before comparing poses, so that rounding does not cause a teleport.
void Rigidbody::markSynced() { syncedStamp_ = transform().changeStamp(); }

// Called from a loop over the world's body list, so it must not unregister itself there. The
// b2Body is freed along with its world.
void Rigidbody::worldGone() {
    body_ = nullptr;
    world_ = nullptr;
    colliders_.clear();
}

}  // namespace engine
