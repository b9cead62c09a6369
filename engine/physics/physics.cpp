/*
 * Answers overlap queries against a scene's physics world and holds the gravity and layer rules
 * shared by all scenes. Queries reject non-finite input, build a temporary Box2D shape and hand it
 * to the world with the layer mask. Each accepted settings change raises a version number, so a
 * reader can notice it by comparing with the number it saw last.
 */
#include "engine/physics/physics.h"

#include "engine/core/log.h"
#include "engine/physics/body_frame.h"
#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"

#include <array>

namespace engine {
namespace {

constexpr Vec2 kDefaultGravity{0.0f, -9.81f};

struct Settings {
    Vec2 gravity = kDefaultGravity;
    std::array<uint32_t, Layers::kCount> collides;  // bit b of row a: layers a and b touch
    uint64_t version = 1;
    // All bits set: every layer touches every other, and itself, until told otherwise.
    Settings() { collides.fill(~uint32_t{0}); }
};

Settings& settings() {
    static Settings s;
    return s;
}

}  // namespace

Collider* Physics::overlapCircle(Scene& scene, Vec2 center, float radius, uint32_t layerMask) {
    // A radius of 0 is allowed and tests a single point, which overlapSegment relies on.
    if (!isFinite(center) || !std::isfinite(radius) || radius < 0.0f) return nullptr;
    PhysicsWorld* world = scene.findSystem<PhysicsWorld>();
    if (!world) return nullptr;  // nothing in this scene has ever had a shape
    b2CircleShape circle;
    circle.m_radius = radius;
    b2Transform where(b2Vec2(center.x, center.y), b2Rot(0.0f));
    return world->overlap(circle, where, layerMask);
}

Collider* Physics::overlapSegment(Scene& scene, Vec2 from, Vec2 to, uint32_t layerMask) {
    if (!isFinite(from) || !isFinite(to)) return nullptr;
    if (from.x == to.x && from.y == to.y) return overlapCircle(scene, from, 0.0f, layerMask);  // Box2D has no empty edge
    PhysicsWorld* world = scene.findSystem<PhysicsWorld>();
    if (!world) return nullptr;
    b2EdgeShape segment;
    segment.SetTwoSided(b2Vec2(from.x, from.y), b2Vec2(to.x, to.y));
    // The end points are already in world space, so the transform is the identity.
    return world->overlap(segment, b2Transform(b2Vec2_zero, b2Rot(0.0f)), layerMask);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
    if (!Layers::valid(a) || !Layers::valid(b)) {
        Log::error("no layer pair " + std::to_string(a) + ", " + std::to_string(b));
        return;
    }
    Settings& s = settings();
    // Both rows are written to keep the table symmetric, which lets layersCollide read just one.
    // Ignoring 0 and 8 clears bit 8 in row 0 and bit 0 in row 8.
    auto set = [&](int row, int column) {
        uint32_t& bits = s.collides[static_cast<size_t>(row)];
        bits = ignore ? (bits & ~Layers::bit(column)) : (bits | Layers::bit(column));
    };
    set(a, b);
    set(b, a);
    ++s.version;
}

bool Physics::layersCollide(int a, int b) {
    // An index outside the table has no rule and counts as touching.
    if (!Layers::valid(a) || !Layers::valid(b)) return true;
    return (settings().collides[static_cast<size_t>(a)] & Layers::bit(b)) != 0;
}

void Physics::setGravity(Vec2 gravity) {
    if (!isFinite(gravity)) {
        Log::error("gravity must be finite");
        return;
    }
    settings().gravity = gravity;
    ++settings().version;
}

Vec2 Physics::gravity() { return settings().gravity; }

void Physics::resetSettings() {
    // Fresh settings start at version 1 again, which a reader might already have seen. Carrying
    // the count on, say from 5 to 6, makes the reset show up as a change.
    uint64_t version = settings().version;
    settings() = Settings{};
    settings().version = version + 1;
}

uint64_t Physics::settingsVersion() { return settings().version; }

}  // namespace engine
