// Objects: deferred destroy and empty handles, tag counts, templates, queries, mirroring.
#include "engine/core/engine.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Tests how scene objects live, are found and are placed: destruction, tags, templates,
// activation, transforms, messages and the class-wide instance. Marker counts its callbacks, so a
// test can tell a callback that came once from one that was repeated or left out. The fixture
// gives each test a fresh scene outside SceneManager and clears the shared template table
// afterwards. Components added to it outside a build are enabled at once, and a destroy needs a
// frame to finish. The last test uses SceneManager because the class-wide instance follows the
// active scene.
struct Marker : Component {
    int enables = 0, disables = 0, destroys = 0;
    int valueAtCreate = -1;
    int value = 0;
    // Keeps the value as it was at the create step: -1 means the step never ran, 0 that it ran
    // before the value was set.
    void onCreate() override { valueAtCreate = value; }
    void onEnable() override { ++enables; }
    void onDisable() override { ++disables; }
    void onDestroy() override { ++destroys; }
};

class ObjectsTest : public ::testing::Test {
protected:
    void SetUp() override { Time::reset(); }
    void TearDown() override { Templates::clear(); }
    void frame() { scene.runFrame(1.0f / 60.0f); }
    Scene scene{"test"};
};

TEST_F(ObjectsTest, DestroyTakesEffectAtTheEndOfTheFrameAndEmptiesHandles) {
    GameObject& parent = scene.create("parent");
    GameObject& child = scene.create("child", &parent);
    Handle<GameObject> parentHandle(parent), childHandle(child);
    Handle<Marker> marker(child.addComponent<Marker>());

    parent.destroy();
    EXPECT_TRUE(parentHandle);  // still there until the frame ends
    // Destroying the parent hides the child from lookup by name at once, even from the search that
    // includes inactive objects, although handles stay filled until the frame ends.
    EXPECT_EQ(scene.findIncludingInactive("child"), nullptr);
    frame();
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_FALSE(marker);
    EXPECT_EQ(marker.get(), nullptr);
}

TEST_F(ObjectsTest, TagCountsFollowActivationDeactivationAndDestroy) {
    GameObject& group = scene.create("group");
    GameObject& a = scene.create("a", &group);
    GameObject& b = scene.create("b", &group);
    a.setTag("Thin");
    b.setTag("Thin");
    EXPECT_EQ(scene.countActiveWithTag("Thin"), 2);

    a.setActive(false);
    EXPECT_EQ(scene.countActiveWithTag("Thin"), 1);
    group.setActive(false);
    // b is still switched on itself, but the count goes by the whole chain of parents, so
    // switching the group off removes it.
    EXPECT_EQ(scene.countActiveWithTag("Thin"), 0);
    a.setActive(true);  // parent still off
    EXPECT_EQ(scene.countActiveWithTag("Thin"), 0);
    group.setActive(true);
    // The switch made on a while its group was off was remembered and takes effect now, so both
    // objects count again.
    EXPECT_EQ(scene.countActiveWithTag("Thin"), 2);

    // Changing the tag of an active object moves it from one count to the other: Thin drops from 2
    // to 1 and Fat rises to 1.
    b.setTag("Fat");
    EXPECT_EQ(scene.countActiveWithTag("Thin"), 1);
    EXPECT_EQ(scene.countActiveWithTag("Fat"), 1);

    a.destroy();
    frame();
    EXPECT_EQ(scene.countActiveWithTag("Thin"), 0);
    EXPECT_EQ(scene.findWithTag("Fat"), &b);
}

TEST_F(ObjectsTest, TemplateCopiesAreWiredBeforeTheirCreateStepAndEnabledAtOnce) {
    Templates::define("Bottle", "lifebottle", [](GameObject& root) {
        // The value is set only after the component has been added. Reading 7 at the create step
        // below therefore shows that this step waits until the template function has finished.
        root.addComponent<Marker>().value = 7;
        root.transform().setLocalPosition({100, 100, 0});  // the placement wins
    });
    GameObject* copy = scene.instantiate("Bottle", {2, 3, 0});
    ASSERT_NE(copy, nullptr);
    auto* marker = copy->getComponent<Marker>();
    EXPECT_EQ(marker->valueAtCreate, 7);
    EXPECT_EQ(marker->enables, 1);
    EXPECT_EQ(copy->tag(), "lifebottle");
    EXPECT_EQ(copy->transform().position(), (Vec3{2, 3, 0}));
    EXPECT_EQ(scene.countActiveWithTag("lifebottle"), 1);
    // An unknown template name gives a null pointer, so callers have to check the result.
    EXPECT_EQ(scene.instantiate("NoSuchTemplate", {0, 0, 0}), nullptr);
}

TEST_F(ObjectsTest, DeactivatingAParentDisablesTheWholeSubtreeOnce) {
    GameObject& parent = scene.create("parent");
    GameObject& child = scene.create("child", &parent);
    auto& marker = child.addComponent<Marker>();
    child.setActive(false);
    parent.setActive(false);
    // The child was already off by its own switch, so switching the parent off must not disable it
    // a second time.
    EXPECT_EQ(marker.disables, 1);
    child.setActive(true);
    EXPECT_EQ(marker.enables, 1);  // the parent is still off
    parent.setActive(true);
    // One enable came from adding the component and the second comes now, when the child and its
    // parent are both on again.
    EXPECT_EQ(marker.enables, 2);
    EXPECT_EQ(marker.disables, 1);
}

