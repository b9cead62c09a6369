// The Yellow Muzzi: it chases beyond 5 units and stands within them, spins a second after it
// stood (also at a hero who has left), laughs with every other Yellow when a spin lands and spins
// no more until the laugh is over, laughs over a dead hero, and is let spin again by every clip
// but the laugh.
#include "actors/enemies/muzzi_yellow.h"
#include "actors/hero/single_player.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "tests/actors/muzzi_arena.h"

#include <cmath>

using enemytest::kFrame;
using game::MuzziYellow;
using game::SinglePlayer;

namespace {

class MuzziYellowTest : public enemytest::MuzziArena {
protected:
    MuzziYellow& spawnYellow(float x) { return spawn<MuzziYellow>("MuzziYellow", x); }
    // Frames until `done` holds, at most `limit`; how many it took, or -1.
    template <class Done>
    int framesUntil(Done done, int limit) {
        for (int frame = 1; frame <= limit; ++frame) {
            frames(1);
            if (done()) return frame;
        }
        return -1;
    }
};

struct RangeCase {
    float distance;  // hero x - Yellow x, as the chase step measures it
    bool standingBefore;
    bool moves;  // this frame, by what it was doing before the step decides
    bool standingAfter;
};

TEST_F(MuzziYellowTest, ChasesBeyondFiveUnitsStandsWithinAndAtFiveKeepsWhatItWasDoing) {
    const RangeCase cases[] = {
        {8, true, false, false},    // beyond: chases again from the next step
        {-8, false, true, false},   // on either side
        {3, false, true, true},     // within: stands
        {3, true, false, true},
        {5, true, false, true},     // at 5: still standing
        {5, false, true, false},    // at 5: still chasing
    };
    for (const RangeCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "hero at " << c.distance << (c.standingBefore ? ", standing" : ", chasing"));
        placeHero(c.distance);
        MuzziYellow& yellow = spawnYellow(0);
        yellow.isStanding = c.standingBefore;
        yellow.isChasing = !c.standingBefore;
        yellow.heroDx = c.distance;  // the facing step reads the last chase step's measure
        frames(1);
        EXPECT_EQ(yellow.isChasing, !c.standingAfter);
        EXPECT_EQ(yellow.isStanding, c.standingAfter);
        EXPECT_NEAR(std::fabs(x(yellow)), c.moves ? yellow.speed * kFrame : 0.0f, 1e-4f);
        EXPECT_EQ(yellow.anim->getFloat("MYRun"), c.moves ? 1.0f : 0.0f);
        yellow.gameObject().setActive(false);
        frames(1);
    }
}

TEST_F(MuzziYellowTest, NeitherRaisedGroundNorTheHerosDeathStopsTheChase) {
    for (int hold = 0; hold < 2; ++hold) {
        SCOPED_TRACE(hold == 0 ? "hero on raised ground" : "hero dead");
        SinglePlayer& controller = heroController();
        controller.brumUpground = hold == 0;
        controller.brumkelisdead = hold == 1;
        placeHero(20);
        MuzziYellow& yellow = spawnYellow(0);
        frames(1);
        EXPECT_GT(x(yellow), 0.0f);
        controller.brumUpground = controller.brumkelisdead = false;
        yellow.gameObject().setActive(false);
        frames(1);
    }
}

TEST_F(MuzziYellowTest, ASecondAfterItStoodItSpinsStepByStepEvenAtAHeroWhoHasLeft) {
    placeHero(3);
    MuzziYellow& yellow = spawnYellow(0);
    markTrace();
    frames(1);
    ASSERT_TRUE(yellow.isStanding);
    frames(10);  // a fifth of a second in range, then the hero is far off
    placeHero(30);
    const int toSpin = framesUntil([&] { return fired("MuzziYellow", "MYspins") > 0; }, 100);
    EXPECT_NEAR(toSpin * kFrame, 1.0f - 10 * kFrame, 1.5f * kFrame) << "a second after it first stood";
    // Each routine started while it stood steps once toward the hero: eleven in all.
    frames(30);
    EXPECT_EQ(fired("MuzziYellow", "MYspins"), 11);
    EXPECT_FALSE(yellow.isStanding);
}

// Counts the spins that reach the stand-in hero, as the hero's contacts would.
class FingerCounter : public engine::Component {
public:
    int hits = 0;
    void onTriggerBegin(engine::Collider& other) override {
        if (other.gameObject().compareTag("MuzziFinger")) {
            ++hits;
            SinglePlayer::MuzziFingerBool = true;
        }
    }
};

