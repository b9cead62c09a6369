// The notice that no camera sees an object any more: sent once when its renderer leaves every
// camera's view, again only after it was seen again; headless frames draw nothing.

#include "render_fixture.h"

#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"

using namespace engine;

namespace {

struct Watcher : Component {
    int notices = 0;
    bool deactivateOnNotice = false;
    void onBecameInvisible() override {
        ++notices;
        if (deactivateOnNotice) gameObject().setActive(false);  // a projectile going back to its pool
    }
};

class VisibilityTest : public rendertest::SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Looks::define("Box", {Shape::rect({0, 0}, {1, 1}, {1, 1, 1, 1})});
        addCamera();  // sees x in -8.9..8.9, y in -5..5
        object = &scene.create("Stone");
        object->addComponent<SpriteRenderer>().setLook("Box");
        watcher = &object->addComponent<Watcher>();
    }
    void moveTo(float x) {
        object->transform().setPosition({x, 0, 0});
        runFrames(1);
    }

    GameObject* object = nullptr;
    Watcher* watcher = nullptr;
};

TEST_F(VisibilityTest, LeavingTheViewNoticesOnceUntilSeenAgain) {
    moveTo(0);
    EXPECT_EQ(watcher->notices, 0);
    moveTo(9.2f);  // its edge still inside
    EXPECT_EQ(watcher->notices, 0);
    moveTo(20);
    EXPECT_EQ(watcher->notices, 1);
    moveTo(25);
    runFrames(5);
    EXPECT_EQ(watcher->notices, 1);
    moveTo(1);
    moveTo(-30);
    EXPECT_EQ(watcher->notices, 2);
}

TEST_F(VisibilityTest, NeverSeenOrSeenByAnotherCameraGivesNoNotice) {
    moveTo(40);  // made outside the view: there was nothing to leave
    EXPECT_EQ(watcher->notices, 0);
    addCamera({20, 0, -10});
    moveTo(0);
    moveTo(20);  // left the first camera, inside the second
    EXPECT_EQ(watcher->notices, 0);
    moveTo(60);
    EXPECT_EQ(watcher->notices, 1);
}

TEST_F(VisibilityTest, HidingCountsAsLeavingAndAPooledObjectStartsAfresh) {
    moveTo(0);
    object->getComponent<SpriteRenderer>()->setVisible(false);
    runFrames(1);
    EXPECT_EQ(watcher->notices, 1);
    object->getComponent<SpriteRenderer>()->setVisible(true);

    watcher->deactivateOnNotice = true;
    moveTo(0);
    moveTo(30);
    EXPECT_EQ(watcher->notices, 2);
    EXPECT_FALSE(object->activeSelf());
    // Taken from the pool again far away: it was not seen since, so no notice.
    object->setActive(true);
    runFrames(3);
    EXPECT_EQ(watcher->notices, 2);

    // Back to the pool while in view (it hit something), then fired again off screen: the old
    // sighting does not count.
    moveTo(0);
    object->setActive(false);
    runFrames(1);
    object->transform().setPosition({50, 0, 0});
    object->setActive(true);
    runFrames(3);
    EXPECT_EQ(watcher->notices, 2);
}

TEST_F(VisibilityTest, HeadlessFramesDrawNothing) {
    moveTo(0);
    runFrames(10);
    EXPECT_EQ(scene.system<RenderSystem>().framesDrawn(), 0);
}

}  // namespace
