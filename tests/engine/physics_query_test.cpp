/*
 * Checks layer names and masks, the table of layers that ignore each other, the circle and segment
 * queries, and a collider that outlives its scene. The query tests build a small scene, then run a
 * table of cases through it without stepping physics, so the answers come from the objects as they
 * stand. Layer names and physics settings are static and shared between tests, so a test defines
 * or resets what it depends on.
 */
#include "physics_fixture.h"

#include "engine/physics/layers.h"

#include <cmath>

namespace engine::testing {
namespace {

TEST(Layers, NamesIndexesAndMasks) {
    Log::setEcho(false);
    EXPECT_EQ(Layers::named("Default"), 0);
    EXPECT_EQ(Layers::named("Ground"), 8);
    EXPECT_EQ(Layers::name(8), "Ground");
    EXPECT_EQ(Layers::named("NoSuchLayer"), -1);
    EXPECT_EQ(Layers::name(40), "");
    Layers::define(12, "Enemy");
    // Indexes run from 0 to 31, one for each bit of a 32-bit mask, so 32 is refused and its name
    // stays unknown.
    Layers::define(32, "TooFar");
    Layers::define(-1, "Negative");
    EXPECT_EQ(Layers::named("Enemy"), 12);
    EXPECT_EQ(Layers::named("TooFar"), -1);
    // An unknown name adds no bit, although named() gives -1 for it: 256 + 4096 = 4352.
    EXPECT_EQ(Layers::mask({"Ground", "Enemy", "NoSuchLayer"}), (1u << 8) | (1u << 12));
    EXPECT_EQ(Layers::mask({}), 0u);
    Log::setEcho(true);
}

TEST(LayerMatrix, IgnoringIsSymmetricAndResets) {
    Physics::resetSettings();
    EXPECT_TRUE(Physics::layersCollide(3, 4));
    Physics::ignoreLayerCollision(3, 4);
    EXPECT_FALSE(Physics::layersCollide(3, 4));
    EXPECT_FALSE(Physics::layersCollide(4, 3));
    EXPECT_TRUE(Physics::layersCollide(3, 3));
    Physics::ignoreLayerCollision(31, 31);
    EXPECT_FALSE(Physics::layersCollide(31, 31));
    // An index out of range collides with everything asked here. Layer 31 ignores itself by now,
    // so clamping 99 to 31 would give false.
    EXPECT_TRUE(Physics::layersCollide(99, 31));
    Physics::resetSettings();
    EXPECT_TRUE(Physics::layersCollide(3, 4));
    EXPECT_TRUE(Physics::layersCollide(31, 31));
}

class OverlapTest : public PhysicsTest {};

TEST_F(OverlapTest, OverlapCircleHonoursTheLayerMask) {
    EXPECT_EQ(Physics::overlapCircle(scene(), {0, 0}, 5, ~0u), nullptr) << "an empty scene has nothing";
    Layers::define(12, "Enemy");
    GameObject& floor = object("Floor", {0, 0});
    floor.setLayer(Layers::named("Ground"));
    box(floor, {10, 1});
    GameObject& enemy = object("Enemy", {3, 1.5f});
    enemy.setLayer(12);
    body(enemy, BodyType::Dynamic, 0.0f);
    box(enemy, {1, 2}, true);
    GameObject& crate = object("Crate", {-3, 1});
    box(crate, {1, 1});
    GameObject& hidden = object("Hidden", {6, 5});
    box(hidden, {1, 1});
    hidden.setActive(false);
    GameObject& off = object("Off", {-6, 5});
    // Only the collider is disabled and its object stays active, whereas Hidden is inactive as a
    // whole. Queries skip both.
    box(off, {1, 1}).setEnabled(false);

    struct Case {
        Vec2 center;
        float radius;
        uint32_t mask;
        const char* expected;  // nullptr: nothing
    };
    const uint32_t ground = Layers::mask({"Ground"});
    const Case cases[] = {
        {{0, 0.6f}, 0.2f, ground, "Floor"},              // the foot just above the floor
        {{0, 0.8f}, 0.2f, ground, nullptr},              // clear of it
        {{3, 1.5f}, 0.1f, ground, nullptr},              // an enemy, not ground
        {{3, 1.5f}, 0.1f, Layers::mask({"Enemy"}), "Enemy"},  // triggers count
        {{-3, 1}, 0.1f, ground, nullptr},                // the crate is on Default
        {{-3, 1}, 0.1f, Layers::mask({"Default", "Ground"}), "Crate"},
        {{-3, 0.45f}, 0.1f, Layers::mask({"Default", "Ground"}), "Floor"},  // both: the earlier made
        {{6, 5}, 1, ~0u, nullptr},                       // inactive
        {{-6, 5}, 1, ~0u, nullptr},                      // disabled
        {{0, 3}, -1, ~0u, nullptr},                      // no such circle
    };
    for (const Case& c : cases) {
        Collider* found = Physics::overlapCircle(scene(), c.center, c.radius, c.mask);
        // A null result becomes a word, so that a failure prints which object was found, or that
        // none was.
        std::string name = found ? found->gameObject().name() : "nothing";
        EXPECT_EQ(name, c.expected ? c.expected : "nothing") << c.center.x << "," << c.center.y;
    }

    // Queries see moves made since the last step.
    enemy.transform().setPosition({0, 5, 0});
    Collider* found = Physics::overlapCircle(scene(), {0, 5}, 0.1f, Layers::mask({"Enemy"}));
    ASSERT_NE(found, nullptr);
    // A collider reports the Rigidbody on its own object, and null when there is none, as for the
    // floor.
    EXPECT_EQ(found->attachedBody(), enemy.getComponent<Rigidbody>());
    EXPECT_EQ(floor.getComponent<BoxCollider>()->attachedBody(), nullptr);
}

TEST_F(OverlapTest, OverlapSegmentFindsWhatTheLineCrosses) {
    EXPECT_EQ(Physics::overlapSegment(scene(), {0, 0}, {0, 1}, ~0u), nullptr) << "an empty scene has nothing";
    GameObject& floor = object("Floor", {0, 0});
    floor.setLayer(Layers::named("Ground"));
    box(floor, {10, 1});  // its top at y = 0.5
    GameObject& crate = object("Crate", {-3, 1});
    box(crate, {1, 1});

    struct Case {
        Vec2 from, to;
        uint32_t mask;
        const char* expected;  // nullptr: nothing
    };
    const uint32_t ground = Layers::mask({"Ground"});
    // The first two lines differ only in their lower end: 0.45 is below the floor's top at 0.5,
    // and 0.6 is above it. A line of no length is accepted and tested as a point. The NaN line
    // ends inside the floor, yet must find nothing.
    const Case cases[] = {
        {{0, 1.2f}, {0, 0.45f}, ground, "Floor"},    // a hero's centre down to a foot just inside the floor
        {{0, 1.2f}, {0, 0.6f}, ground, nullptr},     // the foot still above it: in the air
        {{-5, 2}, {5, 2}, ~0u, nullptr},             // over everything
        {{-5, 1}, {5, 1}, ground, nullptr},          // through the crate, which is not ground
        {{-5, 1}, {5, 1}, ~0u, "Crate"},
        {{0, 0.6f}, {0, 0.6f}, ground, nullptr},     // a point off the floor
        {{0, NAN}, {0, 0}, ~0u, nullptr},            // no such line
    };
    for (const Case& c : cases) {
        Collider* found = Physics::overlapSegment(scene(), c.from, c.to, c.mask);
        std::string name = found ? found->gameObject().name() : "nothing";
        EXPECT_EQ(name, c.expected ? c.expected : "nothing") << c.from.x << "," << c.from.y << " to " << c.to.x << ","
                                                             << c.to.y;
    }
}

// Uses no fixture, so it resets the clock, the settings and the scene manager itself.
TEST(KeptObjects, AColliderKeptAcrossALoadJoinsTheNextScene) {
    Time::reset();
    Physics::resetSettings();
    SceneManager::resetAll();
    std::vector<std::string> log;
    SceneManager::registerScene("First", [&](Scene& scene) {
        GameObject& keeper = scene.create("Keeper");
        // Kinematic, so gravity does not pull the keeper away from the place where the wall will
        // be made.
        keeper.addComponent<Rigidbody>().setBodyType(BodyType::Kinematic);
        keeper.addComponent<BoxCollider>().setTrigger(true);
        keeper.addComponent<ContactRecorder>().log = &log;
        SceneManager::keepAcrossLoads(keeper);
    });
    SceneManager::registerScene("Second", [](Scene& scene) { scene.create("Wall").addComponent<BoxCollider>(); });
    SceneManager::load("First");
    // There is nothing to touch in the first scene, so these frames add no contact lines to the
    // log.
    for (int i = 0; i < 3; ++i) SceneManager::runFrame(1.0f / 60.0f);
    SceneManager::load("Second");
    for (int i = 0; i < 3; ++i) SceneManager::runFrame(1.0f / 60.0f);
    ASSERT_GE(log.size(), 2u);
    // The recorder also logs when it is disabled. Finding the contact in the first entry therefore
    // shows that the load did not disable the kept object on the way.
    EXPECT_EQ(log[0], "Keeper begin Wall");
    EXPECT_EQ(log[1], "Keeper stay Wall");
    // Has to run while the log still exists, since the kept recorder holds a pointer to it and
    // writes there when disabled.
    SceneManager::resetAll();
}

}  // namespace
}  // namespace engine::testing
