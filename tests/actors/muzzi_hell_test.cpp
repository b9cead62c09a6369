// The Hell Muzzi: one chase step at most in its object's life, its archer stance while the hero is
// within 20 units and its last arrow has gone, the arrow loosed from its bow without a turn, and
// a shot with no arrow free or no bow position that looses nothing.
#include "actors/enemies/muzzi_hell.h"
#include "actors/enemies/muzzi_hell_bullet.h"
#include "actors/hero/grab.h"
#include "actors/hero/single_player.h"
#include "actors/level/object_pooler.h"
#include "engine/animation/animator.h"
#include "tests/actors/muzzi_arena.h"

#include <algorithm>
#include <optional>

using enemytest::kFrame;
using game::Muzzihell;

namespace {

// Fixture for the Hell Muzzi. Its arrows come from the shared pool, and the Muzzi keeps a pointer
// to its last one, which decides when it may take its stance again; the tests therefore set or
// clear that pointer as well as the arrows.
class MuzziHellTest : public enemytest::MuzziArena {
protected:
    Muzzihell& spawnHell(float x) { return spawn<Muzzihell>("MuzziHell", x); }
    std::vector<engine::GameObject*> flyingArrows() const { return scene().findAllWithTag("MHbullet"); }
    engine::GameObject& freeArrow() {
        // The arrow is handed out still switched off. Until someone activates it the pool offers
        // the same one again, which lets a test prepare the very arrow the Muzzi will loose next.
        engine::GameObject* arrow = game::ObjectPooler::SharedInstance()->GetPooledObject("MHbullet");
        EXPECT_NE(arrow, nullptr);
        return *arrow;
    }
};

enum class Grip { None, ClosedArea, Released };

// Records ten frame by frame moves, five before and five after a reuse. Whatever the first frame
// does, the other nine have to be exactly 0, so the walk lock outlasts being switched off and on.
TEST_F(MuzziHellTest, ItWalksOneStepAtMostInItsObjectsLife) {
    const std::pair<Grip, const char*> cases[] = {
        {Grip::None, "no grab area in play"},
        {Grip::ClosedArea, "the grab area closed"},
        {Grip::Released, "dropped by the grab in its first frame"},
    };
    for (const auto& [grip, name] : cases) {
        SCOPED_TRACE(name);
        TearDown();
        SetUp();
        // The area is closed and set far from the Muzzi, so it matters by being in the scene and
        // not by touching anything.
        if (grip != Grip::None) grabArea(false, {50, 30});
        placeHero(40);  // beyond its stance: nothing but the lock holds it
        Muzzihell& hell = spawnHell(0);
        // Flagged as held by hand while the area is closed: the first frame still carries it one
        // unit toward the hero and then drops it.
        if (grip == Grip::Released) hell.MHgrabbed = true;
        std::vector<float> steps;
        float last = x(hell);
        auto walk = [&](int count) {
            for (int i = 0; i < count; ++i) {
                frames(1);
                // Moves are kept as differences, so a frame that stands still gives exactly 0 and
                // can be counted without a tolerance.
                steps.push_back(x(hell) - last);
                last = x(hell);
            }
        };
        walk(5);
        // Read before the reuse, so the expected first step uses the speed that was in force when
        // it was taken.
        const float firstSpeed = hell.speed;
        hell.gameObject().setActive(false);
        hell.gameObject().setActive(true);  // reused
        walk(5);
        // Its first frame: a step toward the hero, or the grab's carry, or nothing; then no move.
        const float first = grip == Grip::None ? firstSpeed * kFrame : grip == Grip::Released ? 1.0f : 0.0f;
        EXPECT_NEAR(steps[0], first, 1e-4f);
        // Skips the first move, which leaves nine of the ten.
        EXPECT_EQ(std::count(steps.begin() + 1, steps.end(), 0.0f), 9);
        EXPECT_TRUE(hell.walkLocked);
        EXPECT_EQ(hell.anim->getFloat("MHRun"), 0.0f);
    }
}

struct StanceCase {
    const char* name;
    float distance;               // hero x - Hell x
    std::optional<bool> arrowActive;  // the last arrow: none, or one that flies or has stopped
    // The animator bool before the frame. It is needed because a frame that is not ready leaves
    // the stance as it was instead of ending it.
    bool archerBefore;
    bool ready;
    bool archerAfter;
};

// Ready means nearer than 20 with no arrow in flight. Readiness turns the stance on, but its
// absence does not turn it off: at 20 with the stance kept, ready is false and the archer bool
// stays true.
TEST_F(MuzziHellTest, TakesItsStanceWithinTwentyUnitsOnlyOnceItsLastArrowHasGone) {
    const StanceCase cases[] = {
        {"near, no arrow yet", 10, std::nullopt, false, true, true},
        {"behind", -10, std::nullopt, false, true, true},
        {"near, the last arrow stopped", 10, false, false, true, true},
        {"near, the last arrow flying", 10, true, false, false, false},
        {"near, flying, the stance kept", 10, true, true, false, true},
        {"at 20", 20, std::nullopt, false, false, false},
        {"at 20, the stance kept", 20, std::nullopt, true, false, true},
    };
    for (const StanceCase& c : cases) {
        SCOPED_TRACE(c.name);
        placeHero(c.distance);
        Muzzihell& hell = spawnHell(0);
        // A Hell reused from the row before still points at that row's arrow, which would spoil
        // the rows that want none.
        hell.MHbullet = nullptr;
        if (c.arrowActive) {
            engine::GameObject& arrow = freeArrow();
            arrow.transform().setPosition({-30, 20, 0});
            arrow.transform().setLocalRotation(180);  // flying away, out of everyone's way
            arrow.setActive(*c.arrowActive);
            hell.MHbullet = &arrow;
        }
        // Forces the starting stance, since the frame's own result may be to leave it alone.
        hell.anim->setBool("MHArcher", c.archerBefore);
        hell.heroDx = c.distance;  // the facing step reads the last chase step's measure
        frames(1);
        EXPECT_EQ(hell.MHReadyforAttack, c.ready);
        EXPECT_EQ(hell.anim->getBool("MHArcher"), c.archerAfter);
        // Switches the arrow off so that it is free again for the next row.
        if (hell.MHbullet) hell.MHbullet->setActive(false);
        hell.anim->setBool("MHArcher", false);
        hell.gameObject().setActive(false);
        frames(1);
    }
}

TEST_F(MuzziHellTest, OverADeadHeroOrHeldItLeavesItsStance) {
    game::SinglePlayer& controller = heroController();
    placeHero(10);
    Muzzihell& hell = spawnHell(0);
    frames(2);
    // The stance has to be on first, or the checks that it goes off would pass without proving a
    // thing.
    ASSERT_TRUE(hell.anim->getBool("MHArcher"));
    controller.brumkelisdead = true;
    for (int i = 0; i < 3; ++i) {
        frames(1);
        EXPECT_FALSE(hell.anim->getBool("MHArcher"));
    }
    // Reviving the hero brings the stance back. This ties its loss to the death and gives the held
    // half below a true value to clear.
    controller.brumkelisdead = false;
    frames(1);
    ASSERT_TRUE(hell.anim->getBool("MHArcher"));
    // With no grab area in the scene nothing drops the Muzzi, so the flag holds through all three
    // frames.
    hell.MHgrabbed = true;  // carried, with no grab area to close
    for (int i = 0; i < 3; ++i) {
        frames(1);
        EXPECT_FALSE(hell.anim->getBool("MHArcher")) << "no stance decision while held";
    }
}

// Sends the shot's events 0 to 3 by hand. The shooting lock goes on with the first and is lifted
// by 3, after the arrow has left.
TEST_F(MuzziHellTest, TheArrowLeavesTheBowWithTheTurnItHadAndFliesHome) {
    placeHero(-10);
    Muzzihell& hell = spawnHell(0);
    frames(1);
    engine::GameObject& arrow = freeArrow();
    arrow.transform().setLocalRotation(37);  // left from an earlier flight
    markTrace();
    hell.MHShootingEvent(0);
    EXPECT_TRUE(hell.isShooting);
    hell.MHShootingEvent(1);
    hell.MHShootingEvent(2);
    EXPECT_TRUE(hell.isShooting);
    // The pool offers the arrow prepared above, so the turn checked below is the one this test
    // gave it.
    ASSERT_EQ(hell.MHbullet.get(), &arrow);
    EXPECT_TRUE(arrow.activeSelf());
    EXPECT_EQ(arrow.transform().position(), hell.MHellShootingpos->transform().position());
    // The shot sets the arrow's position but not its rotation, so the 37 degrees survive.
    EXPECT_FLOAT_EQ(arrow.transform().localRotation(), 37);
    hell.MHShootingEvent(3);
    EXPECT_FALSE(hell.isShooting);
    const auto sounds = soundsSinceMark();
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[0]["clip"], "bowDraw");
    EXPECT_EQ(sounds[1]["clip"], "arrowLoose");
    for (const auto& sound : sounds) EXPECT_FLOAT_EQ(sound["volume"].get<float>(), 0.75f);
    // While it flies, no new stance.
    frames(1);
    // The hero is still at 10 units, inside the range, so the arrow in flight is what holds the
    // stance back.
    EXPECT_FALSE(hell.MHReadyforAttack);
}

