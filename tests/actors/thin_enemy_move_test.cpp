// Thin on the move: the chase and what holds it, turning toward the hero, the attack decision,
// the grab carry and the box attack.
#include "actors/enemies/thin_enemy.h"
#include "actors/hero/grab.h"
#include "actors/hero/single_player.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "tests/actors/enemy_arena.h"

#include <cmath>
#include <functional>

using enemytest::kFrame;
using game::ThinEnemy;

namespace {

// A Thin with local scale x of 1 faces left and with -1 faces right. The helpers set flag and
// scale together, because a turn mirrors the object and the two would otherwise disagree from then
// on.
class ThinMoveTest : public enemytest::EnemyArena {
protected:
    // Faces +x the way Flip leaves it: flag and mirrored scale together.
    static void faceRight(ThinEnemy& thin) {
        thin.facingRight = true;
        thin.transform().setLocalScale({-1, 1});
    }
    static void faceLeft(ThinEnemy& thin) {
        thin.facingRight = false;
        thin.transform().setLocalScale({1, 1});
    }
    static float x(const ThinEnemy& thin) { return thin.transform().position().x; }
};

// One reason to stand still. The hold is applied between two frames, so only the second one feels
// it. Moving and running are listed apart because a dead Thin stays put while its run float stays
// at 1.
struct HoldCase {
    const char* name;
    std::function<void(ThinEnemy&, game::SinglePlayer&)> hold;
    bool moves;
    bool runs;  // the run float shows running
};

TEST_F(ThinMoveTest, ChasesAlongXAtItsSpeedUnlessSomethingHoldsIt) {
    const HoldCase cases[] = {
        {"free", [](ThinEnemy&, game::SinglePlayer&) {}, true, true},
        {"ready for attack", [](ThinEnemy& t, game::SinglePlayer&) { t.ThinReadyforAttack = true; }, false, false},
        {"hurt lock", [](ThinEnemy& t, game::SinglePlayer&) { t.isHurt = true; }, false, false},
        {"not chasing", [](ThinEnemy& t, game::SinglePlayer&) { t.isChasing = false; }, false, false},
        {"hero on raised ground", [](ThinEnemy&, game::SinglePlayer& h) { h.brumUpground = true; }, false, false},
        {"hero dead", [](ThinEnemy&, game::SinglePlayer& h) { h.brumkelisdead = true; }, false, false},
        // A dead Thin stays put but still shows the run.
        {"Thin dead", [](ThinEnemy& t, game::SinglePlayer&) { t.isDead = true; }, false, true},
    };
    for (const HoldCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::SinglePlayer& controller = heroController();
        // The controller is shared by all rows, so what an earlier row set on the hero is undone
        // first.
        controller.brumUpground = false;
        controller.brumkelisdead = false;
        ThinEnemy& thin = spawnThin(0);
        placeHero(6);
        frames(1);
        float before = x(thin);
        float y = thin.transform().position().y;
        // The hold comes after the first frame, which has already turned the Thin. The attack flag
        // set by hand lasts just long enough: with the hero 6 away the frame's own decision clears
        // it, but only after the chase has looked at it.
        c.hold(thin, controller);
        frames(1);
        // A free Thin covers speed * frame time, so 2 * 0.02 = 0.04 or 3 * 0.02 = 0.06.
        float expected = c.moves ? before + thin.speed * kFrame : before;
        EXPECT_NEAR(x(thin), expected, 1e-4f);
        EXPECT_NEAR(thin.transform().position().y, y, 1e-3f);  // the chase never lifts it
        EXPECT_EQ(thin.anim->getFloat("ThinRun"), c.runs ? 1.0f : 0.0f);
        // The distance is measured before the Thin moves in the frame, so it is checked against
        // the old position: from 0.06 it is 5.94, whatever the step adds.
        EXPECT_FLOAT_EQ(thin.heroDx, 6 - before);
        thin.gameObject().setActive(false);
    }
}

TEST_F(ThinMoveTest, SpeedIsAWholeTwoOrThreeAndTheChaseNeverOvershoots) {
    ThinEnemy& thin = spawnThin(0);
    // Only the whole values 2 and 3 are drawn, which is why an exact comparison of floats works
    // here.
    EXPECT_TRUE(thin.speed == 2 || thin.speed == 3) << thin.speed;
    EXPECT_GE(thin.attackRange, 1.3f);
    EXPECT_LE(thin.attackRange, 1.7f);
    thin.attackRange = 0;  // never stops to strike
    // The hero is nearer than a single step of 0.04 or 0.06. A chase that did not stop at the
    // hero's x would jump past it and swing back and forth over the three frames.
    placeHero(0.01f);
    frames(3);
    EXPECT_NEAR(x(thin), 0.01f, 1e-5f);
}

TEST_F(ThinMoveTest, ThinsSpawnedAtOnePointPassThroughOneAnother) {
    ThinEnemy& first = spawnThin(0);
    ThinEnemy& second = spawnThin(0);
    // The first Thin is still active, so the pool has to hand out another copy; with one and the
    // same object the checks below would prove nothing.
    ASSERT_NE(&first, &second);
    placeHero(6);
    // The drawn speeds differ by at most 1, so the gap grows by at most 0.02 a frame, or 0.06 in
    // three. Bodies that pushed each other apart from the same spot would exceed that or change
    // height.
    frames(3);
    // Only their speeds part them: no shove, no climbing on top of each other.
    EXPECT_LT(std::fabs(x(first) - x(second)), 3 * kFrame + 1e-4f);
    EXPECT_NEAR(first.transform().position().y, second.transform().position().y, 1e-3f);
}

struct FacingCase {
    bool startsRight;
    float heroDx;
    bool endsRight;
};

// With the hero exactly at the Thin's x there is no side to turn to, so the last two rows expect
// each facing to be kept.
TEST_F(ThinMoveTest, TurnsTowardTheHeroMirroringTheWholeObject) {
    const FacingCase cases[] = {
        {false, 5, true}, {false, -5, false}, {true, -5, false}, {true, 5, true}, {false, 0, false}, {true, 0, true},
    };
    for (const FacingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "from " << (c.startsRight ? "right" : "left") << ", hero at " << c.heroDx);
        ThinEnemy& thin = spawnThin(0);
        c.startsRight ? faceRight(thin) : faceLeft(thin);
        placeHero(c.heroDx);
        frames(1);
        EXPECT_EQ(thin.facingRight, c.endsRight);
        EXPECT_EQ(thin.transform().localScale().x, c.endsRight ? -1.0f : 1.0f);
        thin.gameObject().setActive(false);
    }
}

