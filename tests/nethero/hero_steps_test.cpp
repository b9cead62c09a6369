// The network hero's physics steps: the walk and its limits, the blows on the host and on the
// other phone, the reports a peer hears, and the jump.
#include "tests/nethero/hero_arena.h"

#include "actors/hero/multi_button_manager.h"
#include "engine/input/input.h"
#include "network/game_manager.h"
#include "network/local_thin.h"
#include "network/server.h"
#include "scenes/prefabs/network_thin.h"
#include "scenes/prefabs/prefabs.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>

namespace {

using game::HeroButton;
using nethero::HeroArena;
using nethero::payloadOf;

class HeroSteps : public HeroArena {};

// 7 units a second for 0.02 s: 0.14 units.
constexpr float kStride = game::PlayerManager::kWalkSpeed * 0.02f;  // one physics step's walk

// The rows form one continuous walk, because the facing left by one step decides the direction of
// the next. In the third row the hero still faces right when the axis goes to -1, so it moves
// +0.14 and only then turns; the fourth row is the first to move -0.14.
TEST_F(HeroSteps, TheWalkGoesSevenUnitsASecondAndTurnsAfterTheStep) {
    struct Step {
        float axis;
        float dx;     // expected move of this step
        bool turned;  // facing left after it
    };
    const Step walk[] = {
        {1, kStride, false},  {1, kStride, false},
        {-1, kStride, true},  // the first step after the turn still goes right
        {-1, -kStride, true}, {-1, -kStride, true},
        {0, 0, true},         // standing keeps the way it faces
        {1, -kStride, false}, {0.2f, kStride, false},  // the speed does not follow the stick
    };
    game::PlayerManager& hero = local();
    for (const Step& step : walk) {
        SCOPED_TRACE(step.axis);
        float before = hero.transform().position().x;
        hold(step.axis);
        physicsStep(hero);
        EXPECT_NEAR(hero.transform().position().x - before, step.dx, 1e-4f);
        EXPECT_EQ(hero.transform().turned(), step.turned);
    }
}

// A step is judged by where it would end, on either side of the marker. From a gap of 0.20 the
// hero would end 0.06 short and from 0.05 it would end 0.09 past, both under 0.1 and so undone.
// From -0.3 it ends 0.44 past, which is far enough to be allowed.
TEST_F(HeroSteps, AStepThatWouldComeWithinATenthOfALimitIsUndone) {
    struct Case {
        float gapToMax;  // from the hero to the right marker, before a step right
        bool moves;
    };
    const Case cases[] = {
        {0.30f, true},   // ends 0.16 away
        {0.20f, false},  // would end 0.06 away
        {0.14f, false},  // would end on the marker
        {0.05f, false},  // would pass it by 0.09
        {-0.3f, true},   // already beyond: it walks on
    };
    game::PlayerManager& hero = local();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gapToMax);
        engine::Vec3 start = hero.transform().position();
        start.x = kMaxX - c.gapToMax;
        // Puts the hero in place directly, so each row starts at its own gap whatever the row
        // before did.
        hero.UpdatePosition(start);
        hold(1);
        physicsStep(hero);
        EXPECT_NEAR(hero.transform().position().x, c.moves ? start.x + kStride : start.x, 1e-4f);
        EXPECT_EQ(games().maxXPoint->transform().position().y, hero.transform().position().y)
            << "the marker goes to the hero's height";
    }
    // The left marker the same, walking left.
    hero.UpdatePosition({kMinX + 0.2f, hero.transform().position().y, 0});
    hold(-1);
    physicsStep(hero);  // the turn's step goes right
    physicsStep(hero);
    EXPECT_NEAR(hero.transform().position().x, kMinX + 0.2f, 1e-4f);
}

// An enemy of the host's table, `distance` to the right of the local hero.
game::LocalThin& hostEnemy(HeroArena&, game::GameManager& games, const std::string& id, float distance, int energy) {
    // The id becomes part of the object's name, as in "Thine10", which lets a test look the object
    // up in the scene after its table entry has gone.
    engine::GameObject& object = engine::SceneManager::active()->create("Thin" + id);
    auto& enemy = object.addComponent<game::LocalThin>();
    const engine::Vec3 hero = game::MyNetworkManager::instance->networkPlayers.at("idA")->transform().position();
    object.transform().setPosition({hero.x + distance, hero.y, hero.z});
    enemy.id = id;
    enemy.currentEnergy = energy;
    // A blow on the host looks for its targets in this table, so an enemy left out of it would not
    // be struck.
    games.enemyDatabase[id] = &enemy;
    return enemy;
}

