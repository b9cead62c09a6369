/*
 * Rebuilds a scene's Box2D bodies and fixtures in a separate world and steps it without the
 * engine. The constructor does all the copying, including the layer table that LayerFilter
 * consults for each candidate pair during step. StepClock works apart from the world and tells how
 * many steps a frame is due.
 */
#include "bench/bare_physics.h"

#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"

namespace bench {
namespace {

// Keeps rounding in the repeated sums from delaying a step that is exactly due.
constexpr double kTimeEpsilon = 1e-6;  // as the engine's frame counts its fixed steps

}  // namespace

bool BareWorld::LayerFilter::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    if (a->IsSensor() || b->IsSensor()) return false;
    const uintptr_t la = a->GetUserData().pointer, lb = b->GetUserData().pointer;
    // Must come before the lookup: kNoLayer is far beyond the table's 32 rows.
    if (la == kNoLayer || lb == kNoLayer) return true;
    return (touches[la] >> lb) & 1u;
}

BareWorld::BareWorld(engine::Scene& scene) : world_(b2Vec2(0, 0)) {
    auto& physics = scene.system<engine::PhysicsWorld>();
    physics.sync();
    b2World& source = physics.box2d();
    world_.SetGravity(source.GetGravity());
    // Box2D keeps only the pointer; filter_ is declared before world_ and so outlives it.
    world_.SetContactFilter(&filter_);
    // If layers 3 and 8 collide, bit 8 of touches[3] is set, and bit 3 of touches[8] when the
    // loops reach that order.
    for (int a = 0; a < 32; ++a)
        for (int b = 0; b < 32; ++b)
            if (engine::Physics::layersCollide(a, b)) filter_.touches[a] |= uint32_t{1} << b;

    for (b2Body* from = source.GetBodyList(); from; from = from->GetNext()) {
        b2BodyDef def;
        def.type = from->GetType();
        def.position = from->GetPosition();
        def.angle = from->GetAngle();
        def.linearVelocity = from->GetLinearVelocity();
        def.angularVelocity = from->GetAngularVelocity();
        def.linearDamping = from->GetLinearDamping();
        def.angularDamping = from->GetAngularDamping();
        def.allowSleep = from->IsSleepingAllowed();
        def.awake = from->IsAwake();
        def.fixedRotation = from->IsFixedRotation();
        def.bullet = from->IsBullet();
        def.enabled = from->IsEnabled();
        def.gravityScale = from->GetGravityScale();
        b2Body* to = world_.CreateBody(&def);
        for (b2Fixture* f = from->GetFixtureList(); f; f = f->GetNext()) {
            b2FixtureDef fixture;
            fixture.shape = f->GetShape();  // copied by Box2D
            fixture.friction = f->GetFriction();
            fixture.restitution = f->GetRestitution();
            fixture.restitutionThreshold = f->GetRestitutionThreshold();
            fixture.density = f->GetDensity();
            fixture.isSensor = f->IsSensor();
            fixture.filter = f->GetFilterData();
            const engine::Collider* collider = engine::PhysicsWorld::colliderOf(*f);
            const int layer = collider ? collider->gameObject().layer() : -1;
            fixture.userData.pointer =
                engine::Layers::valid(layer) ? static_cast<uintptr_t>(layer) : LayerFilter::kNoLayer;
            to->CreateFixture(&fixture);
        }
        // Done after the fixtures, because CreateFixture recomputes the mass from their densities
        // and would overwrite a mass set earlier. Box2D accepts mass data for dynamic bodies only.
        if (def.type == b2_dynamicBody) {
            b2MassData mass;
            from->GetMassData(&mass);
            to->SetMassData(&mass);
        }
    }
}

void BareWorld::step() {
    world_.Step(engine::Time::kFixedStep, engine::PhysicsWorld::kVelocityIterations,
                engine::PhysicsWorld::kPositionIterations);
}

// With a fixed step of 0.02 s, for example, six frames in turn give 0, 1, 1, 1, 1 and 1 steps: the
// first leaves 0.0167 s waiting, the second reaches 0.0333 s, runs one step and keeps 0.0133 s.
int StepClock::stepsThisFrame() {
    accumulator_ += 1.0 / 60.0;
    int steps = 0;
    // Time left when the cap ends the loop stays in the accumulator for the next frame.
    while (accumulator_ + kTimeEpsilon >= engine::Time::kFixedStep && steps < engine::Time::kMaxStepsPerFrame) {
        accumulator_ -= engine::Time::kFixedStep;
        ++steps;
    }
    return steps;
}

}  // namespace bench