TEST_F(MuzziYellowTest, ALandedSpinMakesEveryYellowLaughAndNoneSpinsUntilTheFlagClears) {
    scene().beginBuild();
    hero->addComponent<engine::BoxCollider>().setSize({0.7f, 1.3f});
    auto& counter = hero->addComponent<FingerCounter>();
    scene().endBuild();
    placeHero(3);
    MuzziYellow& spinner = spawnYellow(0);
    MuzziYellow& other = spawnYellow(-20);  // far from the hero: it only chases
    for (int frame = 0; frame < 150 && counter.hits == 0; ++frame) {
        markTrace();
        frames(1);
    }
    ASSERT_EQ(counter.hits, 1) << "the spin reaches the hero";

    // From the frame of the hit on, both laugh.
    EXPECT_TRUE(spinner.isLaughing);
    EXPECT_TRUE(other.isLaughing);
    EXPECT_EQ(fired("MuzziYellow", "MYlaugh"), 2);  // one routine each
    // While the flag stands: laughs every frame, no spin starts or steps.
    frames(40);
    EXPECT_EQ(fired("MuzziYellow", "MYspins"), 0);
    EXPECT_TRUE(SinglePlayer::MuzziFingerBool);
    EXPECT_EQ(spinner.anim->currentStateName(), "Laugh");
    EXPECT_FALSE(spinner.canSpin) << "the laugh clip holds it";
    EXPECT_EQ(fired("MuzziYellow", "MYlaugh"), 82);

    // The first laugh to end clears the flag a second after the hit.
    const int toClear = framesUntil([] { return !SinglePlayer::MuzziFingerBool; }, 60);
    EXPECT_NEAR((41 + toClear) * kFrame, 1.0f, 1.5f * kFrame);
    EXPECT_TRUE(spinner.isStanding);
    frames(5);
    EXPECT_FALSE(spinner.isLaughing);
    EXPECT_TRUE(spinner.canSpin) << "the laugh clip has ended";
    // Standing within range it spins again a second later.
    markTrace();
    EXPECT_GT(framesUntil([&] { return fired("MuzziYellow", "MYspins") > 0; }, 80), 40);
}

TEST_F(MuzziYellowTest, OverADeadHeroItLaughsEveryFrameAndNeverSpinsAgainEvenReused) {
    SinglePlayer& controller = heroController();
    placeHero(3);
    MuzziYellow& yellow = spawnYellow(0);
    frames(70);  // spinning at it
    controller.brumkelisdead = true;
    markTrace();
    frames(20);
    EXPECT_EQ(fired("MuzziYellow", "MYlaugh"), 20);
    EXPECT_TRUE(yellow.stopSpin);
    frames(70);  // the spins asked for before its death end without a step
    markTrace();
    frames(10);
    EXPECT_EQ(fired("MuzziYellow", "MYspins"), 0);

    yellow.gameObject().setActive(false);
    controller.brumkelisdead = false;
    MuzziYellow& again = spawnYellow(0);
    ASSERT_EQ(&again, &yellow);
    EXPECT_TRUE(again.stopSpin) << "kept for the rest of the object's life";
}

TEST_F(MuzziYellowTest, EveryClipButTheLaughLetsItSpinAgainSoALaughCutShortHoldsNothing) {
    placeHero(40);
    MuzziYellow& yellow = spawnYellow(0);
    frames(2);
    for (const char* cut : {"MYHurt", "MYThrow"}) {
        SCOPED_TRACE(cut);
        yellow.anim->setTrigger("MYlaugh");
        frames(2);
        ASSERT_EQ(yellow.anim->currentStateName(), "Laugh");
        ASSERT_FALSE(yellow.canSpin);
        yellow.anim->setTrigger(cut);
        frames(1);
        EXPECT_TRUE(yellow.canSpin);
        frames(40);
    }
}

TEST_F(MuzziYellowTest, ItsClipsReachItsHandlersAndPlayItsSounds) {
    placeHero(40);
    MuzziYellow& yellow = spawnYellow(0);
    frames(2);
    markTrace();
    EXPECT_TRUE(yellow.gameObject().sendMessage("laughAnim", 0));
    EXPECT_FALSE(yellow.canSpin);
    EXPECT_TRUE(yellow.gameObject().sendMessage("laughAnim", 2));
    EXPECT_FALSE(yellow.canSpin);
    EXPECT_TRUE(yellow.gameObject().sendMessage("laughAnim", 1));
    EXPECT_TRUE(yellow.canSpin);
    EXPECT_TRUE(yellow.gameObject().sendMessage("MYdeadsf"));
    EXPECT_TRUE(yellow.gameObject().sendMessage("MYisdamageAnim", 0));
    EXPECT_EQ(clips(), (std::vector<std::string>{"muzziLaugh", "muzziYellowDeath"}));
}

}  // namespace
