/*
 * Keeps a Box2D world and the scene's objects in agreement. Each fixed step runs in a set order:
 * changes made by code are taken into bodies and shapes, held forces are applied, the world is
 * stepped, the new poses are written back, and the overlaps found there go to the contact tracker.
 * Queries run the same take-over first, so they see moves made since the last step. Bodies and
 * colliders are listed by plain pointers the world does not own, so each must leave its list
 * before it dies.
 */
#include "engine/physics/physics_world.h"

#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"

#include <algorithm>

namespace engine {
namespace {

template <class T>
void addOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void removeFrom(std::vector<T*>& list, T& item) {
    // Removing an item that is not listed changes nothing, and the rest keep their order.
    list.erase(std::remove(list.begin(), list.end(), &item), list.end());
}

int depthOf(const GameObject& object) {
    int depth = 0;
    for (const GameObject* p = object.parent(); p; p = p->parent()) ++depth;
    return depth;
}

}  // namespace

PhysicsWorld::PhysicsWorld(Scene& scene)
    : SceneSystem(scene), world_(b2Vec2(Physics::gravity().x, Physics::gravity().y)) {
    // Box2D keeps only a pointer to the filter, so filter_ is declared before world_ and therefore
    // outlives it.
    world_.SetContactFilter(&filter_);
}

// Bodies only forget their pointers here; the Box2D bodies themselves are freed when world_ is
// destroyed, right after this function's own code has run.
PhysicsWorld::~PhysicsWorld() {
    // What is still here outlives the scene (kept across loads) and joins the next scene's world.
    for (Rigidbody* body : bodies_) body->worldGone();
    for (Collider* collider : colliders_) collider->worldGone();
}

Collider* PhysicsWorld::colliderOf(b2Fixture& fixture) {
    return reinterpret_cast<Collider*>(fixture.GetUserData().pointer);
}

bool PhysicsWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    // Triggers never push; their contacts come from the overlap tests after each step.
    if (a->IsSensor() || b->IsSensor()) return false;
    Collider* ca = colliderOf(*a);
    Collider* cb = colliderOf(*b);
    // A fixture without a collider behind it has no layer and collides with everything solid.
    if (!ca || !cb) return true;
    return Physics::layersCollide(ca->gameObject().layer(), cb->gameObject().layer());
}

void PhysicsWorld::addBody(Rigidbody& body) { addOnce(bodies_, body); }
void PhysicsWorld::removeBody(Rigidbody& body) { removeFrom(bodies_, body); }
void PhysicsWorld::addCollider(Collider& collider) { addOnce(colliders_, collider); }
void PhysicsWorld::removeCollider(Collider& collider) { removeFrom(colliders_, collider); }

void PhysicsWorld::fixedStep(float step) {
    sync();
    for (Rigidbody* body : bodies_) body->applyPendingForce();
    world_.Step(step, kVelocityIterations, kPositionIterations);
    writeBack();
    // Comes after the write-back, so trigger handlers find the objects where this step left them.
    updateTriggers();
}

void PhysicsWorld::sync() {
    applySettings();
    if (adoptPending_) adoptKeptObjects();
    // Bodies first: shapes are laid out relative to where their bodies now are.
    std::vector<Rigidbody*> bodies = bodies_;
    for (Rigidbody* body : bodies) body->syncPose();
    // Both loops walk copies, so a call that adds or drops a list entry does not invalidate them.
    std::vector<Collider*> colliders = colliders_;
    for (Collider* collider : colliders) collider->refresh();
}

void PhysicsWorld::applySettings() {
    uint64_t version = Physics::settingsVersion();
    if (version == settingsVersion_) return;
    settingsVersion_ = version;
    b2Vec2 gravity(Physics::gravity().x, Physics::gravity().y);
    bool gravityChanged = gravity != world_.GetGravity();
    world_.SetGravity(gravity);
    for (b2Body* body = world_.GetBodyList(); body; body = body->GetNext()) {
        // Box2D does not integrate sleeping bodies, so without waking them they would ignore the
        // new gravity.
        if (gravityChanged && body->GetType() == b2_dynamicBody) body->SetAwake(true);
        // Box2D keeps its filter decision for an existing contact; Refilter() makes it ask
        // ShouldCollide() again under the new layer rules.
        for (b2Fixture* fixture = body->GetFixtureList(); fixture; fixture = fixture->GetNext()) fixture->Refilter();
    }
}

void PhysicsWorld::adoptKeptObjects() {
    adoptPending_ = false;
    for (auto& object : scene().objects()) {
        if (!object->activeInHierarchy()) continue;
        for (auto& component : object->components()) {
            if (auto* body = dynamic_cast<Rigidbody*>(component.get()); body && body->wantsBody() && !body->box2dBody())
                body->ensureBody(*this);
            if (auto* collider = dynamic_cast<Collider*>(component.get());
                collider && collider->wantsFixture() && !collider->world())
                collider->join(*this);
        }
    }
}

void PhysicsWorld::writeBack() {
    // Parents first, so a parent's move does not shift a child body already placed.
    std::vector<std::pair<int, Rigidbody*>> ordered;
    ordered.reserve(bodies_.size());
    for (Rigidbody* body : bodies_) ordered.push_back({depthOf(body->gameObject()), body});
    std::stable_sort(ordered.begin(), ordered.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    for (auto& [depth, body] : ordered) body->writeBack();
    // Stamps are taken once all poses are written, so the next sync does not mistake these writes
    // for moves made by code.
    for (Rigidbody* body : bodies_) body->markSynced();
}

void PhysicsWorld::updateTriggers() {
    TriggerContacts::PairSet overlapping;
    for (Collider* trigger : colliders_) {
        b2Fixture* fixture = trigger->fixture();
        if (!trigger->isTrigger() || !fixture) continue;
        const b2Body& body = *fixture->GetBody();
        b2AABB box;
        fixture->GetShape()->ComputeAABB(&box, body.GetTransform(), 0);
        int layer = trigger->gameObject().layer();
        forEachFixture(box, [&](Collider& other, b2Fixture& otherFixture) {
            // Colliders sharing the trigger's body move as one with it and never form a pair with
            // it.
            if (&other == trigger || otherFixture.GetBody() == &body) return;
            if (!Physics::layersCollide(layer, other.gameObject().layer())) return;
            // The box query is only a coarse pass over enlarged boxes; this exact shape test
            // decides.
            if (!b2TestOverlap(fixture->GetShape(), 0, otherFixture.GetShape(), 0, body.GetTransform(),
                               otherFixture.GetBody()->GetTransform()))
                return;
            TriggerContacts::add(overlapping, *trigger, other);
        });
    }
    contacts_.step(std::move(overlapping));
}

Collider* PhysicsWorld::overlap(const b2Shape& shape, const b2Transform& where, uint32_t layerMask) {
    sync();
    b2AABB box;
    shape.ComputeAABB(&box, where, 0);
    Collider* best = nullptr;
    forEachFixture(box, [&](Collider& collider, b2Fixture& fixture) {
        if (!(Layers::bit(collider.gameObject().layer()) & layerMask)) return;
        // The lowest serial wins whatever order the query reports: with serial 4 as best, 7 is
        // skipped before the costly shape test, while 2 is tested and may replace it.
        if (best && best->serial() < collider.serial()) return;
        if (b2TestOverlap(&shape, 0, fixture.GetShape(), 0, where, fixture.GetBody()->GetTransform())) best = &collider;
    });
    return best;
}

}  // namespace engine
