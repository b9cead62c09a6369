#pragma once
// The physics of one scene: a Box2D world stepped at every fixed step. Before a step (and before
// a query) it takes over what code changed on the objects; after it, it moves the objects to
// their bodies and hands out the trigger contacts of that step. Made by scene.system<PhysicsWorld>().

#include "engine/core/scene.h"
#include "engine/physics/trigger_contacts.h"

#include <box2d/box2d.h>

#include <cstdint>
#include <vector>

namespace engine {

class Collider;
class Rigidbody;

class PhysicsWorld : public SceneSystem {
public:
    // Box2D's solver iterations at every step.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    explicit PhysicsWorld(Scene& scene);
    ~PhysicsWorld() override;

    void fixedStep(float step) override;
    // Takes over moved objects, changed shapes, layers and settings.
    void sync();

    // Calls fn(Collider&, b2Fixture&) for every shape whose box meets `box`.
    template <class Fn>
    void forEachFixture(const b2AABB& box, Fn fn) {
        struct Query : b2QueryCallback {
            Fn& fn;
            explicit Query(Fn& f) : fn(f) {}
            bool ReportFixture(b2Fixture* fixture) override {
                if (auto* collider = colliderOf(*fixture)) fn(*collider, *fixture);
                return true;
            }
        } query(fn);
        world_.QueryAABB(&query, box);
    }
    // The earliest made collider whose shape overlaps `shape` (placed at `where`) on a layer in the mask.
    Collider* overlap(const b2Shape& shape, const b2Transform& where, uint32_t layerMask);

    size_t triggerPairCount() const { return contacts_.size(); }

    // --- used by bodies and colliders ---
    b2World& box2d() { return world_; }
    void addBody(Rigidbody& body);
    void removeBody(Rigidbody& body);
    void addCollider(Collider& collider);
    void removeCollider(Collider& collider);
    void colliderDestroyed(Collider& collider) { contacts_.colliderDestroyed(collider); }
    static Collider* colliderOf(b2Fixture& fixture);

private:
    class LayerFilter : public b2ContactFilter {
        bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    };

    void applySettings();
    void adoptKeptObjects();
    void writeBack();
    void updateTriggers();

    LayerFilter filter_;
    b2World world_;
    TriggerContacts contacts_;
    std::vector<Rigidbody*> bodies_;
    std::vector<Collider*> colliders_;  // enabled colliders on active objects
    uint64_t settingsVersion_ = 0;
    bool adoptPending_ = true;
};

}  // namespace engine
