#pragma once
// A collision shape on an object. It belongs to the nearest Rigidbody on its object or above
// (placed relative to that body, with the mirror and scale of the objects between); with none
// it is static. The component's enabled flag puts the shape in and out of the world.
//
// A solid collider collides. A trigger pushes nothing and makes contacts with any shape of
// another body on a layer that touches its own: every active, enabled component of both
// objects hears onTriggerBegin at the first physics step of an overlap, onTriggerStay at each
// later one, and onTriggerEnd at the first step without it. Disabling or deactivating a side
// ends its contacts at the next step (the switched-off side hears nothing more); destroying a
// side ends them at once, during the destroy.

#include "engine/core/component.h"
#include "engine/core/math.h"

#include <cstdint>
#include <memory>

class b2Body;
class b2Fixture;
class b2Shape;

namespace engine {

class PhysicsWorld;
class Rigidbody;
class ShapeFrame;

class Collider : public Component {
public:
    Collider();
    ~Collider() override;

    bool isTrigger() const { return trigger_; }
    void setTrigger(bool trigger);
    // Where the shape's centre sits in the object's own (mirrored, scaled) frame.
    Vec2 offset() const { return offset_; }
    void setOffset(Vec2 offset);
    // The nearest body on this object or above; nullptr when the collider is static.
    Rigidbody* attachedBody() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // --- used by the physics module ---
    uint64_t serial() const { return serial_; }  // creation order, for a stable contact order
    b2Fixture* fixture() const { return fixture_; }
    bool wantsFixture() const { return wantsFixture_; }
    PhysicsWorld* world() const { return world_; }
    void join(PhysicsWorld& world);
    // Brings the shape up to date with the object: its body, placement, mirror, size and layer.
    void refresh();
    void dropFixture();
    void worldGone();

protected:
    // The shape in the body's frame, or nullptr when it has no area.
    virtual std::unique_ptr<b2Shape> makeShape(const ShapeFrame& frame) const = 0;
    // Size or offset changed: the shape is rebuilt at the next sync.
    void shapeChanged() { dirty_ = true; }

private:
    void leave();
    void rebuild(b2Body& target, Rigidbody* body, const b2Shape* shape);
    b2Body* ownStaticBody();
    void destroyOwnBody();

    uint64_t serial_;
    bool trigger_ = false;
    Vec2 offset_;
    bool wantsFixture_ = false;  // enabled on an active object
    bool dirty_ = true;
    PhysicsWorld* world_ = nullptr;
    b2Fixture* fixture_ = nullptr;
    Rigidbody* host_ = nullptr;    // the body the fixture hangs on, when not static
    b2Body* ownBody_ = nullptr;    // the internal body of a static collider
    uint64_t shapeStamp_ = 0;
    uint64_t ownBodyStamp_ = 0;
    int layer_ = 0;
};

}  // namespace engine
