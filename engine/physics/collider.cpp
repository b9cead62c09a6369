/*
 * Keeps one Box2D fixture in step with each enabled collider. onEnable joins the physics world,
 * and refresh then picks the body to hang on, either the nearest Rigidbody's or a static one of
 * the collider's own, and compares the wanted shape with the current fixture. rebuild and
 * dropFixture replace or remove that fixture and keep the Rigidbody's collider list and mass in
 * step. Setters merely mark the shape dirty, so their effect appears at the next refresh.
 */
#include "engine/physics/collider.h"

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/scene.h"
#include "engine/physics/body_frame.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"

#include <box2d/box2d.h>

namespace engine {
namespace {

constexpr float kFriction = 0.4f;
// Rebuilding a fixture resets its contacts, so noise from re-deriving the same placement
// must not count as a change.
constexpr float kShapeTolerance = 5e-4f;

uint64_t nextSerial() {
    static uint64_t counter = 0;
    return ++counter;
}

bool near(const b2Vec2& a, const b2Vec2& b) { return (a - b).LengthSquared() <= kShapeTolerance * kShapeTolerance; }

// Decides whether an existing fixture can stay. Shape types other than circle and polygon count as
// different and are rebuilt.
bool sameShape(const b2Shape& a, const b2Shape& b) {
    if (a.GetType() != b.GetType()) return false;
    if (a.GetType() == b2Shape::e_circle) {
        auto& ca = static_cast<const b2CircleShape&>(a);
        auto& cb = static_cast<const b2CircleShape&>(b);
        return near(ca.m_p, cb.m_p) && std::fabs(ca.m_radius - cb.m_radius) <= kShapeTolerance;
    }
    if (a.GetType() != b2Shape::e_polygon) return false;
    auto& pa = static_cast<const b2PolygonShape&>(a);
    auto& pb = static_cast<const b2PolygonShape&>(b);
    if (pa.m_count != pb.m_count) return false;
    // The hull may start at another corner for the same box.
    for (int i = 0; i < pa.m_count; ++i) {
        bool found = false;
        // Matching one way is enough: the counts are equal, and a box's corners lie much further
        // apart than the tolerance.
        for (int j = 0; j < pb.m_count && !found; ++j) found = near(pa.m_vertices[i], pb.m_vertices[j]);
        if (!found) return false;
    }
    return true;
}

}  // namespace

Collider::Collider() : serial_(nextSerial()) {}
Collider::~Collider() = default;

void Collider::setTrigger(bool trigger) {
    if (trigger == trigger_) return;
    trigger_ = trigger;
    dirty_ = true;
}

void Collider::setOffset(Vec2 offset) {
    if (!isFinite(offset)) {
        Log::error("collider offset must be finite");
        return;
    }
    if (offset == offset_) return;
    offset_ = offset;
    dirty_ = true;
}

Rigidbody* Collider::attachedBody() const { return gameObject().getComponentInParent<Rigidbody>(); }

void Collider::onEnable() {
    // refresh returns early without this flag and a world, so both are set before it is called.
    wantsFixture_ = true;
    join(scene().system<PhysicsWorld>());
    dirty_ = true;
    refresh();
}

void Collider::onDisable() { leave(); }

void Collider::onDestroy() {
    // Asked of the scene because world_ is already null once onDisable has run.
    PhysicsWorld* world = scene().findSystem<PhysicsWorld>();
    leave();
    if (world) world->colliderDestroyed(*this);
}

void Collider::join(PhysicsWorld& world) {
    if (world_ == &world) return;
    world_ = &world;
    world.addCollider(*this);
}

void Collider::leave() {
    // The fixture and body go while the world is still known; clearing wantsFixture_ then makes
    // later refresh calls do nothing.
    dropFixture();
    destroyOwnBody();
    if (world_) world_->removeCollider(*this);
    world_ = nullptr;
    wantsFixture_ = false;
}

void Collider::refresh() {
    if (!world_ || !wantsFixture_) return;
    Rigidbody* body = attachedBody();
    b2Body* target = nullptr;
    if (body) {
        destroyOwnBody();
        // Under a switched-off Rigidbody the target stays null and the shape is removed; it does
        // not turn static.
        if (body->isActiveAndEnabled()) target = body->ensureBody(*world_);
    } else {
        // Leaves the former Rigidbody first, so that its collider list and mass are updated.
        if (host_) dropFixture();
        target = ownStaticBody();
    }
    if (!target) {
        dropFixture();
        return;
    }

    uint64_t stamp = transform().changeStamp();
    bool sameBody = fixture_ && fixture_->GetBody() == target;
    // An unchanged stamp skips the shape work. A changed one may still yield the same shape, as
    // when collider and body move together, and then the fixture and its contacts survive.
    if (!sameBody || dirty_ || stamp != shapeStamp_) {
        shapeStamp_ = stamp;
        dirty_ = false;
        const Transform& frame = body ? body->transform() : transform();
        std::unique_ptr<b2Shape> shape = makeShape(ShapeFrame(frame, transform()));
        // !sameBody has to come first: it is true when there is no fixture, which keeps the later
        // tests from dereferencing null.
        if (!sameBody || !shape || fixture_->IsSensor() != trigger_ || !sameShape(*fixture_->GetShape(), *shape)) {
            rebuild(*target, body, shape.get());
            return;
        }
    }
    if (gameObject().layer() != layer_) {  // the contact filter reads layers when pairs form
        layer_ = gameObject().layer();
        fixture_->Refilter();
    }
}

void Collider::rebuild(b2Body& target, Rigidbody* body, const b2Shape* shape) {
    dropFixture();
    if (!shape) return;
    b2FixtureDef def;
    def.shape = shape;
    def.isSensor = trigger_;
    def.density = trigger_ ? 0.0f : 1.0f;  // triggers add nothing to the body's mass layout
    def.friction = kFriction;
    // Leads from a Box2D fixture back to its collider.
    def.userData.pointer = reinterpret_cast<uintptr_t>(this);
    // Box2D clones the shape, so the caller's copy may be freed afterwards.
    fixture_ = target.CreateFixture(&def);
    layer_ = gameObject().layer();
    if (body) {
        host_ = body;
        body->attachCollider(*this);
        body->applyMass();
    }
}

void Collider::dropFixture() {
    if (!fixture_) return;
    // Box2D does not allow this while the world is stepping.
    fixture_->GetBody()->DestroyFixture(fixture_);
    fixture_ = nullptr;
    if (Rigidbody* host = host_) {
        // Cleared before the host is called, so a nested dropFixture finds nothing left to do.
        host_ = nullptr;
        host->detachCollider(*this);
        host->applyMass();
    }
}

// Returns the static body at the object's current pose, creating or moving it as needed, or
// nullptr when the pose is not finite. If the stamp changed but the pose did not, for instance
// after scaling, the body is left alone and its neighbours are not woken.
b2Body* Collider::ownStaticBody() {
    uint64_t stamp = transform().changeStamp();
    if (ownBody_ && stamp == ownBodyStamp_) return ownBody_;
    BodyPose pose = poseOf(transform());
    if (!pose.valid) {
        destroyOwnBody();
        return nullptr;
    }
    ownBodyStamp_ = stamp;
    if (!ownBody_) {
        b2BodyDef def;
        def.type = b2_staticBody;
        def.position.Set(pose.position.x, pose.position.y);
        def.angle = pose.angle;
        ownBody_ = world_->box2d().CreateBody(&def);
    } else if (ownBody_->GetPosition() != b2Vec2(pose.position.x, pose.position.y) ||
               ownBody_->GetAngle() != pose.angle) {
        teleport(*ownBody_, pose);
    }
    return ownBody_;
}

void Collider::destroyOwnBody() {
    if (!ownBody_) return;
    // Destroying a body also destroys its fixtures, which would leave fixture_ dangling.
    if (fixture_ && fixture_->GetBody() == ownBody_) dropFixture();
    ownBody_->GetWorld()->DestroyBody(ownBody_);
    ownBody_ = nullptr;
}

// Forgets the pointers without destroying anything through them. wantsFixture_ stays as it was, so
// joining a world and refreshing builds the fixture again.
void Collider::worldGone() {
    world_ = nullptr;
    fixture_ = nullptr;
    host_ = nullptr;
    ownBody_ = nullptr;
    dirty_ = true;
}

}  // namespace engine
