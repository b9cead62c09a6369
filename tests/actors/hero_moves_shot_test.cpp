// The shot: the draw and the release stop the hero and halve game time; the title hero fires
// one stone, the second hero three, 0.1 s of game time apart, all the way it faced at the
// release, each from where the stone point is then; with no free stone nothing flies.
#include "tests/actors/hero_moves_rig.h"

#include "actors/enemies/bullet.h"
#include "engine/physics/rigidbody.h"

using namespace herorig;
using engine::Vec2;
using engine::Vec3;

namespace {

class Shot : public HeroRig {
protected:
    void turn(bool left) {
        hero->brumfacingLeft = left;
        hero->transform().setTurned(left);
    }
    std::vector<engine::GameObject*> stonesInFlight() const { return scene().findAllWithTag("bullet"); }
    Vec3 stonePoint() const { return hero->Shootingpos->transform().position(); }
};

TEST_F(Shot, TheDrawAndTheReleaseStopTheHeroAndHalveGameTime) {
    for (int moment : {0, 1}) {
        SCOPED_TRACE(moment);
        engine::Time::setTimeScale(1.0f);
        body->setVelocity({5, 2});
        hero->ShootingEvent(moment);
        EXPECT_EQ(engine::Time::timeScale(), game::SinglePlayer::kShotTimeScale);
        EXPECT_EQ(body->velocity(), (Vec2{0, 0}));
    }
}

TEST_F(Shot, TheTitleHeroFiresOneStoneTheWayItFaces) {
    open({.stones = true});
    for (bool left : {false, true}) {
        SCOPED_TRACE(left ? "facing left" : "facing right");
        turn(left);
        mark();
        hero->ShootingEvent(1);
        const auto stones = stonesInFlight();
        ASSERT_EQ(stones.size(), 1u);
        EXPECT_EQ(hero->lastBullet.get(), stones[0]);
        EXPECT_EQ(stones[0]->transform().position(), stonePoint());
        EXPECT_EQ(stones[0]->getComponent<game::Bullet>()->moveDir, (Vec2{left ? -1.0f : 1.0f, 0}));
        ASSERT_EQ(sounds().size(), 1u);
        EXPECT_EQ(sounds()[0]["clip"], "stone");
        frames(5);
        EXPECT_EQ(stonesInFlight().size(), 1u) << "one stone a shot";
        stones[0]->setActive(false);
    }
}

TEST_F(Shot, TheSecondHerosBurstKeepsTheFirstDirectionAndLeavesFromTheStonePointOfItsMoment) {
    open({.stones = true, .titleHero = false});
    hero->ShootingEvent(1);  // game time now runs at half speed
    struct Fired {
        int frame;
        Vec3 at;
        Vec2 direction;
    };
    std::vector<Fired> fired{{0, hero->lastBullet->transform().position(),
                              hero->lastBullet->getComponent<game::Bullet>()->moveDir}};
    EXPECT_EQ(fired[0].at, stonePoint());
    turn(true);  // the hero turns and walks while the burst goes on
    std::vector<Vec3> pointsAtFiring;
    for (int frame = 1; frame <= 40; ++frame) {
        hero->transform().setPosition(hero->transform().position() + Vec3{-0.05f, 0, 0});
        engine::GameObject* last = hero->lastBullet.get();
        frames(1);
        if (hero->lastBullet.get() != last) {
            fired.push_back({frame, hero->lastBullet->transform().position(),
                             hero->lastBullet->getComponent<game::Bullet>()->moveDir});
            pointsAtFiring.push_back(stonePoint());  // nothing moved since the routine fired
        }
    }
    ASSERT_EQ(fired.size(), 3u);
    // 0.1 s of game time at half speed: ten frames of 0.02 s.
    EXPECT_EQ(fired[1].frame, 10);
    EXPECT_EQ(fired[2].frame, 20);
    for (size_t i = 0; i < fired.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(fired[i].direction, (Vec2{1, 0}));
        if (i > 0) {
            EXPECT_EQ(fired[i].at, pointsAtFiring[i - 1]);
        }
    }
    EXPECT_EQ(sounds().size(), 3u);
}

TEST_F(Shot, WithNoFreeStoneNothingFliesAndTheLastStoneStaysTheLast) {
    for (bool titleHero : {true, false}) {
        SCOPED_TRACE(titleHero ? "title hero" : "second hero");
        open({.stones = false, .titleHero = titleHero});
        engine::GameObject& earlier = scene().create("EarlierStone");
        hero->lastBullet = &earlier;
        hero->ShootingEvent(1);
        seconds(1.0f);
        EXPECT_TRUE(stonesInFlight().empty());
        EXPECT_EQ(hero->lastBullet.get(), &earlier);
        EXPECT_EQ(sounds().size(), titleHero ? 1u : 3u) << "the sling still sounds";
    }
}

}  // namespace
