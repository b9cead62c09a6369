/*
 * Checks that colliders follow a transform that is turned, negatively scaled or rotated, also when
 * two such changes cancel. A test changes the transform directly, then asks an overlap query for
 * the shape at its new place before any further step runs. The contact test then runs one more
 * step, and the log shows whether the old contact ended or went on.
 */
#include "physics_fixture.h"

#include <tuple>

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

// The ways an object can be mirrored, or turned round, with where its +x child ends up.
struct MirrorCase {
    const char* name;
    std::function<void(Transform&)> apply;
    float childX;  // world x of a child placed at local (+1, 0)
    float childY;
    // GoogleTest finds this by argument-dependent lookup and prints the name instead of the raw
    // bytes of the struct.
    friend void PrintTo(const MirrorCase& c, std::ostream* os) { *os << c.name; }
};

class MirrorTest : public PhysicsTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorTest, ChildHitAreaAndItsContactFollowTheMirror) {
    const MirrorCase& c = GetParam();
    GameObject& hero = object("Hero", {0, 0});
    // No gravity and no rotation, so the steps leave the hero exactly at the origin, which the
    // last check relies on.
    body(hero, BodyType::Dynamic, 0.0f).setFreezeRotation(true);
    box(hero, {0.6f, 1.0f});
    GameObject& hitArea = object("HitArea", {1, 0}, &hero);
    box(hitArea, {0.4f, 0.4f}, true);
    record(hitArea);
    // Targets on every side; only the one under the hit area touches it.
    for (auto [name, x, y] : {std::tuple{"Right", 1.0f, 0.0f}, {"Left", -1.0f, 0.0f}, {"Up", 0.0f, 1.0f}}) {
        GameObject& target = object(name, {x, y});
        box(target, {0.4f, 0.4f});
    }
    runSteps(1);
    EXPECT_EQ(takeLog(), Lines{"HitArea begin Right"});

    c.apply(hero.transform());
    // A target also covers this point. The query returns the earlier made collider, so the hit
    // area has to be created before the targets.
    Collider* found = Physics::overlapCircle(scene(), {c.childX, c.childY}, 0.05f, ~0u);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->gameObject().name(), "HitArea") << "the hit area's shape is not at its new place";

    runSteps(1);
    std::string now = c.childX > 0.5f ? "Right" : c.childX < -0.5f ? "Left" : "Up";
    // A mirror that cancels out leaves the pair touching, so the contact stays. Otherwise the old
    // contact ends before the new one begins.
    Lines expected = now == "Right" ? Lines{"HitArea stay Right"} : Lines{"HitArea end Right", "HitArea begin " + now};
    EXPECT_EQ(takeLog(), expected);
    // The body did not move: only its shape did.
    EXPECT_EQ(hero.transform().position(), (Vec3{0, 0, 0}));
}

INSTANTIATE_TEST_SUITE_P(
    Ways, MirrorTest,
    ::testing::Values(MirrorCase{"Turned", [](Transform& t) { t.setTurned(true); }, -1, 0},
                      MirrorCase{"NegativeScale", [](Transform& t) { t.setLocalScale({-1, 1}); }, -1, 0},
                      MirrorCase{"TurnedAndNegativeScaleCancel",
                                 [](Transform& t) {
                                     t.setTurned(true);
                                     // Each call flips x once, so the child is back at +1.
                                     t.setLocalScale({-1, 1});
                                 },
                                 1, 0},
                      MirrorCase{"Rotated", [](Transform& t) { t.setLocalRotation(90); }, 0, 1},
                      MirrorCase{"TurnedBackAgain",
                                 [](Transform& t) {
                                     t.setTurned(true);
                                     t.setTurned(false);
                                 },
                                 1, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MirrorTest, AShapeOffsetOnTheBodyItselfFlipsWithTheTurn) {
    GameObject& hero = object("Hero", {2, 0});
    body(hero, BodyType::Kinematic);
    BoxCollider& shape = box(hero, {0.5f, 0.5f}, true);
    // Centre at 2 + 1 = 3 before the turn and at 2 - 1 = 1 after it; y stays 0.5.
    shape.setOffset({1, 0.5f});
    runSteps(1);
    auto at = [&](float x, float y) { return Physics::overlapCircle(scene(), {x, y}, 0.05f, ~0u) != nullptr; };
    EXPECT_TRUE(at(3, 0.5f));
    hero.transform().setTurned(true);
    EXPECT_FALSE(at(3, 0.5f));
    EXPECT_TRUE(at(1, 0.5f));

    // Resized and moved while running, still under the mirror.
    shape.setSize({2, 0.5f});
    // The centre is now 2 - 2 = 0 and the half width 1, so the shape spans x from -1 to 1 and y
    // from -0.25 to 0.25.
    shape.setOffset({2, 0});
    EXPECT_TRUE(at(-0.9f, 0));
    EXPECT_FALSE(at(0.5f, 0.5f));
}

TEST_F(MirrorTest, CircleRadiusGrowsWithScaleAndFollowsAMirroredParent) {
    GameObject& parent = object("Parent", {0, 0});
    GameObject& child = object("Child", {1, 0}, &parent);
    CircleCollider& circle = child.addComponent<CircleCollider>();
    EXPECT_FLOAT_EQ(circle.radius(), 0.5f);
    circle.setRadius(0.25f);
    auto at = [&](float x) { return Physics::overlapCircle(scene(), {x, 0}, 0.01f, ~0u) != nullptr; };
    EXPECT_TRUE(at(1.2f));
    EXPECT_FALSE(at(1.3f));

    // The radius takes the size of the scale without its sign, 0.25 * 2 = 0.5, so the circle's
    // left edge is at -2.5.
    parent.transform().setLocalScale({-2, 2});  // child now at -2, radius 0.5
    EXPECT_TRUE(at(-2.45f));
    EXPECT_FALSE(at(-2.55f));
    EXPECT_FALSE(at(1.0f));
}

}  // namespace
}  // namespace engine::testing
