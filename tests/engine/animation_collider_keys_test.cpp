// Clip keys that switch a hit area's collider on, and so begin a trigger contact.
#include "engine/animation/animation_clip.h"
#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/collider_keys.h"
#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/rigidbody.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Sits on the enemy, so it shows that the touched side is told of the contact although the trigger
// is the sword's collider. One entry is added per begin, so the size of beganAt counts separate
// contacts.
struct HitLog : Component {
    std::vector<int64_t> beganAt;
    void onTriggerBegin(Collider&) override { beganAt.push_back(Time::frameCount()); }
};

TEST(AnimationColliderKeys, AStrikeClipOpensTheHitAreaAndTheEnemyIsTouched) {
    Time::reset();
    Scene scene("Keys");
    scene.beginBuild();
    GameObject& hero = scene.create("Hero");
    hero.addComponent<Rigidbody>().setBodyType(BodyType::Kinematic);
    GameObject& sword = scene.create("Sword", &hero);
    // With the hero at the origin, the sword's 0.5 wide box spans x 0.75 to 1.25 and the enemy's
    // spans 0.95 to 1.45. They overlap from the start and nothing moves, so enabling the collider
    // is what begins the contact.
    sword.transform().setLocalPosition({1, 0, 0});
    auto& swordBox = sword.addComponent<BoxCollider>();
    swordBox.setTrigger(true);
    swordBox.setSize({0.5f, 0.5f});
    // Off before the first frame, otherwise the overlap would be logged before the strike's key is
    // reached.
    swordBox.setEnabled(false);

    GameObject& enemy = scene.create("Enemy");
    enemy.transform().setPosition({1.2f, 0, 0});
    enemy.addComponent<Rigidbody>().setBodyType(BodyType::Kinematic);
    enemy.addComponent<BoxCollider>().setSize({0.5f, 1.0f});
    auto& enemyLog = enemy.addComponent<HitLog>();

    auto strike = std::make_shared<AnimationClip>(0.5f, false);
    strike->addAction(0.2f, "Sword", colliderEnabledKey(true));
    strike->addAction(0.2f, "Sword", boxColliderKey({0.1f, 0}, {0.8f, 0.5f}));
    strike->addAction(0.4f, "Sword", colliderEnabledKey(false));
    auto controller = std::make_shared<AnimatorController>();
    controller->addState("Strike", strike);
    hero.addComponent<Animator>().setController(controller);
    scene.endBuild();

    // Eleven frames bring the clip to 0.183 s, one frame short of the keys at 0.2 s.
    for (int i = 0; i < 11; ++i) scene.runFrame(1.0f / 60.0f);
    EXPECT_FALSE(swordBox.enabled());
    EXPECT_TRUE(enemyLog.beganAt.empty());

    // Frames 12 to 15: the keys at 0.2 s apply in frame 12, and the rest leave room for a physics
    // step to find the overlap.
    for (int i = 0; i < 4; ++i) scene.runFrame(1.0f / 60.0f);
    EXPECT_TRUE(swordBox.enabled());
    EXPECT_FLOAT_EQ(swordBox.size().x, 0.8f);
    ASSERT_EQ(enemyLog.beganAt.size(), 1u);  // the next physics step after the key

    // Runs to frame 35, past the closing key at 0.4 s (frame 24). The count stays at one, so
    // neither the lasting overlap nor the closing adds a begin, and the clip does not loop to open
    // the area again.
    for (int i = 0; i < 20; ++i) scene.runFrame(1.0f / 60.0f);
    EXPECT_FALSE(swordBox.enabled());
    EXPECT_EQ(enemyLog.beganAt.size(), 1u);
}

}  // namespace
