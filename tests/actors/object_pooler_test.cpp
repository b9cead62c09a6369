// The object pool: list order, exact tags, growth only where allowed, none when nothing fits,
// and copies destroyed by their users.
#include "actors/level/object_pooler.h"

#include <gtest/gtest.h>

using namespace engine;
using game::ObjectPooler;

namespace {

// Templates are shared globally while the scene belongs to the fixture, so each test defines them
// afresh and TearDown clears them.
class ObjectPoolerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Time::reset();
        // ThinA and ThinB share the tag "Thin", so a lookup by tag can return either, and the
        // object's name tells which list item it came from.
        Templates::define("ThinA", "Thin", [](GameObject&) {});
        Templates::define("ThinB", "Thin", [](GameObject&) {});
        Templates::define("Bottle", "lifebottle", [](GameObject&) {});
        Templates::define("Smoke", "EFthindeath", [](GameObject&) {});
    }
    void TearDown() override { Templates::clear(); }

    ObjectPooler& makePool(std::vector<game::ObjectPoolItem> items) {
        scene.beginBuild();
        auto& pool = scene.create("ObjectPooler").addComponent<ObjectPooler>();
        pool.itemsToPool = std::move(items);
        scene.endBuild();
        scene.runFrame(1.0f / 60.0f);  // the fill happens before the first frame
        return pool;
    }

    Scene scene{"test"};
};

TEST_F(ObjectPoolerTest, HandsOutCopiesInListOrderAndReusesGivenBackOnesFirst) {
    auto& pool = makePool({{2, Prefab{"ThinA"}, false}, {1, Prefab{"ThinB"}, true}});
    EXPECT_EQ(ObjectPooler::SharedInstance(), &pool);
    ASSERT_EQ(pool.pooledObjects.size(), 3u);
    for (auto& copy : pool.pooledObjects) EXPECT_FALSE(copy->activeSelf());

    GameObject* first = pool.GetPooledObject("Thin");
    EXPECT_EQ(first, pool.pooledObjects[0].get());
    // Asking for a copy does not take it: only an active copy counts as in use, so without this
    // line the next request would return the same object.
    first->setActive(true);
    GameObject* second = pool.GetPooledObject("Thin");
    EXPECT_EQ(second, pool.pooledObjects[1].get());
    second->setActive(true);
    first->setActive(false);  // given back
    EXPECT_EQ(pool.GetPooledObject("Thin"), first);
    first->setActive(true);
    // Both ThinA copies are active now, so the search reaches the third entry, the one made from
    // ThinB.
    EXPECT_EQ(pool.GetPooledObject("Thin")->name(), "ThinB");
}

TEST_F(ObjectPoolerTest, GrowsOnlyThroughTheFirstExpandableItemWithTheTag) {
    // The fill makes 1 + 0 + 0 = 1 object. ThinA comes first but may not grow, so growth has to
    // pass over it to ThinB, which starts with no copies.
    auto& pool = makePool({{1, Prefab{"ThinA"}, false}, {0, Prefab{"ThinB"}, true}, {0, Prefab{"Bottle"}, false}});
    pool.GetPooledObject("Thin")->setActive(true);
    for (int i = 0; i < 3; ++i) {
        GameObject* grown = pool.GetPooledObject("Thin");
        ASSERT_NE(grown, nullptr);
        EXPECT_EQ(grown->name(), "ThinB");
        EXPECT_FALSE(grown->activeSelf());
        grown->setActive(true);
    }
    // One ThinA from the fill plus three grown ThinB copies.
    EXPECT_EQ(pool.pooledObjects.size(), 4u);
    EXPECT_EQ(pool.GetPooledObject("lifebottle"), nullptr);  // may not grow
    EXPECT_EQ(pool.GetPooledObject("thin"), nullptr);        // tags are exact
    EXPECT_EQ(pool.GetPooledObject("Dog"), nullptr);
    EXPECT_EQ(pool.pooledObjects.size(), 4u);
}

TEST_F(ObjectPoolerTest, ACopyDestroyedByItsUserIsDroppedAndNeverHandedOut) {
    auto& pool = makePool({{2, Prefab{"Smoke"}, false}});
    GameObject* effect = pool.GetPooledObject("EFthindeath");
    effect->destroy();  // an effect that removes itself after its lifetime
    // Asked before another frame runs, so the destroyed copy must already be passed over within
    // the same frame.
    GameObject* next = pool.GetPooledObject("EFthindeath");
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, effect);
    scene.runFrame(1.0f / 60.0f);
    EXPECT_EQ(pool.GetPooledObject("EFthindeath"), next);
    // Two were filled, and the destroyed one is not replaced.
    EXPECT_EQ(pool.pooledObjects.size(), 1u);
}

}  // namespace