TEST_F(HeroSteps, OnTheHostABlowTakesTenFromEachNearEnemyAndKillsWhatFallsToZero) {
    // This flag makes the hero act as the host: it strikes enemyDatabase and decides the kills
    // itself. The test of the other phone leaves it alone and gets the proxy table instead.
    game::Server::instance->serverRunning = true;
    hostEnemy(*this, games(), "e11", 0.9f, 11);   // 0.81 away, squared
    // Placed behind the hero, which faces right: reach is a matter of distance, not of facing.
    hostEnemy(*this, games(), "e10", -0.9f, 10);
    hostEnemy(*this, games(), "far", 1.05f, 11);  // 1.1025: out of reach
    press(HeroButton::SimpleAttack);
    physicsStep(local());
    // 11 - 10 leaves 1, so this one lives, while 10 - 10 = 0 already counts as dead and leaves the
    // table within the same step.
    EXPECT_EQ(games().enemyDatabase.at("e11")->currentEnergy, 1);
    EXPECT_EQ(games().enemyDatabase.at("far")->currentEnergy, 11);
    EXPECT_FALSE(games().enemyDatabase.count("e10"));
    EXPECT_TRUE(canvas().enemySlider->gameObject().activeSelf());
    EXPECT_EQ(canvas().enemySlider->value(), 1);
    EXPECT_EQ(canvas().enemytxt->text(), "Thin");
    // Waits for all three kinds of message without a filter, since a call with a name would throw
    // the other two away.
    const auto sent = heard("", 3);
    const std::vector<std::string> expected = {"ANIMATION:idA:PlayerSimpleAttack", "ENEMY_DAMAGE:e11:1",
                                               "DELETE_NETWORK_ENEMY:e10"};
    for (const std::string& datagram : expected)
        EXPECT_NE(std::find(sent.begin(), sent.end(), datagram), sent.end()) << datagram;
    EXPECT_EQ(std::count_if(sent.begin(), sent.end(), [](const std::string& d) { return d.starts_with("ENEMY_DAMAGE"); }), 1)
        << "the kill is reported as a delete alone";
    // The table entry goes at once, but the object is looked for only after a frame has run.
    frames(1);
    EXPECT_EQ(engine::SceneManager::active()->find("Thine10"), nullptr) << "destroyed";

    // Held through the routine, every physics step within reach strikes again.
    play(0.1f);
    // With 1 energy left the next strike takes it to -9 and removes it. Later strikes in the same
    // routine find no entry, so exactly one more delete is sent.
    EXPECT_FALSE(games().enemyDatabase.count("e11"));
    EXPECT_EQ(heard("DELETE_NETWORK_ENEMY").size(), 1u);
}

TEST_F(HeroSteps, OnTheOtherPhoneABlowLowersTheNearProxiesAndTellsTheHost) {
    ASSERT_TRUE(games().SpawnNetworkEnemies("p1", "Thin", 0));
    ASSERT_TRUE(games().SpawnNetworkEnemies("p2", "Thin", 0));
    const engine::Vec3 hero = local().transform().position();
    // 0.5 away is within reach; the 2 units of the other proxy are not, so that one keeps its full
    // 100.
    games().networkEnemyDatabase.at("p1")->transform().setPosition({hero.x + 0.5f, hero.y, 0});
    games().networkEnemyDatabase.at("p1")->currentEnergy = 5;
    games().networkEnemyDatabase.at("p2")->transform().setPosition({hero.x + 2, hero.y, 0});
    press(HeroButton::SimpleAttack);
    physicsStep(local());
    // 5 - 10 goes below zero and the entry stays: on this phone a blow lowers the number and tells
    // the host, and the removal is left to the host's message.
    EXPECT_EQ(games().networkEnemyDatabase.at("p1")->currentEnergy, -5) << "a proxy is not removed here";
    EXPECT_EQ(games().networkEnemyDatabase.at("p2")->currentEnergy, 100);
    EXPECT_TRUE(canvas().enemySlider->gameObject().activeSelf());
    EXPECT_EQ(canvas().enemytxt->text(), "Thin");
    // The report carries the id alone, with no remaining energy, so the host has to do its own
    // subtraction.
    EXPECT_EQ(heard("NETWORK_ENEMY_DAMAGE", 1), (std::vector<std::string>{"NETWORK_ENEMY_DAMAGE:p1"}));
}

