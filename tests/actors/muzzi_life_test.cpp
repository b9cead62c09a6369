// What the three Muzzis share: each contact's damage, points, sound, animation, push and grab;
// the dead that ignore blows but not a lasting grab; the start health and its lower value on the
// level that weakens them; death below 0 with the heavy fall, the effect and the return to the
// pool; the stone's sped-up hurt clip; the carry whichever way the hero faces.
#include "actors/hero/grab.h"
#include "actors/hero/select_character.h"
#include "actors/level/object_pooler.h"
#include "engine/animation/animator.h"
#include "engine/physics/box_collider.h"
#include "engine/platform/settings.h"
#include "engine/render/sprite_renderer.h"
#include "tests/actors/muzzi_arena.h"

#include <algorithm>
#include <optional>

using enemytest::kFrame;
using enemytest::kMuzzis;
using enemytest::MuzziKind;
using game::EnemyModel;

namespace {

// Fixture for rules common to the three kinds. Most tests run one table over kMuzzis and take the
// triggers, offsets and sizes to expect from each kind's own values. Objects are reused between
// rows, so a row has to undo the state it leaves behind.
class MuzziLifeTest : public enemytest::MuzziArena {
protected:
    void TearDown() override {
        // The chosen level lives in the settings and not in the scene, so without this it would
        // carry over into later tests and could change their start health.
        engine::Settings::reset();
        MuzziArena::TearDown();
    }
    engine::GameObject* activeEffect() const {
        // Returns on the first one found: the tests only need to know whether an effect is active,
        // and where.
        for (engine::GameObject* fx : scene().findAllWithTag("EFmuzzideath")) return fx;
        return nullptr;
    }
};

enum class Fires { Nothing, Hurt, Throw };

struct ContactCase {
    const char* tag;
    bool facingRight;
    bool grabbedBefore;
    float healthLost;
    int points;  // besides a grab's point
    Fires fires;
    bool sound;  // the hit sound
    // Left empty where the row makes no claim about speed, so the check is skipped.
    std::optional<engine::Vec2> velocity;
    bool grabbedAfter;
};

// Runs ten contacts on each of three kinds, one frame each. The table holds what is common; what
// differs, the grab's point and the stone's volume, comes from the kind.
TEST_F(MuzziLifeTest, EachTagThatBeginsATouchHasItsEffectOnEveryMuzzi) {
    // The throw pushes a Muzzi against its facing: facing right gives -20 across, facing left +20,
    // with 8 up both times. The first two rows start grabbed and end free, since a blow breaks the
    // hold. An explosion costs 8 health but scores nothing, and leaves the body at rest.
    const ContactCase cases[] = {
        {"playerhits", false, true, 2, 1, Fires::Hurt, true, std::nullopt, false},
        {"playerhitspro", true, true, 3, 3, Fires::Throw, true, engine::Vec2{-20, 8}, false},
        {"playerhitspro", false, false, 3, 3, Fires::Throw, true, engine::Vec2{20, 8}, false},
        {"bullet", false, false, 1, 2, Fires::Hurt, true, std::nullopt, false},
        {"explosion", false, false, 8, 0, Fires::Hurt, false, engine::Vec2{0, 0}, false},
        {"grab", false, false, 0, 0, Fires::Nothing, false, std::nullopt, true},
        // Only a lasting combo grab holds a Muzzi; one that only begins does not.
        {"Cograb", false, false, 0, 0, Fires::Nothing, false, std::nullopt, false},
        {"bosskicks", false, false, 0, 0, Fires::Nothing, false, std::nullopt, false},
        {"thinhits", false, false, 0, 0, Fires::Nothing, false, std::nullopt, false},
        {"Untagged", false, false, 0, 0, Fires::Nothing, false, std::nullopt, false},
    };
    for (const MuzziKind& kind : kMuzzis) {
        for (const ContactCase& c : cases) {
            SCOPED_TRACE(testing::Message() << kind.tag << ", " << c.tag << (c.facingRight ? " facing right" : ""));
            EnemyModel& muzzi = farMuzzi(kind);
            face(muzzi, c.facingRight);
            // Flag and animator bool are set together, as a real hold leaves them, so the test can
            // see a blow clear both.
            grabbed(muzzi) = c.grabbedBefore;
            muzzi.anim->setBool(kind.values.grabbedBool, c.grabbedBefore);
            // Start health is 12, 16 or 15, so even the explosion's 8 leaves the weakest with 4
            // and no row kills by accident.
            const float before = muzzi.health;
            const int pointsBefore = points();
            markTrace();
            engine::GameObject& hit = area(c.tag, hitBoxCentre(muzzi));
            // Exactly one frame, so the touch only begins. A second would make it a lasting one,
            // and a lasting Cograb does hold a Muzzi.
            frames(1);
            EXPECT_FLOAT_EQ(muzzi.health, before - c.healthLost);
            // For the grab row this makes 0 + 1 points for the Hell and 0 for the other two.
            const bool grabPoint = std::string(c.tag) == "grab" && kind.pointForGrab;
            EXPECT_EQ(points() - pointsBefore, c.points + (grabPoint ? 1 : 0));
            EXPECT_EQ(fired(kind.tag, kind.values.hurtTrigger), c.fires == Fires::Hurt ? 1 : 0);
            EXPECT_EQ(fired(kind.tag, kind.values.throwTrigger), c.fires == Fires::Throw ? 1 : 0);
            std::vector<std::string> heard;
            for (const auto& sound : soundsSinceMark()) {
                heard.push_back(sound["clip"]);
                const bool stone = std::string(c.tag) == "bullet";
                // The Hell's stone asks for 2: no sound plays louder than 1.
                EXPECT_FLOAT_EQ(sound["volume"].get<float>(), stone ? std::min(kind.stoneVolume, 1.0f) : 1.0f);
            }
            EXPECT_EQ(heard, c.sound ? std::vector<std::string>{kind.hitSound} : std::vector<std::string>{});
            if (c.velocity) {
                EXPECT_NEAR(muzzi.body->velocity().x, c.velocity->x, 1e-3f);
                EXPECT_NEAR(muzzi.body->velocity().y, c.velocity->y, 0.2f);  // gravity's one step
            }
            EXPECT_EQ(grabbed(muzzi), c.grabbedAfter);
            if (c.grabbedBefore) {
                EXPECT_FALSE(muzzi.anim->getBool(kind.values.grabbedBool));
            }
            EXPECT_EQ(muzzi.bossKicked, std::string(c.tag) == "bosskicks");
            // The frame after this lets the contact end before the flags are cleared by hand; the
            // same object may serve the next row.
            hit.destroy();
            frames(1);
            grabbed(muzzi) = false;
            muzzi.bossKicked = false;
            muzzi.gameObject().setActive(false);
        }
    }
}

// Blows and grabs follow different rules once a Muzzi is dead: blows are ignored, while both kinds
// of grab still hold it but no longer score.
TEST_F(MuzziLifeTest, ADeadMuzziIgnoresBlowsButALastingGrabStillHoldsIt) {
    for (const MuzziKind& kind : kMuzzis) {
        for (bool dead : {false, true}) {
            SCOPED_TRACE(testing::Message() << kind.tag << (dead ? ", dead" : ", alive"));
            EnemyModel& muzzi = farMuzzi(kind);
            if (dead) {
                muzzi.health = -1;
                // Death is noticed in the Muzzi's own frame, so lowering the health is not enough;
                // without this frame the blows would meet a living one.
                frames(1);
                ASSERT_TRUE(muzzi.isDead);
                touch(muzzi, "playerhits");
                touch(muzzi, "bullet");
                touch(muzzi, "explosion");
                // If the blows still counted, health would have gone from -1 by 2, 1 and 8 down to
                // -12.
                EXPECT_FLOAT_EQ(muzzi.health, -1);
            }
            for (const char* grip : {"grab", "Cograb"}) {
                SCOPED_TRACE(grip);
                const int before = points();
                // The area begins its touch in one step and lasts four more.
                engine::GameObject& area = this->area(grip, hitBoxCentre(muzzi));
                // Long enough for the lasting contact that Cograb needs; grab already takes hold
                // when the touch begins.
                frames(5);
                EXPECT_TRUE(grabbed(muzzi));
                // Only a grab that begins scores, and only on a living Hell Muzzi.
                const bool scores = kind.pointForGrab && !dead && std::string(grip) == "grab";
                // The grab lasts through several frames but adds a single point, so the lasting
                // part of the touch must not score.
                EXPECT_EQ(points() - before, scores ? 1 : 0);
                area.destroy();
                frames(1);
                // Released by hand, so the second grip has to take hold by itself.
                grabbed(muzzi) = false;
            }
            muzzi.gameObject().setActive(false);
            // A Muzzi that finishes dying comes back with this cleared. Here it is switched off
            // halfway, so the test has to clear it.
            muzzi.isDead = false;
        }
    }
}

TEST_F(MuzziLifeTest, TheDarkeningZoneTintsAMuzziWhileItStandsInItAndABossKickEndsWithItsArea) {
    for (const MuzziKind& kind : kMuzzis) {
        SCOPED_TRACE(kind.tag);
        EnemyModel& muzzi = farMuzzi(kind);
        // Both areas overlap the Muzzi at the same time, which also shows that the tint and the
        // kick don't disturb each other.
        engine::GameObject& zone = area("blacker", hitBoxCentre(muzzi), {3, 3});
        engine::GameObject& kick = area("bosskicks", hitBoxCentre(muzzi));
        frames(3);
        EXPECT_EQ(muzzi.sprite->color(), (engine::Color{0.1f, 0.1f, 0.1f, 1}));
        EXPECT_TRUE(muzzi.bossKicked);
        zone.destroy();
        kick.destroy();
        // One frame without the areas is enough: the colour returns to plain white and the kick
        // flag drops when contact ends.
        frames(1);
        EXPECT_EQ(muzzi.sprite->color(), (engine::Color{1, 1, 1, 1}));
        EXPECT_FALSE(muzzi.bossKicked);
        muzzi.gameObject().setActive(false);
    }
}

struct HealthCase {
    const char* tag;
    float health;      // at enable
    float weakHealth;  // at enable on the level that weakens them
};

// Only one level name weakens them. Two of the others share part of it, the Grave level its ending
// and the MultiOff level its beginning, so a match on just a part of the name would fail here.
TEST_F(MuzziLifeTest, StartHealthIsTheKindsOwnAndLowerOnTheSpringTenWaveLevel) {
    const HealthCase cases[] = {{"MuzziYellow", 12, 8}, {"MuzziGreen", 16, 8}, {"MuzziHell", 15, 8}};
    for (const HealthCase& c : cases) {
        for (const char* level : {"", "GraveOnefloorTenWavesSingle", "SpringOnefloorTenWavesSingle",
                                  "SpringOnefloorTenWavesMultiOff"}) {
            SCOPED_TRACE(testing::Message() << c.tag << " on \"" << level << "\"");
            // Has to come before the spawn, because the health is chosen when the object is
            // enabled.
            engine::Settings::setString("SelectedLevel", level);
            placeHero(60);
            engine::GameObject& object = spawnObject(c.tag, 0);
            const bool weak = std::string(level) == "SpringOnefloorTenWavesSingle";
            // Read without running a frame, so the value is the one that enabling gave it.
            EXPECT_FLOAT_EQ(object.getComponent<EnemyModel>()->health, weak ? c.weakHealth : c.health);
            object.setActive(false);
        }
    }
}

// Follows one death from the last living value to the return to the pool, with and without a free
// effect. The return must not depend on the effect being there.
TEST_F(MuzziLifeTest, AMuzziAtZeroLivesBelowItFallsHeavilyThenItsEffectComesAndItGoesBack) {
    for (const MuzziKind& kind : kMuzzis) {
        for (bool effectsLeft : {true, false}) {
            SCOPED_TRACE(testing::Message() << kind.tag << (effectsLeft ? "" : ", pool out of effects"));
            // The heavy fall stays with an object for life, so the normal gravity can only be read
            // from a newly built one. The new scene also refills the effects.
            TearDown();
            SetUp();
            if (!effectsLeft) emptyPoolOf("EFmuzzideath");
            EnemyModel& muzzi = farMuzzi(kind);
            const float living = muzzi.body->gravityScale();
            muzzi.health = 0;
            frames(3);
            EXPECT_FALSE(muzzi.isDead) << "0 is still alive";
            EXPECT_FLOAT_EQ(muzzi.body->gravityScale(), living);
            // The stone takes 1, so health goes from 0 to -1, the first value here that counts as
            // dead.
            touch(muzzi, "bullet");  // the contact frame and one more, both dead
            ASSERT_TRUE(muzzi.isDead);
            EXPECT_FLOAT_EQ(muzzi.body->gravityScale(), 4);

            // -1 means not seen yet, and stays so for the effect when the pool has none.
            int toEffect = -1, toReturn = -1;
            engine::Vec3 effectAt, muzziAt;
            for (int frame = 1; frame <= 250 && muzzi.gameObject().activeSelf(); ++frame) {
                frames(1);
                if (toEffect < 0 && activeEffect()) {
                    // Both positions are taken in the frame the effect appears, before the Muzzi
                    // moves on or is returned.
                    toEffect = frame;
                    effectAt = activeEffect()->transform().position();
                    muzziAt = muzzi.transform().position();
                }
                if (!muzzi.gameObject().activeSelf()) toReturn = frame;
            }
            if (effectsLeft) {
                // The count starts after touch, which has already used two frames of the death, so
                // 2 is added before comparing with 2 seconds. The margin is a frame and a half.
                EXPECT_NEAR((toEffect + 2) * kFrame, 2.0f, 1.5f * kFrame);
                EXPECT_NEAR(effectAt.x, muzziAt.x, 1e-4f);
                EXPECT_NEAR(effectAt.y, muzziAt.y, 1e-4f);
            } else {
                EXPECT_EQ(toEffect, -1);
            }
            // The return comes 0.3 seconds after the effect's time, whether or not an effect was
            // free.
            EXPECT_NEAR((toReturn + 2) * kFrame, 2.3f, 1.5f * kFrame);
            EXPECT_EQ(scene().countActiveWithTag(kind.tag), 0);
            EXPECT_FALSE(muzzi.isDead);
            // The flag is set again for the next life, and the hit box below is back at the kind's
            // own offset and size.
            EXPECT_TRUE(muzzi.smokePending);
            EXPECT_EQ(muzzi.hitBox->offset(), kind.values.hitBoxOffset);
            EXPECT_EQ(muzzi.hitBox->size(), kind.values.hitBoxSize);
            // Heavy for the rest of its object's life.
            EXPECT_FLOAT_EQ(spawnMuzzi(kind, 0).body->gravityScale(), 4);
        }
    }
}

TEST_F(MuzziLifeTest, AStoneFromTheSecondHeroSpeedsTheHurtClipUpForAFifthOfASecond) {
    // The animator speed each kind's hurt clip gets; the title hero's stones leave it at 1.
    const std::pair<const char*, float> speeds[] = {{"MuzziYellow", 7}, {"MuzziGreen", 6}, {"MuzziHell", 6}};
    for (const MuzziKind& kind : kMuzzis) {
        // Each tag in kMuzzis has a row in speeds, so the search finds one and its result can be
        // read directly. A new kind needs a row here too.
        const float fast = std::find_if(std::begin(speeds), std::end(speeds), [&](auto& s) {
                               return std::string(s.first) == kind.tag;
                           })->second;
        for (bool titleHero : {false, true}) {
            SCOPED_TRACE(testing::Message() << kind.tag << (titleHero ? ", title hero" : ", second hero"));
            // The choice is a static that outlasts the row, so it is set for both heroes and
            // before the stone lands.
            game::selectCharacter::brumkelselected = titleHero;
            EnemyModel& muzzi = farMuzzi(kind);
            markTrace();
            touch(muzzi, "bullet");  // the contact frame and one more
            EXPECT_EQ(fired(kind.tag, kind.values.hurtTrigger), 1);
            EXPECT_FLOAT_EQ(muzzi.anim->speed(), titleHero ? 1.0f : fast);
            frames(7);  // 0.18 s after the contact
            EXPECT_FLOAT_EQ(muzzi.anim->speed(), titleHero ? 1.0f : fast);
            // Three more frames pass the 0.2 second mark, so the two checks enclose the moment the
            // speed goes back to 1.
            frames(3);
            EXPECT_FLOAT_EQ(muzzi.anim->speed(), 1.0f);
            muzzi.gameObject().setActive(false);
        }
    }
}

struct CarryCase {
    bool muzziFacesRight;
    bool heroFacesLeft;
};

// Each kind runs through the four pairs of facings. The expected place uses the Muzzi's facing
// alone, so a result that changed with the hero's would fail.
TEST_F(MuzziLifeTest, AGrabbedMuzziIsCarriedWhicheverWayTheHeroFacesAndDroppedWhenTheGrabCloses) {
    const CarryCase cases[] = {{false, false}, {false, true}, {true, false}, {true, true}};
    // The area is far from the Muzzi and never touches it; what matters here is whether its box is
    // enabled, since that keeps or ends a hold.
    game::grab& grip = grabArea(true, {50, 30});
    for (const MuzziKind& kind : kMuzzis) {
        for (const CarryCase& c : cases) {
            SCOPED_TRACE(testing::Message() << kind.tag << (c.muzziFacesRight ? ", facing right" : ", facing left")
                                            << (c.heroFacesLeft ? ", hero facing left" : ", hero facing right"));
            // The row before ended by closing the area, which would drop this Muzzi in its first
            // frame.
            grip.hitBox->setEnabled(true);
            heroController().brumfacingLeft = c.heroFacesLeft;
            // Puts the hero on the side the Muzzi faces: at 3 for one facing right, at -3 for one
            // facing left.
            const float heroX = c.muzziFacesRight ? 3.0f : -3.0f;
            placeHero(heroX);
            EnemyModel& muzzi = spawnMuzzi(kind, 0);
            face(muzzi, c.muzziFacesRight);
            grabbed(muzzi) = true;
            frames(1);
            // The hero is 3 units away but the first frame brings the Muzzi only to 1 or -1, so
            // the carry is a limited move and not a jump.
            EXPECT_NEAR(x(muzzi), heroX < 0 ? -1.0f : 1.0f, 1e-4f) << "a unit a frame at most";
            frames(3);
            const float side = c.muzziFacesRight ? -1.0f : 1.0f;  // in front of a hero it faces
            // With the hero at 3 and the Muzzi facing right, side is -1 and the place is 3 minus
            // the kind's carry offset: it stops on the near side of the hero.
            EXPECT_NEAR(x(muzzi), heroX + side * kind.values.carryOffset, 1e-4f);
            EXPECT_TRUE(muzzi.anim->getBool(kind.values.grabbedBool));
            EXPECT_EQ(muzzi.facingRight, c.muzziFacesRight) << "held, it does not turn";

            // Disabling the box is how the hold ends. The next frame has to clear both the flag
            // and the animator bool, or the Muzzi would go on looking held.
            grip.hitBox->setEnabled(false);  // the hero lets go
            frames(1);
            EXPECT_FALSE(grabbed(muzzi));
            EXPECT_FALSE(muzzi.anim->getBool(kind.values.grabbedBool));
            muzzi.gameObject().setActive(false);
        }
    }
}

}  // namespace