// One distance and hero state with the decision it must lead to. A negative distance puts the hero
// on the Thin's left.
struct AttackCase {
    const char* name;
    float distance;  // hero x - Thin x
    std::function<void(game::SinglePlayer&)> hero;
    bool attacks;
};

TEST_F(ThinMoveTest, AttacksStrictlyWithinItsRangeWhateverTheHerosState) {
    const AttackCase cases[] = {
        {"inside", 1.0f, [](game::SinglePlayer&) {}, true},
        {"inside, behind", -1.0f, [](game::SinglePlayer&) {}, true},
        {"at the range", 1.5f, [](game::SinglePlayer&) {}, false},
        {"beyond", 3.0f, [](game::SinglePlayer&) {}, false},
        {"inside, hero dead", 1.0f, [](game::SinglePlayer& h) { h.brumkelisdead = true; }, true},
        {"inside, hero raised", 1.0f, [](game::SinglePlayer& h) { h.brumUpground = true; }, true},
    };
    for (const AttackCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::SinglePlayer& controller = heroController();
        controller.brumkelisdead = false;
        controller.brumUpground = false;
        ThinEnemy& thin = spawnThin(0);
        // The fixed range replaces the random draw, so that the 1.5 row lies exactly on the limit.
        // There 1.5 < 1.5 is false, and the step the Thin takes closer in that frame does not
        // count, as the distance was measured before it.
        thin.attackRange = 1.5f;
        c.hero(controller);
        placeHero(c.distance);
        markTrace();
        frames(1);
        EXPECT_EQ(thin.ThinReadyforAttack, c.attacks);
        EXPECT_EQ(fired("Thin", "thinAttacks"), c.attacks ? 1 : 0);
        // Standing to strike, it no longer moves.
        float standing = x(thin);
        // The position is read after the first frame because the chase in that frame runs before
        // the decision to strike. From the second frame on an attacking Thin must not move.
        frames(1);
        if (c.attacks) {
            EXPECT_EQ(x(thin), standing);
        }
        thin.gameObject().setActive(false);
    }
}