TEST_F(HeroSteps, TheKeysZXCVAskForTheMovesTheirButtonsDo) {
    struct Case {
        const char* key;
        const char* animation;
        game::HeroActionState state;
    };
    const Case cases[] = {
        {"Z", "PlayerShoots", game::HeroActionState::SHOOT},
        {"X", "PlayerSpin", game::HeroActionState::PUNCH},
        {"C", "PlayerDive", game::HeroActionState::PUNCH},
        {"V", "drinkinglife", game::HeroActionState::PUNCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        engine::Input::pressKey(c.key);
        // Two steps with the key down must give two reports, although the move is already under
        // way in the second.
        physicsStep(local());
        physicsStep(local());
        // Released before any frame runs; a key still down would add reports to the exact count of
        // two.
        engine::Input::releaseKey(c.key);
        EXPECT_TRUE(local().OnCorroutine);
        EXPECT_EQ(local().currentStateBehaviour, c.state);
        EXPECT_TRUE(animatorOf(local()).isTriggerSet(c.animation));
        // Reported in every step the key is held.
        EXPECT_EQ(heard("ANIMATION", 2), std::vector<std::string>(2, std::string("ANIMATION:idA:") + c.animation));
        // Lets the move run out before the next key, and the drain after it keeps late messages
        // out of the next row's count.
        play(1.1f);
        heard();
    }
}

TEST_F(HeroSteps, AWalkIsReportedAtMostTenTimesASecondAndRunsEveryStep) {
    hold(-1);
    play(1.0f);  // 50 physics steps
    // One report per 0.1 s is one in five physics steps, so 50 steps give at most 10. The lower
    // bound of 8 leaves room for where the interval happens to start.
    const auto reports = heard("POS_AND_ROT", 8);
    EXPECT_LE(reports.size(), 10u);
    // After the id come the position as x;y;z, with z a plain 0, and the rotation as x;y;z;w.
    // 0;1;0;0 is a half turn about the y axis, the form facing left takes. A comma as the decimal
    // sign would not match.
    const std::regex form(R"(idA:-?\d+(\.\d+)?;-?\d+(\.\d+)?;0:0;1;0;0)");  // facing left, "." decimals
    for (const std::string& report : reports) EXPECT_TRUE(std::regex_match(payloadOf(report), form)) << report;
    hold(0);
    // Gives a last report from the walk time to go out and be drained, so the silent second that
    // follows is the standing hero's own.
    play(0.05f);
    heard();
    play(1.0f);
    EXPECT_TRUE(heard().empty()) << "a hero standing reports nothing";
}

TEST_F(HeroSteps, EveryRunningStepSaysPlayerRunAndATenthOfASecondGivesAReportOfWhereItIs) {
    hold(1);
    std::vector<std::string> places;
    for (int step = 0; step < 7; ++step) {
        physicsStep(local());
        // Notes the report each step would give, since the test does not fix in which step it
        // falls due. 0;0;0;1 is no rotation, so the hero faces right.
        places.push_back("POS_AND_ROT:idA:" + game::formatPosition(local().transform().position()) + ":0;0;0;1");
    }
    // Seven animation messages and one position report make the 8 waited for.
    const auto all = heard("", 8);
    EXPECT_EQ(nethero::named(all, "ANIMATION"), std::vector<std::string>(7, "ANIMATION:idA:PlayerRun"));
    const auto reports = nethero::named(all, "POS_AND_ROT");
    ASSERT_EQ(reports.size(), 1u) << "one report in seven steps";
    // The search starts at the fifth place, because 5 x 0.02 s is the first moment a tenth of a
    // second has passed. A report of an earlier position would fail here.
    EXPECT_NE(std::find(places.begin() + 4, places.end(), reports[0]), places.end()) << reports[0];
}

TEST_F(HeroSteps, APressGivesOneJumpAndOneJumpReport) {
    game::PlayerManager& hero = local();
    const float ground = hero.transform().position().y;
    press(HeroButton::Jump);
    float highest = ground;
    // Two seconds, one frame at a time, so that the top of the jump is caught and a second jump
    // would have time to show.
    for (int frame = 0; frame < 120; ++frame) {
        frames(1);
        highest = std::max(highest, hero.transform().position().y);
    }
    EXPECT_GT(highest, ground + 1);
    EXPECT_NEAR(hero.transform().position().y, ground, 0.01f) << "landed and stays";
    // The button's latch and the hero's own flag must both be down after landing; either one left
    // up would ask for another jump.
    EXPECT_FALSE(raised(HeroButton::Jump));
    EXPECT_FALSE(hero.jumped);
    EXPECT_EQ(heard("JUMP", 1), (std::vector<std::string>{"JUMP:idA"}));
    EXPECT_FALSE(remote().jumped) << "the other hero has its own requests";
}

TEST_F(HeroSteps, APeersJumpMakesOnlyTheRemoteHeroJumpAndSendsNothingBack) {
    const float localGround = local().transform().position().y;
    const float remoteGround = remote().transform().position().y;
    hostSends("UPDATE_JUMP:idB");
    float highest = remoteGround;
    for (int frame = 0; frame < 30; ++frame) {
        frames(1);
        highest = std::max(highest, remote().transform().position().y);
        // Compared exactly and in each frame: the peer's message must not lift this phone's hero
        // even for a moment.
        EXPECT_EQ(local().transform().position().y, localGround);
    }
    EXPECT_GT(highest, remoteGround + 1);
    EXPECT_FALSE(raised(HeroButton::Jump));
    EXPECT_TRUE(heard("JUMP").empty());
    EXPECT_TRUE(heard().empty());
}

TEST_F(HeroSteps, TheRemoteHeroRunsOnlyWhileThePeerSaysSo) {
    game::PlayerManager& hero = remote();
    hero.UpdateAnimator("PlayerRun");
    EXPECT_EQ(animatorOf(hero).getFloat("PlayerRun"), 1.0f);
    // One step without vertical movement takes the run away again, so the peer has to keep saying
    // it. The local hero does so by sending PlayerRun in every running step.
    physicsStep(hero);  // standing still vertically: back to idle
    EXPECT_EQ(animatorOf(hero).getFloat("PlayerRun"), 0.0f);
}

TEST_F(HeroSteps, RotationIsTheRemoteHerosAlonePositionEithers) {
    // A half turn about the y axis, in x, y, z, w order. The local hero ignores it and keeps its
    // own facing, while the remote one takes it over.
    const game::Quaternion left{0, 1, 0, 0};
    local().UpdateRotation(left);
    remote().UpdateRotation(left);
    EXPECT_FALSE(local().transform().turned());
    EXPECT_TRUE(remote().transform().turned());
    for (game::PlayerManager* hero : {&local(), &remote()}) {
        hero->UpdatePosition({1, 2, 0});
        EXPECT_EQ(hero->transform().position(), (engine::Vec3{1, 2, 0}));
    }
}

}  // namespace