TEST_F(ObjectsTest, DestroyDisablesThenDestroysEveryComponentOfTheSubtree) {
    // A local class cannot use the automatic variables of its function, so the counters are
    // static.
    static int disables = 0, destroys = 0;
    struct Counter : Component {
        void onDisable() override { ++disables; }
        void onDestroy() override { ++destroys; }
    };
    GameObject& parent = scene.create("parent");
    parent.addComponent<Counter>();
    scene.create("child", &parent).addComponent<Counter>();
    GameObject& off = scene.create("off", &parent);
    off.addComponent<Counter>();
    off.setActive(false);
    EXPECT_EQ(disables, 1);
    parent.destroy();
    frame();
    // The object called off had its disable before the destroy, so only the other two are disabled
    // now, 1 + 2 = 3, while all three get their destroy callback.
    EXPECT_EQ(disables, 3);
    EXPECT_EQ(destroys, 3);
}

TEST_F(ObjectsTest, FirstActiveComponentOfAClassInSceneOrder) {
    GameObject& a = scene.create("a");
    auto& first = a.addComponent<Marker>();
    GameObject& b = scene.create("b");
    auto& second = b.addComponent<Marker>();
    EXPECT_EQ(scene.findFirst<Marker>(), &first);
    a.setActive(false);
    // With a switched off, the search by class passes over its component and goes on to b, the
    // next object in scene order.
    EXPECT_EQ(scene.findFirst<Marker>(), &second);
    EXPECT_EQ(scene.find("a"), nullptr);
    EXPECT_EQ(scene.findIncludingInactive("a"), &a);
}

TEST_F(ObjectsTest, TurningOrNegativeScaleMirrorsChildren) {
    GameObject& hero = scene.create("hero");
    GameObject& hitArea = scene.create("hitArea", &hero);
    hero.transform().setPosition({5, 1, 0});
    hitArea.transform().setLocalPosition({1, 0.5f, 0});
    EXPECT_EQ(hitArea.transform().position(), (Vec3{6, 1.5f, 0}));

    hero.transform().setTurned(true);
    // Turning flips the child's offset along x only: 5 - 1 = 4, while y stays at 1 + 0.5 = 1.5.
    EXPECT_FLOAT_EQ(hitArea.transform().position().x, 4);
    EXPECT_FLOAT_EQ(hitArea.transform().position().y, 1.5f);
    EXPECT_TRUE(hitArea.transform().mirrored());
    EXPECT_FLOAT_EQ(hero.transform().right().x, -1);

    hero.transform().setTurned(false);
    // A negative x scale puts the child in the same mirrored place as turning did, so it also
    // counts as mirrored.
    hero.transform().setLocalScale({-1, 1});
    EXPECT_FLOAT_EQ(hitArea.transform().position().x, 4);
    EXPECT_TRUE(hitArea.transform().mirrored());

    // Moving along its own x axis goes the way it faces.
    hero.transform().setLocalScale({1, 1});
    hero.transform().setTurned(true);
    hero.transform().translateSelf({0.5f, 0});
    // The hero's own x axis points left while it is turned, so a step of 0.5 leads from 5 to 4.5.
    EXPECT_FLOAT_EQ(hero.transform().position().x, 4.5f);
}

TEST_F(ObjectsTest, NamedHandlersTakeAnOptionalInteger) {
    GameObject& object = scene.create("hero");
    auto& marker = object.addComponent<Marker>();
    int plainCalls = 0, lastInt = -1;
    marker.defineHandler("btnsword", [&] { ++plainCalls; });
    marker.defineHandler("swordAnim", [&](int moment) { lastInt = moment; });
    EXPECT_TRUE(object.sendMessage("btnsword"));
    EXPECT_TRUE(object.sendMessage("swordAnim", 2));
    // The result tells whether a handler of that name took the message; an unknown name gives
    // false.
    EXPECT_FALSE(object.sendMessage("nothing"));
    EXPECT_EQ(plainCalls, 1);
    EXPECT_EQ(lastInt, 2);
}

}  // namespace

// The class-wide instance: the first one of the active scene, kept while it exists (also switched
// off, as a pooled object is), found again once destroyed, and empty without a scene or instance.
TEST(ClassInstanceTest, KeepsTheFirstFoundUntilItIsDestroyedThenLooksAgain) {
    struct Keeper : Component {};
    SceneManager::resetAll();
    ClassInstance<Keeper> instance;
    EXPECT_EQ(instance.get(), nullptr);  // no scene
    SceneManager::registerScene("level", [](Scene& scene) {
        // Created first, this object would be the one found if inactive objects counted.
        scene.create("off").addComponent<Keeper>();
        scene.findIncludingInactive("off")->setActive(false);
        scene.create("first").addComponent<Keeper>();
        scene.create("second").addComponent<Keeper>();
    });
    SceneManager::load("level");
    Scene& scene = *SceneManager::active();
    Keeper* first = scene.find("first")->getComponent<Keeper>();
    EXPECT_EQ(instance.get(), first);  // the inactive one is passed over

    scene.find("first")->setActive(false);
    // A new search would now return the second keeper, so this shows that the instance found
    // earlier is kept.
    EXPECT_EQ(instance.get(), first);  // switched off, it stays the instance

    scene.findIncludingInactive("first")->destroy();
    // The destroy is carried out at the end of a frame, so the instance can move on to the next
    // keeper only after this.
    SceneManager::runFrame(1.0f / 60.0f);
    EXPECT_EQ(instance.get(), scene.find("second")->getComponent<Keeper>());

    SceneManager::load("level");  // a new scene: the old one's instance is gone with it
    // The reference taken above belongs to the replaced scene, so the new scene is fetched from
    // SceneManager again.
    EXPECT_EQ(instance.get(), SceneManager::active()->find("first")->getComponent<Keeper>());
    SceneManager::resetAll();
    Time::reset();
}