TEST_F(ThinMoveTest, StrikesTheBoxItTouchesWithTheHeroFarAwayAndDoesNotTurn) {
    ThinEnemy& thin = spawnThin(0);
    // At 30 units the hero is out of reach, so any strike below is owed to the box alone.
    placeHero(30);
    frames(1);
    ASSERT_TRUE(thin.facingRight);
    engine::GameObject& chest = area("box", {x(thin), -0.5f}, {1.0f, 2.0f});
    frames(2);  // the contact begins, then lasts
    ASSERT_TRUE(thin.touchingBox);
    // The hero changes sides only once the box is touched. A free Thin would turn left at once, so
    // a facing that stays right shows that the box holds it.
    placeHero(-30);
    markTrace();
    frames(5);
    EXPECT_TRUE(thin.ThinReadyforAttack);
    // The trigger fires again in every frame at the box, not once per contact.
    EXPECT_GE(fired("Thin", "thinAttacks"), 5);
    EXPECT_TRUE(thin.facingRight);  // no turn while at the box
    // One frame of the two lets the contact end; after that the normal decision is back, so the
    // Thin stops striking and turns to the hero at -30.
    chest.destroy();
    frames(2);
    EXPECT_FALSE(thin.touchingBox);
    EXPECT_FALSE(thin.ThinReadyforAttack);
    EXPECT_FALSE(thin.facingRight);
}

// One pairing of facings. A rest position of 0 marks a Thin that is not carried, so no carried row
// may come to rest at 0.
struct CarryCase {
    const char* name;
    bool thinFacesRight;
    bool heroFacesLeft;
    float heroX;
    float settlesAt;  // where the carried Thin comes to rest (0: not carried)
    bool dead = false;
};

TEST_F(ThinMoveTest, IsCarriedBesideTheHeroOnlyWhileTheyFaceEachOther) {
    const CarryCase cases[] = {
        {"Thin left, hero right", false, false, -3, -3 + 1.6f},
        {"Thin right, hero left", true, true, 3, 3 - 1.6f},
        {"both left", false, true, -3, 0},
        {"both right", true, false, 3, 0},
        {"dead, Thin left, hero right", false, false, -3, -3 + 1.6f, true},
    };
    // The area is open but 50 units away, so it never touches the Thin. The grabbed flag is set by
    // hand below, which tests the carry apart from the contact.
    grabArea(true, {50, 0});
    for (const CarryCase& c : cases) {
        SCOPED_TRACE(c.name);
        game::SinglePlayer& controller = heroController();
        controller.brumfacingLeft = c.heroFacesLeft;
        ThinEnemy& thin = spawnThin(0);
        c.thinFacesRight ? faceRight(thin) : faceLeft(thin);
        placeHero(c.heroX);
        thin.thingrabbed = true;
        thin.isDead = c.dead;
        // The animator bool starts false, so finding it true later shows that the carry itself set
        // it.
        thin.anim->setBool("Thingrabbed", false);
        markTrace();
        frames(1);
        bool carried = c.settlesAt != 0;
        // At most one unit a frame, whatever the frame time.
        EXPECT_NEAR(x(thin), carried ? (c.settlesAt < 0 ? -1.0f : 1.0f) : 0.0f, 1e-4f);
        // The held place is 1.6 in front of the hero. For a hero at -3 that is -1.4: the first
        // frame goes to -1, the second covers the last 0.4, and the third shows that the Thin
        // stays there.
        frames(2);
        EXPECT_NEAR(x(thin), carried ? c.settlesAt : 0.0f, 1e-4f);
        EXPECT_EQ(thin.anim->getBool("Thingrabbed"), carried);
        // Held, it neither turns, nor chases, nor attacks.
        EXPECT_EQ(thin.facingRight, c.thinFacesRight);
        EXPECT_EQ(fired("Thin", "thinAttacks"), 0);
        thin.thingrabbed = false;
        thin.isDead = false;
        thin.gameObject().setActive(false);
    }
}

