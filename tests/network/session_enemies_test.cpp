/*
 * Follows enemies from both sides of a match: proxies that copy a remote host's enemies, and the
 * phone's own enemies that the other phone hits. Host messages go in through hostSends(), which
 * also runs a frame, so a check right after it sees the effect. The last tests cover the avatar
 * chooser and what happens when a second copy of a single-instance component is added.
 */
#include "network/button_choose_manager.h"
#include "network/local_thin.h"
#include "tests/network/session_arena.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

namespace {

using nettest::SessionArena;

// Counts over the whole trace so far, so an ignored step shows as a number that stays the same.
int triggers(const std::string& trigger) {
    int n = 0;
    for (const auto& e : support::tracedEvents("trigger")) n += e["trigger"] == trigger ? 1 : 0;
    return n;
}

TEST_F(SessionArena, TheHostsEnemiesAppearAsProxiesThatFollowItsReports) {
    findHost();
    hostSends("SPAWN_NETWORK_ENEMY:e1:Thin:0");
    hostSends("SPAWN_NETWORK_ENEMY:e1:Other:0");  // a known id: the table stays as it is
    ASSERT_EQ(games().networkEnemyDatabase.size(), 1u);
    game::NetThin* proxy = games().liveProxy("e1");
    ASSERT_NE(proxy, nullptr);
    // The first message named the enemy Thin and the repeated one Other, so this also shows that
    // the repeat changed nothing.
    EXPECT_EQ(proxy->gameObject().name(), "Thin");
    EXPECT_EQ(proxy->transform().position(), (engine::Vec3{5, 1, 0}));  // where its template stands

    hostSends("UPDATE_ENEMY_POS_AND_ROT:e1:2;3;0:0;1;0;0");
    EXPECT_EQ(proxy->transform().position(), (engine::Vec3{2, 3, 0}));
    EXPECT_TRUE(proxy->transform().turned());
    hostSends("UPDATE_ENEMY_ANIMATION:e1:ThinRun");
    hostSends("UPDATE_ENEMY_ANIMATION:e9:thinAttacks");  // nobody
    // Still ThinRun after the message for e9: an unknown id must not touch another proxy.
    EXPECT_EQ(proxy->current_animation, "ThinRun");
    hostSends("UPDATE_ENEMY_DAMAGE:e1:70");
    EXPECT_TRUE(canvas().enemySlider->gameObject().activeSelf());
    EXPECT_EQ(canvas().enemySlider->value(), 70);
    EXPECT_EQ(canvas().enemytxt->text(), "Thin");

    hostSends("UPDATE_DELETE_NETWORK_ENEMY:e1");
    // After this further frame the object must be gone from the scene as well as from the table.
    frames(1);
    EXPECT_TRUE(games().networkEnemyDatabase.empty());
    EXPECT_EQ(engine::SceneManager::active()->find("Thin"), nullptr);
}

TEST_F(SessionArena, TheOtherPhonesHitsTakeTenFromTheHostsEnemyUntilItIsGone) {
    startMatch();  // the host's Thin has the host's hero to chase, so the canvas keeps its bar
    games().SpawnEnemies();
    frames(1);
    ASSERT_EQ(games().enemyDatabase.size(), 1u);
    // The id is made at spawn time, so the test reads it from the table to address its messages.
    std::string id = games().enemyDatabase.begin()->first;
    game::LocalThin& enemy = *games().liveEnemy(id);
    // Low enough for two hits of ten to cover both outcomes: 20 to 10 is reported as damage, 10 to
    // 0 as a deletion.
    enemy.currentEnergy = 20;

    hostSends("UPDATE_NETWORK_ENEMY_DAMAGE:" + id);
    EXPECT_EQ(enemy.currentEnergy, 10);
    EXPECT_EQ(hostReceived(1), std::vector<std::string>{"ENEMY_DAMAGE:" + id + ":10"});
    EXPECT_TRUE(canvas().enemySlider->gameObject().activeSelf());
    EXPECT_EQ(canvas().enemytxt->text(), "Thin");

    hostSends("UPDATE_NETWORK_ENEMY_DAMAGE:" + id);  // 10 - 10 is 0: gone, with no damage report
    EXPECT_EQ(hostReceived(1), std::vector<std::string>{"DELETE_NETWORK_ENEMY:" + id});
    frames(1);
    EXPECT_TRUE(games().enemyDatabase.empty());
    hostSends("UPDATE_NETWORK_ENEMY_DAMAGE:" + id);
    // A hit on an id that is gone gets no answer. hostReceived() without a count does not wait, so
    // this looks only at what has already arrived.
    EXPECT_TRUE(hostReceived().empty());
}

TEST_F(SessionArena, TheHostsEnemyGetsAnIdAndLeavesTheTableWhenItGoesBackToThePool) {
    games().SpawnEnemies();
    ASSERT_EQ(games().enemyDatabase.size(), 1u);
    std::string id = games().enemyDatabase.begin()->first;
    game::LocalThin* enemy = games().liveEnemy(id);
    ASSERT_NE(enemy, nullptr);
    EXPECT_EQ(id.size(), 17u);
    EXPECT_EQ(enemy->id, id);
    EXPECT_EQ(enemy->avatar, 0);
    EXPECT_TRUE(enemy->gameObject().activeSelf());
    auto own = games().ownEnemies();
    ASSERT_EQ(own.size(), 1u);
    EXPECT_EQ(own[0].name, "Thin");
    // Deactivating the object is what returns it to the pool. The table must drop it at once, as
    // no frame runs before the check.
    enemy->gameObject().setActive(false);
    EXPECT_TRUE(games().enemyDatabase.empty());
    games().SpawnEnemies();  // the pool's one Thin again, with a new id
    ASSERT_EQ(games().enemyDatabase.size(), 1u);
    // The object is reused but its id is not, so a late message with the old id does not match the
    // new enemy.
    EXPECT_NE(games().enemyDatabase.begin()->first, id);
    // Here the enemy is still active and listed, so the table is emptied by the reset itself.
    games().ResetEnemies();
    EXPECT_TRUE(games().enemyDatabase.empty());
}

TEST_F(SessionArena, TheAvatarChooserStepsBetweenTheTwoHeroesAndNoFurther) {
    game::ButtonChooseManager& chooser = *game::ButtonChooseManager::instance;
    EXPECT_EQ(chooser.currentAvatar, 0);
    EXPECT_EQ(chooser.txtCharName->text(), "brumkel");
    EXPECT_FALSE(chooser.prevButton->activeSelf());
    EXPECT_TRUE(chooser.nextButton->activeSelf());

    chooser.PrevAvatar();  // at 0: nothing
    EXPECT_EQ(chooser.currentAvatar, 0);
    // A step past the end must not play the animation either, so the trigger count is checked
    // along with the avatar.
    EXPECT_EQ(triggers("IsBoy"), 0);

    chooser.NextAvatar();
    EXPECT_EQ(chooser.currentAvatar, 1);
    EXPECT_EQ(chooser.txtCharName->text(), "pesadaiee");
    EXPECT_EQ(triggers("IsGirl"), 1);
    EXPECT_TRUE(chooser.prevButton->activeSelf());
    EXPECT_FALSE(chooser.nextButton->activeSelf());

    chooser.NextAvatar();  // at 1: nothing
    EXPECT_EQ(chooser.currentAvatar, 1);
    EXPECT_EQ(triggers("IsGirl"), 1);

    chooser.PrevAvatar();
    EXPECT_EQ(chooser.txtCharName->text(), "brumkel");
    EXPECT_EQ(triggers("IsBoy"), 1);

    // Moves off the initial 0 first; otherwise a second chooser that reset the choice would go
    // unnoticed.
    chooser.NextAvatar();
    engine::Scene& scene = *engine::SceneManager::active();
    scene.create("SecondChooser").addComponent<game::ButtonChooseManager>();
    frames(1);
    EXPECT_EQ(game::ButtonChooseManager::instance.get(), &chooser);
    EXPECT_EQ(chooser.currentAvatar, 1) << "a second chooser leaves the choice alone";
}

TEST_F(SessionArena, ASecondCopyOfAKeptComponentRemovesItself) {
    engine::Scene& scene = *engine::SceneManager::active();
    engine::GameObject& second = scene.create("SecondNetworkManager");
    second.addComponent<game::GameManager>();
    // The duplicate gets two frames to remove itself. Its whole object must go, not just the
    // component, while the instance stays with the original GameManager object.
    frames(2);
    EXPECT_EQ(scene.find("SecondNetworkManager"), nullptr);
    EXPECT_NE(game::GameManager::instance.get(), nullptr);
    EXPECT_EQ(&game::GameManager::instance->gameObject(), scene.find("GameManager"));
}

}  // namespace