TEST_F(MuzziHellTest, WithNoArrowFreeOrNoBowAShotLoosesNothingAndTheNextStanceComes) {
    for (bool noBow : {false, true}) {
        SCOPED_TRACE(noBow ? "no bow position" : "pool out of arrows");
        // A new scene refills the pool, so in the second pass only the missing bow can stop the
        // shot.
        TearDown();
        SetUp();
        if (!noBow) emptyPoolOf("MHbullet");
        placeHero(10);
        Muzzihell& hell = spawnHell(0);
        frames(1);
        if (noBow) hell.MHellShootingpos = nullptr;
        // Cleared so that the true value below is known to come from event 2.
        hell.isShooting = false;
        markTrace();
        hell.MHShootingEvent(2);
        EXPECT_TRUE(hell.isShooting);
        EXPECT_FALSE(hell.MHbullet);
        EXPECT_TRUE(flyingArrows().empty());
        // Unlike the Green, which sounds its sling without a stone, the Hell is silent when
        // nothing is loosed.
        EXPECT_TRUE(soundsSinceMark().empty());
        frames(1);
        EXPECT_TRUE(hell.MHReadyforAttack) << "no arrow counts as one gone";
    }
}

TEST_F(MuzziHellTest, InItsStanceItsClipLoosesAnArrowAndWaitsForIt) {
    placeHero(-10);
    Muzzihell& hell = spawnHell(0);
    // Gives up after 120 frames, so a clip that never looses fails the next check instead of
    // looping on.
    int frame = 0;
    while (flyingArrows().empty() && frame++ < 120) frames(1);
    ASSERT_EQ(flyingArrows().size(), 1u) << "within the stance's first pass";
    // No handler is called by the test here: the stance's own clip has loosed the arrow and the
    // Muzzi has kept hold of it.
    EXPECT_EQ(hell.MHbullet.get(), flyingArrows()[0]);
    frames(1);
    EXPECT_FALSE(hell.MHReadyforAttack);
    // The tolerance leaves room for the one step it may take in its first frame.
    EXPECT_NEAR(x(hell), 0.0f, 0.2f) << "it stays where it appeared";
}

TEST_F(MuzziHellTest, ItsHurtHandlerSetsAndLiftsTheLockAndTheDeathClipSounds) {
    placeHero(60);
    Muzzihell& hell = spawnHell(0);
    frames(2);
    // Only 1 lifts the lock. The 7 follows a set lock, so it shows that an unlisted value does not
    // lift it.
    const std::pair<int, bool> calls[] = {{0, true}, {7, true}, {1, false}};
    for (auto [argument, hurt] : calls) {
        EXPECT_TRUE(hell.gameObject().sendMessage("MHdamagesAnim", argument));
        EXPECT_EQ(hell.isHurt, hurt) << argument;
    }
    markTrace();
    EXPECT_TRUE(hell.gameObject().sendMessage("MHdeadsf"));
    // 9 is outside the shot's events 0 to 3: the handler takes the message but adds no sound, so
    // the death clip is the one sound heard.
    EXPECT_TRUE(hell.gameObject().sendMessage("MHShootingEvent", 9));
    EXPECT_EQ(clips(), std::vector<std::string>{"muzziHellDeath"});
}

}  // namespace