TEST_F(ThinMoveTest, ClosingTheGrabDropsTheThinAndItChasesAgain) {
    game::grab& area = grabArea(true, {50, 0});
    game::SinglePlayer& controller = heroController();
    controller.brumfacingLeft = false;
    ThinEnemy& thin = spawnThin(0);
    placeHero(-3);
    thin.thingrabbed = true;
    frames(3);
    ASSERT_NEAR(x(thin), -1.4f, 1e-4f);
    // The carried Thin rests 1.6 from the hero, which is inside the longest range it may have
    // drawn (1.7). Without this it could stand and strike instead of chasing.
    thin.attackRange = 0;  // never stops to strike
    // Closing means both the disabled collider and the flag. The Thin never touched this area, so
    // its release comes from the area's state and not from a contact that ends.
    area.hitBox->setEnabled(false);
    area.boxdisabled = true;
    frames(1);
    EXPECT_FALSE(thin.thingrabbed);
    EXPECT_FALSE(thin.anim->getBool("Thingrabbed"));
    float dropped = x(thin);
    frames(1);
    EXPECT_LT(x(thin), dropped);  // chasing the hero at -3 again
}

// Counts the sword blows that reach the stand-in hero.
class BlowCounter : public engine::Component {
public:
    int blows = 0;
    void onTriggerBegin(engine::Collider& other) override {
        // Only the beginning of a contact counts, so a blade that stays in the hero for several
        // frames is one blow. The tag keeps out whatever else touches the hero.
        if (other.gameObject().compareTag("thinhits")) ++blows;
    }
};

TEST_F(ThinMoveTest, TheStrikeClipSwingsTheSwordAreaIntoTheHeroOnEitherSide) {
    scene().beginBuild();
    hero->addComponent<engine::BoxCollider>().setSize({0.5f, 1.8f});
    auto& counter = hero->addComponent<BlowCounter>();
    scene().endBuild();
    // Near, and as far as the longest attack range lets a Thin stop.
    for (float distance : {-1.0f, 1.0f, -1.7f, 1.7f}) {
        SCOPED_TRACE(testing::Message() << "hero at " << distance);
        counter.blows = 0;
        ThinEnemy& thin = spawnThin(0);
        // The strike needs a distance strictly below the range, so 1.75 lets the Thin attack from
        // 1.7 without first walking closer.
        thin.attackRange = 1.75f;
        placeHero(distance);
        frames(5);
        EXPECT_EQ(counter.blows, 0);  // the blade is sheathed until the clip swings it
        frames(100);                 // two seconds of striking
        // A blade left in the hero would give a single blow, and a contact beginning anew each
        // frame far more than four.
        EXPECT_GE(counter.blows, 3);
        EXPECT_LE(counter.blows, 4);
        // The frame after the Thin is put away lets any remaining contact end before the next
        // distance sets the count back to 0.
        thin.gameObject().setActive(false);
        frames(1);
    }
}

}  // namespace
