/*
 * Checks which contact calls each object hears, in what order and at which step. record() makes an
 * object write its calls as lines such as "Zone begin Player" into one log shared by the test, and
 * takeLog() returns the lines so far and empties it, so each check sees only what happened since
 * the last one. A pair gives begin at its first step, stay at each later one and end once it
 * parts. The parameterised suites vary the kinds of collider, the ways to leave a contact, and
 * handlers that switch off or destroy a party while contacts are being handed out.
 */
#include "physics_fixture.h"

#include "engine/physics/layers.h"
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <optional>

namespace engine::testing {
namespace {

using Lines = std::vector<std::string>;

class ContactsTest : public PhysicsTest {};

TEST_F(ContactsTest, BeginsOnActivationStaysEveryStepAndEndsOnDeactivation) {
    GameObject& zone = object("Zone", {0, 0});
    box(zone, {2, 2}, true);
    record(zone);
    scene().beginBuild();
    GameObject& player = object("Player", {0.5f, 0});
    body(player, BodyType::Kinematic);
    box(player, {1, 1});
    record(player);
    // Switched off before the build ends, so the player never becomes active, and the first log
    // has no "Player disabled" line in it.
    player.setActive(false);
    scene().endBuild();

    runSteps(3);
    EXPECT_EQ(takeLog(), Lines{});

    player.setActive(true);
    runSteps(1);
    // The first step gives begin without a stay. In the ordered checks here, the object created
    // earlier is told first.
    EXPECT_EQ(takeLog(), (Lines{"Zone begin Player", "Player begin Zone"}));

    runSteps(4);
    Lines stays;
    // Both sides hear one stay per step, taking turns within the step, so four steps give eight
    // lines.
    for (int i = 0; i < 4; ++i) stays.insert(stays.end(), {"Zone stay Player", "Player stay Zone"});
    EXPECT_EQ(takeLog(), stays);

    player.setActive(false);
    // The disable is heard at once, inside setActive; the end of the contact waits for the next
    // step.
    EXPECT_EQ(takeLog(), Lines{"Player disabled"});
    runSteps(1);
    // The deactivated side hears nothing after its disable; the other side hears the end.
    EXPECT_EQ(takeLog(), Lines{"Zone end Player"});
    runSteps(2);
    EXPECT_EQ(takeLog(), Lines{});
}

// Which pairs make a contact: at least one trigger, layers that touch, two bodies, an overlap.
struct PairCase {
    const char* name;
    std::optional<BodyType> bodyA, bodyB;  // none: a static collider without a body
    bool triggerA, triggerB;
    bool expectContact;
    // GoogleTest finds this by argument-dependent lookup and prints the case's name in place of
    // its raw bytes.
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

// PhysicsTest is already a GoogleTest fixture, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ContactPairTest : public PhysicsTest, public ::testing::WithParamInterface<PairCase> {};

TEST_P(ContactPairTest, ContactExistsExactlyWhenExpected) {
    const PairCase& c = GetParam();
    GameObject& a = object("A", {0, 0});
    // Gravity scale 0 keeps dynamic bodies where they were placed, so the overlap lasts through
    // both steps.
    if (c.bodyA) body(a, *c.bodyA, 0.0f);
    box(a, {1, 1}, c.triggerA);
    record(a);
    // Unit boxes offset by (0.6, 0.2) overlap by 0.4 by 0.8 in every case, so only the kinds of
    // collider decide the outcome.
    GameObject& b = object("B", {0.6f, 0.2f});
    if (c.bodyB) body(b, *c.bodyB, 0.0f);
    box(b, {1, 1}, c.triggerB);
    record(b);

    runSteps(2);
    Lines expected;
    if (c.expectContact) expected = {"A begin B", "B begin A", "A stay B", "B stay A"};
    EXPECT_EQ(takeLog(), expected);
}

// Box2D makes contacts of its own only where at least one body is dynamic. The first three cases
// have none and still expect a contact, so they fail if the engine relies on Box2D's contacts
// alone.
INSTANTIATE_TEST_SUITE_P(
    Kinds, ContactPairTest,
    ::testing::Values(PairCase{"StaticTriggerAndKinematic", std::nullopt, BodyType::Kinematic, true, false, true},
                      PairCase{"KinematicTriggerAndStatic", BodyType::Kinematic, std::nullopt, true, false, true},
                      PairCase{"StaticTriggerAndStaticSolid", std::nullopt, std::nullopt, true, false, true},
                      PairCase{"StaticBodyTriggerAndDynamic", BodyType::Static, BodyType::Dynamic, true, false, true},
                      PairCase{"TwoTriggers", BodyType::Dynamic, BodyType::Kinematic, true, true, true},
                      PairCase{"TwoSolids", BodyType::Kinematic, std::nullopt, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, ShapesOfOneBodyNeverTouchEachOther) {
    GameObject& hero = object("Hero", {0, 0});
    body(hero, BodyType::Dynamic, 0.0f);
    box(hero, {1, 1});
    record(hero);
    // Having no Rigidbody of its own, the child adds its shape to the hero's body. It is a trigger
    // overlapping a solid, which would count as a contact between two separate bodies.
    GameObject& area = object("Area", {0.3f, 0}, &hero);
    box(area, {1, 1}, true);
    record(area);
    runSteps(3);
    EXPECT_EQ(takeLog(), Lines{});
}

TEST_F(ContactsTest, ASleepingBodyStillMakesContacts) {
    GameObject& ground = object("Ground", {0, 0});
    box(ground, {20, 1});
    GameObject& crate = object("Crate", {0, 1.2f});
    Rigidbody& crateBody = body(crate, BodyType::Dynamic);
    box(crate, {1, 1});
    record(crate);
    // Bounded to 200 steps, so a crate that never sleeps fails the ASSERT below and does not loop
    // forever.
    for (int i = 0; i < 200 && crateBody.box2dBody()->IsAwake(); ++i) runSteps(1);
    ASSERT_FALSE(crateBody.box2dBody()->IsAwake());

    takeLog();
    GameObject& zone = object("Zone", {0, 1.5f});  // clear of the ground
    // The zone spans y from 0.8 to 2.2: above the ground's top at 0.5, yet over the upper 0.7 of
    // the crate, which rests between 0.5 and 1.5.
    box(zone, {2, 1.4f}, true);
    record(zone);
    runSteps(1);
    EXPECT_EQ(takeLog(), (Lines{"Crate begin Zone", "Zone begin Crate"}));
    // Waking the crate to find the contact would be a failure too.
    EXPECT_FALSE(crateBody.box2dBody()->IsAwake());
}

TEST_F(ContactsTest, MovingByCodeBeginsAndEndsContacts) {
    GameObject& zone = object("Zone", {0, 0});
    box(zone, {1, 1}, true);
    record(zone);
    GameObject& mover = object("Mover", {3, 0});
    body(mover, BodyType::Kinematic);
    box(mover, {1, 1});
    GameObject& post = object("Post", {-3, 0});  // static, moved by its transform
    box(post, {1, 1});

    runSteps(1);
    EXPECT_EQ(takeLog(), Lines{});
    mover.transform().setPosition({0.5f, 0, 0});
    // Without a Rigidbody, the post's new place can reach the physics world only through its
    // transform.
    post.transform().setPosition({-0.5f, 0, 0});
    runSteps(1);
    EXPECT_EQ(takeLog(), (Lines{"Zone begin Mover", "Zone begin Post"}));
    mover.transform().setPosition({3, 0, 0});
    runSteps(1);
    // Only the zone records, so each pair gives one line. The mover's end must not disturb the
    // post's contact.
    EXPECT_EQ(takeLog(), (Lines{"Zone end Mover", "Zone stay Post"}));
}

TEST_F(ContactsTest, IgnoredLayersEndTheContactAndMakeNoNewOnes) {
    Layers::define(9, "Hero");
    Layers::define(10, "Pickup");
    GameObject& bottle = object("Bottle", {0, 0});
    bottle.setLayer(10);
    box(bottle, {1, 1}, true);
    record(bottle);
    GameObject& hero = object("Hero", {0.5f, 0});
    hero.setLayer(9);
    body(hero, BodyType::Kinematic);
    box(hero, {1, 1});
    record(hero);
    runSteps(1);
    takeLog();

    Physics::ignoreLayerCollision(Layers::named("Hero"), Layers::named("Pickup"));
    // Asked in the reverse order of the call above: an ignored pair holds both ways round.
    EXPECT_FALSE(Physics::layersCollide(10, 9));
    runSteps(1);
    // The shapes still overlap; the ignored pair alone ends the contact, and both active sides
    // hear it.
    EXPECT_EQ(takeLog(), (Lines{"Bottle end Hero", "Hero end Bottle"}));
    runSteps(2);
    EXPECT_EQ(takeLog(), Lines{});

    // Passing false takes the ignore back. Nothing has moved, so the lasting overlap has to be
    // found again as a new contact.
    Physics::ignoreLayerCollision(9, 10, false);
    runSteps(1);
    EXPECT_EQ(takeLog(), (Lines{"Bottle begin Hero", "Hero begin Bottle"}));

    // Moving an object to an ignored layer counts too.
    Physics::ignoreLayerCollision(9, 0);
    // The bottle on layer 10 still touches the hero on 9; ignoring 9 with 0 matters only from this
    // change of layer on.
    bottle.setLayer(0);
    runSteps(1);
    EXPECT_EQ(takeLog(), (Lines{"Bottle end Hero", "Hero end Bottle"}));
}

// The ways a side can leave a contact, and who hears the end.
struct LeaveCase {
    const char* name;
    std::function<void(GameObject& player, BoxCollider& shape)> leave;
    // Must undo leave completely, since the test expects a fresh begin on both sides after it.
    std::function<void(GameObject& player, BoxCollider& shape)> comeBack;
    Lines heard;  // at the step after leaving
    friend void PrintTo(const LeaveCase& c, std::ostream* os) { *os << c.name; }
};

class LeaveTest : public PhysicsTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeaveTest, EndsAtTheNextStepAndBeginsAgainOnReturn) {
    const LeaveCase& c = GetParam();
    GameObject& zone = object("Zone", {0, 0});
    box(zone, {2, 2}, true);
    record(zone);
    // A parent for the player alone, so that "DeactivateParent" can switch the player off without
    // touching the zone.
    GameObject& holder = object("Holder", {0, 0});
    GameObject& player = object("Player", {0.5f, 0}, &holder);
    body(player, BodyType::Kinematic);
    BoxCollider& shape = box(player, {1, 1});
    record(player);
    runSteps(1);
    takeLog();

    c.leave(player, shape);
    runSteps(1);
    Lines log = takeLog();
    // The disable line appears only in the cases that deactivate the player. Dropping it leaves
    // just the contact lines to compare with heard.
    log.erase(std::remove(log.begin(), log.end(), "Player disabled"), log.end());
    EXPECT_EQ(log, c.heard);

    c.comeBack(player, shape);
    runSteps(1);
    EXPECT_EQ(takeLog(), (Lines{"Zone begin Player", "Player begin Zone"}));
}

// A deactivated player hears no end, so only the zone's line is expected in the first two cases.
// In "MoveShapeAway" the shape's centre goes from x = 0.5 to 5.5, far beyond the zone's edge at 1,
// while the player itself stays put.
INSTANTIATE_TEST_SUITE_P(
    Ways, LeaveTest,
    ::testing::Values(
        LeaveCase{"DeactivateObject", [](GameObject& p, BoxCollider&) { p.setActive(false); },
                  [](GameObject& p, BoxCollider&) { p.setActive(true); }, Lines{"Zone end Player"}},
        LeaveCase{"DeactivateParent", [](GameObject& p, BoxCollider&) { p.parent()->setActive(false); },
                  [](GameObject& p, BoxCollider&) { p.parent()->setActive(true); }, Lines{"Zone end Player"}},
        // The object stays active, so its own components hear the end as well.
        LeaveCase{"DisableCollider", [](GameObject&, BoxCollider& s) { s.setEnabled(false); },
                  [](GameObject&, BoxCollider& s) { s.setEnabled(true); },
                  Lines{"Zone end Player", "Player end Zone"}},
        LeaveCase{"DisableBody", [](GameObject& p, BoxCollider&) { p.getComponent<Rigidbody>()->setEnabled(false); },
                  [](GameObject& p, BoxCollider&) { p.getComponent<Rigidbody>()->setEnabled(true); },
                  Lines{"Zone end Player", "Player end Zone"}},
        LeaveCase{"MoveShapeAway", [](GameObject&, BoxCollider& s) { s.setOffset({5, 0}); },
                  [](GameObject&, BoxCollider& s) { s.setOffset({0, 0}); },
                  Lines{"Zone end Player", "Player end Zone"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, DestroyingASideEndsItsContactsAtOnce) {
    GameObject& zone = object("Zone", {0, 0});
    box(zone, {2, 2}, true);
    record(zone);
    GameObject& enemy = object("Enemy", {0.5f, 0});
    body(enemy, BodyType::Dynamic, 0.0f);
    box(enemy, {1, 1});
    // A child shape on the enemy's body makes a second pair with the zone, so destroying one
    // object has to end two contacts.
    GameObject& hitArea = object("HitArea", {0.2f, 0}, &enemy);
    box(hitArea, {0.5f, 0.5f}, true);
    runSteps(1);
    takeLog();

    enemy.destroy();
    runFrame();  // the destroy takes effect at the end of this frame
    Lines log = takeLog();
    // The frame can still run physics steps before the destroy takes effect, so stay lines may
    // appear and are dropped.
    log.erase(std::remove_if(log.begin(), log.end(), [](auto& l) { return l.find(" stay ") != std::string::npos; }),
              log.end());
    // Sorted because the order of the two ends is not part of what is checked.
    std::sort(log.begin(), log.end());
    EXPECT_EQ(log, (Lines{"Zone end Enemy", "Zone end HitArea"}));
    // No pair may remain that refers to a destroyed shape.
    EXPECT_EQ(scene().findSystem<PhysicsWorld>()->triggerPairCount(), 0u);
    runSteps(2);
    EXPECT_EQ(takeLog(), Lines{});
}

// Contact handlers that switch off or destroy either party while contacts are handed out.
struct HandlerCase {
    const char* name;
    std::function<void(GameObject& self, GameObject& other)> act;
    long enemyBegins;  // how many bullets the enemy hears begin
    long ends;         // end lines heard by anyone afterwards
    friend void PrintTo(const HandlerCase& c, std::ostream* os) { *os << c.name; }
};

class HandlerTest : public PhysicsTest, public ::testing::WithParamInterface<HandlerCase> {};

TEST_P(HandlerTest, BothPartiesAreToldAndNothingBreaks) {
    // Three bullets hit one enemy in the same step; each bullet acts in its begin handler,
    // which runs before the enemy hears of that bullet.
    std::vector<GameObject*> bullets;
    for (int i = 0; i < 3; ++i) {
        // The bullets sit at x = -0.5, 0 and 0.5. At 0.3 wide they lie inside the enemy's 2 by 2
        // box but clear of each other, so the only pairs are bullet with enemy.
        GameObject& bullet = object("Bullet" + std::to_string(i), {-0.5f + 0.5f * static_cast<float>(i), 0});
        body(bullet, BodyType::Dynamic, 0.0f);
        box(bullet, {0.3f, 0.3f}, true);
        record(bullet).onContact = [&bullet](const std::string& kind, Collider& other) {
            if (kind == "begin") GetParam().act(bullet, other.gameObject());
        };
    }
    // Created after the bullets, so that each bullet's handler has acted before the enemy's turn
    // comes.
    GameObject& enemy = object("Enemy", {0, 0});
    body(enemy, BodyType::Kinematic);
    box(enemy, {2, 2});
    record(enemy);

    for (int i = 0; i < 4; ++i) runSteps(1);
    Lines log = takeLog();
    auto contains = [](const std::string& line, const char* word) { return line.find(word) != std::string::npos; };
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](auto& l) { return l.rfind("Enemy begin", 0) == 0; }),
              GetParam().enemyBegins);
    EXPECT_EQ(std::count_if(log.begin(), log.end(), [&](auto& l) { return contains(l, " end "); }), GetParam().ends);
    for (const char* name : {"Bullet0", "Bullet1", "Bullet2", "Enemy"}) {
        std::string prefix = std::string(name) + " ";
        // For an object that was never disabled, find returns the end of the log; the search below
        // then covers an empty range and passes.
        auto disabled = std::find(log.begin(), log.end(), prefix + "disabled");
        EXPECT_EQ(std::find_if(disabled, log.end(), [&](const std::string& l) { return l.rfind(prefix, 0) == 0 && !contains(l, "disabled"); }),
                  log.end())
            << name << " heard a contact after its disable";
    }
}

// A destroy waits for the end of the frame, so all three begins still reach the enemy, and the
// survivors hear three ends, or none in "DestroyBoth". In "DeactivateOther" the first bullet
// switches the enemy off before it hears anything: no begins, and one end, for that bullet. With
// only the collider off, the enemy is still active, so it hears that first begin, and later both
// it and the bullet hear the end: 1 and 2.
INSTANTIATE_TEST_SUITE_P(
    Actions, HandlerTest,
    ::testing::Values(HandlerCase{"DestroySelf", [](GameObject& self, GameObject&) { self.destroy(); }, 3, 3},
                      HandlerCase{"DeactivateSelf", [](GameObject& self, GameObject&) { self.setActive(false); }, 3, 3},
                      HandlerCase{"DestroyOther", [](GameObject&, GameObject& other) { other.destroy(); }, 3, 3},
                      HandlerCase{"DeactivateOther", [](GameObject&, GameObject& other) { other.setActive(false); }, 0, 1},
                      HandlerCase{"DestroyBoth",
                                  [](GameObject& self, GameObject& other) {
                                      self.destroy();
                                      other.destroy();
                                  },
                                  3, 0},
                      HandlerCase{"SwitchOffTheOtherCollider",
                                  [](GameObject&, GameObject& other) {
                                      other.getComponent<BoxCollider>()->setEnabled(false);
                                  },
                                  1, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContactsTest, AHandlerThatDeactivatesTheOtherSideStopsItsLaterContactsThisStep) {
    // A switches B off in its begin handler: B hears nothing more, and C never hears of B.
    GameObject& a = object("A", {0, 0});
    box(a, {1, 1}, true);
    record(a).onContact = [this](const std::string& kind, Collider& other) {
        // The name is checked because A also touches C, which must stay active.
        if (kind == "begin" && other.gameObject().name() == "B") other.gameObject().setActive(false);
    };
    GameObject& b = object("B", {0.4f, 0});
    body(b, BodyType::Kinematic);
    box(b, {1, 1});
    record(b);
    // At x = 0, 0.4 and 0.8 the unit boxes all overlap one another, A and C by 0.2, so without the
    // handler B and C would make a contact as well.
    GameObject& c = object("C", {0.8f, 0});
    box(c, {1, 1}, true);
    record(c);
    runSteps(1);
    EXPECT_EQ(takeLog(), (Lines{"A begin B", "B disabled", "A begin C", "C begin A"}));
    runSteps(1);
    // A was told of B's begin and so gets its end. The contact of B and C was dropped before
    // either heard of it, so C gets no end for B.
    EXPECT_EQ(takeLog(), (Lines{"A end B", "A stay C", "C stay A"}));
}

}  // namespace
}  // namespace engine::testing
