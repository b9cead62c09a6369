// The projectiles: straight flight at each kind's speed along the shooter's direction, the tags
// (and, for the arrow, the ground) each one stops at, the arrow's homing, and the target a
// reused arrow keeps.
#include "actors/enemies/bullet.h"
#include "actors/enemies/muzzi_hell_bullet.h"
#include "actors/level/object_pooler.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/camera.h"
#include "tests/actors/enemy_arena.h"

#include <cmath>
#include <string>

using enemytest::kFrame;

namespace {

constexpr float kAir = 5.0f;  // a height where nothing else is in the way

class ProjectileTest : public enemytest::EnemyArena {
protected:
    // Takes an idle copy from the pool and places and turns it while it is still inactive, so it
    // comes into play at the given spot rather than where its last use ended. The caller gives it
    // back with setActive(false) if the shot has not done so itself.
    engine::GameObject& fire(const std::string& tag, engine::Vec2 at, float rotation = 0) {
        engine::GameObject* shot = game::ObjectPooler::SharedInstance()->GetPooledObject(tag);
        EXPECT_NE(shot, nullptr);
        shot->transform().setPosition({at.x, at.y, 0});
        shot->transform().setLocalRotation(rotation);
        shot->setActive(true);
        return *shot;
    }
    // The stand-in hero becomes something an arrow can hit.
    void solidHero(engine::Vec2 at) {
        // Adds a collider on every call, so a test calls this once and afterwards only moves the
        // hero.
        scene().beginBuild();
        hero->addComponent<engine::BoxCollider>().setSize({0.6f, 1.8f});
        scene().endBuild();
        hero->transform().setPosition({at.x, at.y, 0});
    }
};

struct FlightCase {
    const char* tag;
    engine::Vec2 dir;
    float speed;
};

TEST_F(ProjectileTest, StraightShotsFlyAlongTheirDirectionAtTheirKindsSpeed) {
    const FlightCase cases[] = {
        {"bullet", {1, 0}, 20}, {"bullet", {-1, 0}, 20}, {"MGbullet", {1, 0}, 18}, {"MGbullet", {-1, 0}, 18},
        {"bullet", {0, 0}, 20},  // never given a direction: stays where it was placed
    };
    for (const FlightCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.tag << " toward " << c.dir.x);
        engine::GameObject& shot = fire(c.tag, {0, kAir});
        shot.getComponent<game::StraightProjectile>()->Initialize(c.dir);
        frames(10);
        // Distance is direction times speed times elapsed time: a "bullet" toward -1 ends at -20 *
        // 10 * kFrame, and a zero direction gives 0.
        EXPECT_NEAR(shot.transform().position().x, c.dir.x * c.speed * 10 * kFrame, 1e-3f);
        EXPECT_NEAR(shot.transform().position().y, kAir, 1e-4f);
        EXPECT_FLOAT_EQ(shot.getComponent<game::StraightProjectile>()->bulletSpeed, c.speed);
        // Kept between uses until a shooter sets another.
        shot.setActive(false);
        EXPECT_EQ(shot.getComponent<game::StraightProjectile>()->moveDir, c.dir);
    }
}

struct ViewCase {
    const char* tag;
    bool givesItselfBack;
};

TEST_F(ProjectileTest, StonesGiveThemselvesBackOnceNoCameraSeesThemButArrowsFlyOn) {
    scene().beginBuild();
    engine::GameObject& eye = scene().create("Camera");
    auto& camera = eye.addComponent<engine::Camera>();
    eye.transform().setPosition({0, kAir, 0});
    scene().endBuild();
    const ViewCase cases[] = {{"bullet", true}, {"MGbullet", true}, {"MHbullet", false}};
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.tag);
        // Arrows fly along their nose: turned to point along +x, with nothing to home on.
        engine::GameObject& shot = fire(c.tag, {0, kAir}, -90);
        if (auto* straight = shot.getComponent<game::StraightProjectile>()) straight->Initialize({1, 0});
        frames(1);  // the arrow looks for its target as it first comes into play
        // Cleared only after the frame above, because the arrow's own search in that frame would
        // set the target again. Without a target it keeps flying along +x and does leave the view.
        if (auto* arrow = shot.getComponent<game::MuzziHellBullet>()) arrow->target.reset();
        float viewEdge = camera.viewBounds().max.x;
        int frame = 0;
        // Ends when the shot gives itself back or, for the arrow, once it is 5 units past the
        // view's edge and still active. The 1000 frames only keep a shot that never gets there
        // from hanging the test.
        while (frame < 1000 && shot.activeSelf() && shot.transform().position().x < viewEdge + 5) {
            frames(1);
            ++frame;
        }
        EXPECT_EQ(!shot.activeSelf(), c.givesItselfBack);
        if (c.givesItselfBack) {
            // Gone in the frame its last part left the view.
            float x = shot.transform().position().x;
            EXPECT_GT(x, viewEdge);
            // The margin covers the part of the shot trailing behind its centre plus the distance
            // flown in one frame.
            EXPECT_LT(x, viewEdge + 0.8f);
        }
        // The arrow is still in flight here and has to be given back by hand; for the stones this
        // changes nothing.
        shot.setActive(false);
        frames(1);
    }
}