namespace {

// A hero alone: no session, canvas, match bookkeeping, animator, body or foot.
TEST(HeroAlone, AMissingPieceSkipsOnlyTheStepThatNeedsIt) {
    // Scenes, keys and axes are engine-wide state, so they are cleared before this test and again
    // after it; the held key and axis would otherwise reach the next test.
    support::resetEngine();
    engine::SceneManager::registerScene("HeroAlone", [](engine::Scene& scene) {
        scene.create("Hero").addComponent<game::PlayerManager>().isLocalPlayer = true;
        auto& buttons = scene.create("multiButtonManager").addComponent<game::multiButtonManager>();
        // Set directly, as there are no touch buttons here. Together with the held Z, the hero is
        // asked for a blow, a jump and a shot at once while it walks.
        buttons.SimpleAttackbool = buttons.playerJumpbool = true;
    });
    auto run = support::startHeadless("HeroAlone");
    ASSERT_TRUE(run->started());
    engine::Input::setAxis("Horizontal", "script", 1);
    engine::Input::pressKey("Z");
    EXPECT_EQ(run->step(30), 30);
    auto* hero = engine::SceneManager::active()->findFirst<game::PlayerManager>();
    // 30 frames are 0.5 s, or 25 steps of 0.02 s, and 25 x 0.14 = 3.5 units. With no limit markers
    // about, no step is undone.
    EXPECT_NEAR(hero->transform().position().x, 25 * kStride, 1e-3f) << "it walks in each of its 25 physics steps";
    EXPECT_FALSE(hero->jumped) << "no body, no foot: no jump";
    EXPECT_FALSE(hero->OnCorroutine) << "no animator: no move";
    run->finish();
    support::resetEngine();
}

}  // namespace

namespace {

class HostsThin : public HeroArena {};

TEST_F(HostsThin, StopsChasingWhenTheHeroIsDeadOrOnRaisedGround) {
    struct Case {
        const char* what;
        void (*apply)(game::PlayerManager&);
        bool chases;
    };
    const Case cases[] = {
        {"alive on the ground", [](game::PlayerManager&) {}, true},
        {"dead", [](game::PlayerManager& hero) { hero.UpdateAnimator("PlayerDead"); }, false},
        {"on raised ground", [](game::PlayerManager& hero) { hero.brumUpground = true; }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Rebuilds the match by hand for each row, so a dead hero or a raised flag does not carry
        // over. The pair stays balanced with the SetUp before the test and the TearDown after it.
        TearDown();
        SetUp();
        scenes::prefabs::registerAll();
        const engine::Vec3 hero = local().transform().position();
        // The Thin starts 6 units to the hero's right, so a chase shows as a falling x.
        engine::GameObject* thin = engine::SceneManager::active()->instantiate(
            scenes::prefabs::kNetworkThin, {hero.x + 6, scenes::prefabs::kNetworkThinAt.y, 0});
        ASSERT_NE(thin, nullptr);
        c.apply(local());
        const float before = thin->transform().position().x;
        play(0.5f);
        // Half a second at a walking speed of 2 or 3 covers at least 1 unit; the threshold of 0.5
        // tells that clearly from standing still.
        EXPECT_EQ(thin->transform().position().x < before - 0.5f, c.chases) << thin->transform().position().x;
    }
}

}  // namespace
