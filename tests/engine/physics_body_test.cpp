/*
 * Steps rigid bodies through the simulation and compares velocities, positions and sleep state
 * with hand-computed numbers. The BodyTest cases build objects with the fixture's helpers, change
 * them and call runSteps, each step being 0.02 seconds, while BodyRest runs whole frames through
 * SceneManager. Jumper and Driver act from inside the physics step, as game components do. Layer
 * pairs and gravity are static settings shared by all scenes, so a case that changes them can
 * affect the next one unless they are reset.
 */
#include "physics_fixture.h"

#include "engine/physics/layers.h"

#include <box2d/box2d.h>
#include <nlohmann/json.hpp>

#include <cmath>
#include <optional>

namespace engine::testing {
namespace {

class BodyTest : public PhysicsTest {};

// Pushes once, from its physics step, like a hero's jump.
class Jumper : public Component {
public:
    // A one-shot request: a test sets it and the next physics step uses it up.
    bool jump = false;
    void onPhysicsStep() override {
        if (!jump) return;
        // Cleared before the push, so one request gives one push however many steps follow.
        jump = false;
        gameObject().getComponent<Rigidbody>()->addForce({0, 350});
    }
};

// Keeps a body awake the way a hero controller does: it sets the velocity every step.
class Driver : public Component {
public:
    float speed = 0;
    void onPhysicsStep() override {
        Rigidbody& body = *gameObject().getComponent<Rigidbody>();
        // Only x is replaced. Writing y back as it was read lets the body fall normally, and any
        // small vertical speed left after landing is carried on, not hidden.
        body.setVelocity({speed, body.velocity().y});
    }
};

// The parameter is the Driver's speed. With nullopt no Driver is added; 0 still writes a velocity
// every step but goes nowhere; 3 slides the crate.
class BodyRest : public ::testing::TestWithParam<std::optional<float>> {};

TEST_P(BodyRest, ABoxOnTheGroundReportsAVerticalVelocityOfExactlyZero) {
    // Through the scene manager, the way the game runs its frames.
    Time::reset();
    // This suite does not derive from PhysicsTest, so it clears the shared settings and scenes
    // itself, here and again at the end.
    Physics::resetSettings();
    SceneManager::resetAll();
    std::optional<float> drive = GetParam();
    SceneManager::registerScene("Rest", [drive](Scene& scene) {
        GameObject& ground = scene.create("Ground");
        ground.setLayer(Layers::named("Ground"));
        // Wide enough for the sliding case: 240 frames are 4 seconds, about 12 units at speed 3,
        // and the ground reaches 100 units to each side.
        ground.addComponent<BoxCollider>().setSize({200, 1});
        GameObject& crate = scene.create("Crate");
        // The crate drops 5 units, from 6 to a rest at 1: the ground's top at 0.5 plus half the
        // crate's height.
        crate.transform().setPosition({0, 6, 0});
        crate.addComponent<Rigidbody>().setMass(2);
        crate.addComponent<BoxCollider>();
        if (drive) crate.addComponent<Driver>().speed = *drive;
    });
    ASSERT_TRUE(SceneManager::load("Rest"));
    Rigidbody* crate = SceneManager::active()->find("Crate")->getComponent<Rigidbody>();
    // Half a second of free fall reaches about -4.9, and the 5-unit drop takes about one second,
    // so the crate is still in the air at the next check.
    for (int i = 0; i < 30; ++i) SceneManager::runFrame(1.0f / 60.0f);
    EXPECT_LT(crate->velocity().y, -3.0f) << "falls first";
    // Lands and settles; from then on it reads exactly zero, asleep or held awake.
    for (int i = 0; i < 90; ++i) SceneManager::runFrame(1.0f / 60.0f);
    for (int i = 0; i < 120; ++i) {
        SceneManager::runFrame(1.0f / 60.0f);
        // The comparison is exact on purpose, since a tiny leftover speed would pass a tolerance.
        // ASSERT stops at the first bad frame and names it.
        ASSERT_EQ(crate->velocity().y, 0.0f) << "frame " << i;
    }
    EXPECT_NEAR(crate->transform().position().y, 1.0f, 0.02f);
    if (drive && *drive > 0) {
        EXPECT_TRUE(crate->box2dBody()->IsAwake());
        EXPECT_GT(crate->velocity().x, 2.5f);  // set every step, less the friction of one step
    }
    SceneManager::resetAll();
    Physics::resetSettings();
}

INSTANTIATE_TEST_SUITE_P(Ways, BodyRest, ::testing::Values(std::nullopt, 0.0f, 3.0f),
                         [](const auto& info) {
                             // Emptiness is tested first, because dereferencing an empty optional
                             // is undefined behaviour.
                             return !info.param ? std::string("LeftAlone")
                                                : *info.param == 0 ? std::string("HeldStill") : std::string("Sliding");
                         });

TEST_F(BodyTest, SolidsCollideUnlessTheirLayersAreSwitchedOff) {
    struct Case {
        const char* name;
        bool groundIsTrigger;
        bool ignoreAtStart;
        // Whether the crate still lies on the ground after 50 steps.
        bool rests;
    };
    const Case cases[] = {
        {"Solid", false, false, true},
        {"TriggerGround", true, false, false},
        {"IgnoredLayers", false, true, false},
    };
    for (const Case& c : cases) {
        // The "Solid" case ends with the layer pair ignored. Without this reset the later crates
        // would fall through for that reason and not for their own.
        Physics::resetSettings();
        // The pointer difference is the case's index, so the cases stand at x = 0, 10 and 20,
        // clear of each other.
        float x = 10.0f * static_cast<float>(&c - cases);
        GameObject& ground = object(std::string(c.name) + "Ground", {x, 0});
        ground.setLayer(Layers::named("Ground"));
        box(ground, {2, 1}, c.groundIsTrigger);
        GameObject& crate = object(std::string(c.name) + "Crate", {x, 2});
        crate.setLayer(3);
        Rigidbody& rb = body(crate, BodyType::Dynamic);
        box(crate, {1, 1});
        if (c.ignoreAtStart) Physics::ignoreLayerCollision(3, Layers::named("Ground"));
        runSteps(50);
        // A resting crate has its centre at 1: ground top 0.5 plus half its height. One that falls
        // through for a full second is far below 0.9.
        EXPECT_EQ(crate.transform().position().y > 0.9f, c.rests) << c.name;
        if (c.rests) {
            // The wait is bounded to 200 steps (4 seconds), so a body that never sleeps fails the
            // ASSERT and does not hang the test.
            for (int i = 0; i < 200 && rb.box2dBody()->IsAwake(); ++i) runSteps(1);
            ASSERT_FALSE(rb.box2dBody()->IsAwake());
            // Switching the pair off while it sleeps on the ground lets it fall through.
            Physics::ignoreLayerCollision(3, Layers::named("Ground"));
            // 25 steps of falling cover about 1.3 units, which takes the centre from 1 to below 0.
            runSteps(25);
            EXPECT_LT(crate.transform().position().y, 0.5f) << c.name;
        }
        ground.destroy();
        crate.destroy();
    }
}

TEST_F(BodyTest, AForceActsForExactlyOneStep) {
    GameObject& hero = object("Hero", {0, 5});
    // With gravity scale 0 the push is the only source of speed, so the result is just force *
    // step / mass.
    Rigidbody& rb = body(hero, BodyType::Dynamic, 0.0f);
    box(hero, {0.5f, 2.0f});  // the shape's size does not change the mass
    rb.setMass(2.5f);
    Jumper& jumper = hero.addComponent<Jumper>();
    runSteps(1);
    EXPECT_EQ(rb.velocity().y, 0.0f);

    jumper.jump = true;
    runSteps(1);
    // 350 * 0.02 / 2.5 = 2.8.
    EXPECT_FLOAT_EQ(rb.velocity().y, 350.0f * 0.02f / 2.5f);
    // Were the force kept, each of these steps would add another 2.8.
    runSteps(3);
    EXPECT_FLOAT_EQ(rb.velocity().y, 350.0f * 0.02f / 2.5f) << "the force lingered";

    // Pushed from outside the physics phase, it waits for the next step.
    rb.setVelocity({0, 0});
    rb.addForce({100, 0});
    EXPECT_EQ(rb.velocity().x, 0.0f);
    runSteps(1);
    EXPECT_FLOAT_EQ(rb.velocity().x, 100.0f * 0.02f / 2.5f);
}

TEST_F(BodyTest, VelocityImpulseGravityScaleAndKinds) {
    struct Case {
        const char* name;
        BodyType type;
        float gravityScale;
        // Runs once the mass, shape and layer are set, right before the single step that is
        // measured.
        std::function<void(Rigidbody&)> act;
        Vec2 velocityAfterOneStep;
    };
    // The speed one step of gravity adds: -9.81 * 0.02 = -0.1962.
    const float g = -9.81f * 0.02f;
    const Case cases[] = {
        {"SetVelocity", BodyType::Dynamic, 0, [](Rigidbody& b) { b.setVelocity({3, -1}); }, {3, -1}},
        {"Impulse", BodyType::Dynamic, 0, [](Rigidbody& b) { b.addImpulse({4, 8}); }, {2, 4}},  // mass 2
        {"Gravity", BodyType::Dynamic, 1, [](Rigidbody&) {}, {0, g}},
        {"DoubleGravity", BodyType::Dynamic, 2, [](Rigidbody&) {}, {0, 2 * g}},
        {"KinematicIgnoresGravity", BodyType::Kinematic, 1, [](Rigidbody& b) { b.setVelocity({1, 0}); }, {1, 0}},
        {"KinematicIgnoresForce", BodyType::Kinematic, 1, [](Rigidbody& b) { b.addForce({0, 500}); }, {0, 0}},
        {"StaticStays", BodyType::Static, 1, [](Rigidbody& b) { b.setVelocity({1, 0}); }, {0, 0}},
    };
    for (const Case& c : cases) {
        GameObject& o = object(c.name, {0, 0});
        Rigidbody& rb = body(o, c.type, c.gravityScale);
        rb.setMass(2);
        box(o, {1, 1});
        o.setLayer(31);  // the cases must not push each other
        Physics::ignoreLayerCollision(31, 31);
        c.act(rb);
        runSteps(1);
        EXPECT_NEAR(rb.velocity().x, c.velocityAfterOneStep.x, 1e-5f) << c.name;
        EXPECT_NEAR(rb.velocity().y, c.velocityAfterOneStep.y, 1e-5f) << c.name;
        // The step moves the body by the velocity it ends with: 3 * 0.02 = 0.06 for "SetVelocity",
        // 2 * 0.02 = 0.04 for "Impulse".
        EXPECT_NEAR(o.transform().position().x, c.velocityAfterOneStep.x * 0.02f, 1e-5f) << c.name;
        o.destroy();
    }
}

TEST_F(BodyTest, SpinIsInDegreesPerSecondAndFreezingStopsIt) {
    GameObject& wheel = object("Wheel", {0, 0});
    Rigidbody& rb = body(wheel, BodyType::Kinematic);
    wheel.addComponent<CircleCollider>();
    rb.setAngularVelocity(90);
    EXPECT_FLOAT_EQ(rb.angularVelocity(), 90);
    runSteps(50);  // one second
    EXPECT_NEAR(wheel.transform().rotation(), 90.0f, 0.01f);

    // Freezing has to hold against a spin set afterwards too; 10 steps at 90 degrees per second
    // would otherwise add 18 degrees.
    rb.setFreezeRotation(true);
    rb.setAngularVelocity(90);
    runSteps(10);
    EXPECT_NEAR(wheel.transform().rotation(), 90.0f, 0.01f);
}

TEST_F(BodyTest, CodeMovesTheBodyAndTheObjectFollowsItsBody) {
    GameObject& crate = object("Crate", {0, 10});
    Rigidbody& rb = body(crate, BodyType::Dynamic);
    box(crate, {1, 1});
    GameObject& marker = object("Marker", {0, 1}, &crate);  // a child shape rides along
    box(marker, {0.2f, 0.2f}, true);
    runSteps(10);
    float fallen = crate.transform().position().y;
    EXPECT_LT(fallen, 10.0f);
    EXPECT_EQ(marker.transform().position().y, fallen + 1.0f);
    float speed = rb.velocity().y;

    crate.transform().setPosition({5, 20, 0});  // keeps its speed, changes its place
    runSteps(1);
    EXPECT_NEAR(crate.transform().position().x, 5.0f, 1e-5f);
    // Gravity changes the speed first, and the new speed then moves the body. After ten steps the
    // speed is about -1.962, so y becomes 20 + (-1.962 - 0.1962) * 0.02, about 19.957.
    EXPECT_NEAR(crate.transform().position().y, 20.0f + (speed - 9.81f * 0.02f) * 0.02f, 1e-4f);
    // These look for the marker, one unit above the crate: its shape must be found at the new
    // place, and none may be left at the old one.
    EXPECT_NE(Physics::overlapCircle(scene(), {5, 21}, 0.05f, ~0u), nullptr);
    EXPECT_EQ(Physics::overlapCircle(scene(), {0, fallen + 1.0f}, 0.05f, ~0u), nullptr);
}

TEST_F(BodyTest, ReparentingMovesBodiesAndShapesWithTheNewParent) {
    GameObject& hand = object("Hand", {5, 5});
    GameObject& post = object("Post", {0, 0});  // a static shape
    box(post, {0.2f, 0.2f});
    GameObject& crate = object("Crate", {1, 0});
    body(crate, BodyType::Kinematic);
    box(crate, {0.2f, 0.2f});
    runSteps(1);
    post.setParent(&hand);   // local (0, 0) under the hand: now at (5, 5)
    crate.setParent(&hand);  // now at (6, 5)
    auto at = [&](float x, float y) {
        Collider* c = Physics::overlapCircle(scene(), {x, y}, 0.05f, ~0u);
        return c ? c->gameObject().name() : std::string("nothing");
    };
    // Queried before any step has run, so the reparenting alone must show in the world.
    EXPECT_EQ(at(5, 5), "Post");
    EXPECT_EQ(at(6, 5), "Crate");
    EXPECT_EQ(at(0, 0), "nothing");
    EXPECT_EQ(at(1, 0), "nothing");
    runSteps(1);
    // The step must not write the body's former place, (1, 0), back to the object.
    EXPECT_EQ(crate.transform().position(), (Vec3{6, 5, 0}));
}

TEST_F(BodyTest, MovingTheGroundAwayWakesWhatRestsOnIt) {
    GameObject& ground = object("Ground", {0, 0});
    box(ground, {4, 1});
    GameObject& crate = object("Crate", {0, 1.1f});
    Rigidbody& rb = body(crate, BodyType::Dynamic);
    box(crate, {1, 1});
    for (int i = 0; i < 200 && rb.box2dBody()->IsAwake(); ++i) runSteps(1);
    ASSERT_FALSE(rb.box2dBody()->IsAwake());
    // Box2D does not move a sleeping body, so a crate that is not woken would hang at y = 1 with
    // nothing under it.
    ground.transform().setPosition({10, 0, 0});
    // Ten steps of falling are about 0.2 units, enough to pass from 1 to below 0.9.
    runSteps(10);
    EXPECT_LT(crate.transform().position().y, 0.9f);
}

TEST_F(BodyTest, DescribeAddsTheVelocity) {
    GameObject& o = object("Probe", {0, 0});
    Rigidbody& rb = body(o, BodyType::Kinematic);
    rb.setVelocity({1.5f, -2});
    nlohmann::json probe = nlohmann::json::object();
    // 1.5 and -2 are exact in binary, so the JSON values can be compared for equality.
    rb.describe(probe);
    EXPECT_EQ(probe, nlohmann::json::parse(R"({"velocity":[1.5,-2.0]})"));
}

TEST_F(BodyTest, SettingsSurviveABodyBeingSwitchedOffAndOn) {
    GameObject& o = object("Hero", {0, 0});
    Rigidbody& rb = body(o, BodyType::Dynamic, 0.0f);
    box(o, {1, 1});
    rb.setMass(3);
    rb.setVelocity({2, 0});
    o.setActive(false);
    EXPECT_EQ(rb.velocity(), (Vec2{2, 0}));
    o.setActive(true);
    runSteps(1);
    EXPECT_FLOAT_EQ(rb.velocity().x, 2.0f);
    // An impulse changes the speed at once, without a step. 3 / 3 adds 1 to the 2 already there;
    // had the mass gone back to its default of 1, the result would be 5.
    rb.addImpulse({3, 0});
    EXPECT_FLOAT_EQ(rb.velocity().x, 3.0f);
    EXPECT_FLOAT_EQ(rb.mass(), 3.0f);
}

TEST_F(BodyTest, BadNumbersAreRefused) {
    Log::setEcho(false);
    GameObject& o = object("Hero", {0, 0});
    Rigidbody& rb = body(o, BodyType::Dynamic, 0.0f);
    BoxCollider& shape = box(o, {1, 1});
    const float nan = std::nanf("");
    rb.setVelocity({nan, 0});
    rb.addForce({0, INFINITY});
    rb.addImpulse({nan, nan});
    rb.setMass(0);
    rb.setMass(-1);
    rb.setGravityScale(nan);
    rb.setAngularVelocity(INFINITY);
    shape.setSize({nan, 1});
    shape.setOffset({INFINITY, 0});
    Physics::setGravity({nan, 0});
    // Gives a value that slipped through time to spread: a NaN velocity would make the position
    // NaN, which equals nothing and fails the comparison below.
    runSteps(2);
    Log::setEcho(true);
    EXPECT_EQ(rb.velocity(), (Vec2{0, 0}));
    EXPECT_FLOAT_EQ(rb.mass(), 1.0f);
    EXPECT_EQ(shape.size(), (Vec2{1, 1}));
    EXPECT_EQ(o.transform().position(), (Vec3{0, 0, 0}));
    EXPECT_EQ(Physics::gravity(), (Vec2{0, -9.81f}));

    // An object placed at no finite point simply has no shape until it is placed again.
    o.transform().setPosition({nan, 0, 0});
    // A step runs while the position is NaN, so the simulation itself has to cope with it, not
    // just the return to a finite place.
    runSteps(1);
    o.transform().setPosition({0, 0, 0});
    runSteps(1);
    EXPECT_NE(Physics::overlapCircle(scene(), {0, 0}, 0.1f, ~0u), nullptr);
}

}  // namespace
}  // namespace engine::testing