struct StopCase {
    const char* projectile;
    const char* otherTag;
    bool onGround;  // the other object sits on the "Ground" layer
    bool stops;
};

TEST_F(ProjectileTest, EachKindStopsAtItsOwnTagsAndPassesEverythingElse) {
    // The table is not symmetric: an "MGbullet" stops at a "bullet", but a "bullet" passes an
    // "MGbullet". Each kind therefore needs its own rows, including those for tags it must ignore.
    const StopCase cases[] = {
        {"bullet", "Thin", false, true},
        {"bullet", "Fat", false, true},
        {"bullet", "MuzziYellow", false, true},
        {"bullet", "BossC", false, true},
        {"bullet", "MHbullet", false, true},
        {"bullet", "Player", false, false},
        {"bullet", "MGbullet", false, false},
        {"bullet", "playerhits", false, false},
        {"MGbullet", "Player", false, true},
        {"MGbullet", "bullet", false, true},
        {"MGbullet", "MHbullet", false, true},
        {"MGbullet", "playerhits", false, true},
        {"MGbullet", "playerhitspro", false, true},
        {"MGbullet", "Thin", false, false},
        {"MGbullet", "Untagged", true, false},
        {"MHbullet", "Player", false, true},
        {"MHbullet", "bullet", false, true},
        {"MHbullet", "MGbullet", false, true},
        {"MHbullet", "playerhits", false, true},
        {"MHbullet", "playerhitspro", false, true},
        {"MHbullet", "Untagged", true, true},
        {"MHbullet", "Thin", false, false},
        {"MHbullet", "box", false, false},
    };
    for (const StopCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.projectile << " meets " << c.otherTag
                                        << (c.onGround ? " on the ground" : ""));
        engine::GameObject& shot = fire(c.projectile, {0, kAir});
        // The arrow is held still and the straight shots are given no direction in this test, so
        // the shot stays inside the other object instead of flying out of it before the contact is
        // seen.
        if (auto* arrow = shot.getComponent<game::MuzziHellBullet>()) arrow->bulletSpeed = 0;
        engine::GameObject& other = area(c.otherTag, {0, kAir});
        // The ground rows use the tag "Untagged", so only the layer can be what stops the arrow,
        // while an "MGbullet" in the same place stays active.
        if (c.onGround) other.setLayer(engine::Layers::named("Ground"));
        // Sounds are counted from here, so a hit in an earlier row cannot add to this one.
        markTrace();
        frames(2);
        EXPECT_EQ(!shot.activeSelf(), c.stops);
        // The arrow sounds where it stops.
        bool arrowHit = std::string(c.projectile) == "MHbullet" && c.stops;
        auto sounds = soundsSinceMark();
        // Exactly one sound is expected although two frames run, so a hit must not sound again in
        // the second.
        EXPECT_EQ(sounds.size(), arrowHit ? 1u : 0u);
        if (arrowHit && !sounds.empty()) {
            EXPECT_EQ(sounds[0]["clip"], "MHarrowhit");
        }
        // The next row fires at the same point, so an object left here could stop that shot too.
        other.destroy();
        shot.setActive(false);
        frames(1);
    }
}

struct MeetingCase {
    const char* first;
    const char* second;
    bool firstStops, secondStops;
};

TEST_F(ProjectileTest, ProjectilesThatMeetStopEachOtherAsTheirTagsSay) {
    // Each side decides for itself by the other's tag, so the results follow from the stop table
    // above: "MGbullet" lists "bullet", but not the other way round, and only the second of that
    // pair goes.
    const MeetingCase cases[] = {
        {"bullet", "MHbullet", true, true},
        {"bullet", "MGbullet", false, true},  // the hero's stone flies on through
        {"MGbullet", "MHbullet", true, true},
    };
    for (const MeetingCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << " and " << c.second);
        // Both start at the same point and overlap from the first frame, so the outcome does not
        // depend on how they approach each other.
        engine::GameObject& a = fire(c.first, {0, kAir});
        engine::GameObject& b = fire(c.second, {0, kAir});
        for (engine::GameObject* shot : {&a, &b})
            if (auto* arrow = shot->getComponent<game::MuzziHellBullet>()) arrow->bulletSpeed = 0;
        frames(2);
        EXPECT_EQ(!a.activeSelf(), c.firstStops);
        EXPECT_EQ(!b.activeSelf(), c.secondStops);
        a.setActive(false);
        b.setActive(false);
        frames(1);
    }
}

struct HomingCase {
    const char* name;
    float rotation;  // the arrow's at release; 0 points its nose up
    engine::Vec2 heroAt;
};

TEST_F(ProjectileTest, TheArrowTurnsTowardTheHeroAndHitsIt) {
    // The nose starts 90 degrees or more off the hero's direction in each case, so an arrow that
    // flew straight on would miss.
    const HomingCase cases[] = {
        {"nose up, hero to the right", 0, {6, kAir}},
        {"nose away from the hero", 90, {8, kAir + 1}},
        {"nose down, hero to the left", 180, {-6, kAir + 2}},
    };
    solidHero({0, 0});
    for (const HomingCase& c : cases) {
        SCOPED_TRACE(c.name);
        hero->transform().setPosition({c.heroAt.x, c.heroAt.y, 0});
        engine::GameObject& arrow = fire("MHbullet", {0, kAir}, c.rotation);
        float startDistance = (c.heroAt - arrow.transform().position().xy()).length();
        int frame = 0;
        for (; frame < 500 && arrow.activeSelf(); ++frame) {
            frames(1);
            // The arrow gives itself back when it hits, so its velocity is checked only while it
            // is still flying.
            if (!arrow.activeSelf()) break;
            // Homing may change the direction of flight but not its speed, which stays at 6
            // throughout the turn.
            EXPECT_NEAR(arrow.getComponent<engine::Rigidbody>()->velocity().length(), 6, 1e-3f);
        }
        EXPECT_FALSE(arrow.activeSelf()) << "still flying after " << frame << " frames";
        // Roughly the straight way there, plus the turn.
        EXPECT_LT(frame * kFrame, startDistance / 6 + 1.5f);
    }
}

TEST_F(ProjectileTest, AReusedArrowKeepsTheTargetItFoundFirst) {
    engine::GameObject& arrow = fire("MHbullet", {0, kAir});
    frames(1);
    auto* script = arrow.getComponent<game::MuzziHellBullet>();
    ASSERT_EQ(script->target.get(), hero);
    arrow.setActive(false);

    // A second object tagged "Player", on the opposite side from the first hero. With the first
    // one inactive, a fresh search by tag would have this one to find, and the arrow would head
    // toward -x.
    engine::GameObject& newHero = scene().create("OtherHero");
    newHero.setTag("Player");
    newHero.transform().setPosition({-20, kAir, 0});
    hero->transform().setPosition({20, kAir, 0});
    hero->setActive(false);

    // The pool hands out its first idle copy, so this is the same object as the arrow above, and
    // the checks below can go on using the earlier reference and script.
    fire("MHbullet", {0, kAir});
    frames(60);
    EXPECT_EQ(script->target.get(), hero);
    // The arrow starts at x = 0 with its nose up, so a clearly positive x shows that it turned
    // toward the inactive hero at 20 and not toward the new one at -20.
    EXPECT_GT(arrow.transform().position().x, 2.0f);  // bound for the first hero's place
}

}  // namespace
