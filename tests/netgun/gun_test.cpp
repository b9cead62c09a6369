// The gun's shot step: the wait between shots, the ammunition, the pause, the sound, and what a
// bullet learns from the player above the gun.
#include "actors/netgun/bullet_controller.h"
#include "tests/netgun/gun_range.h"

namespace {

using guntest::kFrame;

class GunShots : public guntest::GunRange {
protected:
    // Frames until the gun serves its request (at most `limit`); -1 when it never does.
    int framesUntilServed(int limit = 30) {
        for (int frame = 1; frame <= limit; ++frame) {
            frames(1);
            if (!gun->m_Shoot) return frame;
        }
        return -1;
    }
    size_t bulletCount() const { return bullets().size(); }
};

TEST_F(GunShots, ARequestWaitsUntilTheTimeBetweenBulletsHasPassedSinceTheLastShot) {
    frames(10);  // longer than the wait: the first request goes at once
    gun->m_Shoot = true;
    EXPECT_EQ(framesUntilServed(), 1);
    EXPECT_EQ(bulletCount(), 1u);
    gun->m_Shoot = true;  // a second request right after
    const int waited = framesUntilServed();
    // 0.15 s at 0.02 s a frame: served on the eighth frame (0.16 s), not before.
    EXPECT_EQ(waited, 8);
    EXPECT_EQ(bulletCount(), 2u);
    EXPECT_EQ(gun->GetAmmo(), game::Gun::kStartAmmo - 2);
}

TEST_F(GunShots, ARequestWithoutAmmunitionIsUsedUpSilentlyAndStartsANewWait) {
    gun->SetCurrentAmmo(0);
    frames(10);
    markTrace();
    gun->m_Shoot = true;
    EXPECT_EQ(framesUntilServed(), 1);
    EXPECT_EQ(bulletCount(), 0u);
    EXPECT_TRUE(soundsSinceMark().empty());
    EXPECT_EQ(gun->GetAmmo(), 0);
    gun->SetCurrentAmmo(1);
    gun->m_Shoot = true;
    EXPECT_EQ(framesUntilServed(), 8);
    EXPECT_EQ(bulletCount(), 1u);
}

TEST_F(GunShots, AShotPlaysTheShootSoundAtTheGun) {
    frames(10);
    markTrace();
    gun->m_Shoot = true;
    frames(1);
    auto sounds = soundsSinceMark();
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["clip"], gun->shootSound);
    EXPECT_NEAR(sounds[0]["x"].get<float>(), gun->transform().position().x, 1e-4f);
}

TEST_F(GunShots, RequestsWaitWhileTheGameIsPaused) {
    frames(10);
    engine::Time::setTimeScale(0);
    gun->m_Shoot = true;
    frames(20);
    EXPECT_TRUE(gun->m_Shoot);
    EXPECT_EQ(bulletCount(), 0u);
    engine::Time::setTimeScale(1);
    EXPECT_EQ(framesUntilServed(), 1);
    EXPECT_EQ(bulletCount(), 1u);
}

struct OwnerCase {
    const char* what;
    bool hasOwner;
    bool local;
    bool expectLocal;
    const char* expectId;
};

TEST_F(GunShots, EachBulletCarriesWhetherItsPlayerIsLocalAndThePlayersId) {
    const OwnerCase cases[] = {
        {"this phone's player", true, true, true, "p1"},
        {"the other phone's player", true, false, false, "p1"},
        {"no player above the gun", false, false, false, ""},
    };
    for (const OwnerCase& c : cases) {
        SCOPED_TRACE(c.what);
        owner->local = c.local;
        if (!c.hasOwner) gun->gameObject().setParent(nullptr);
        shootOnce();
        auto flying = bullets();
        ASSERT_EQ(flying.size(), 1u);
        auto* bullet = flying[0]->getComponent<game::BulletController>();
        EXPECT_TRUE(bullet->canMove);
        EXPECT_EQ(bullet->isLocalBullet, c.expectLocal);
        EXPECT_EQ(bullet->shooterID, c.expectId);
        EXPECT_EQ(bullet->direction.get(), gun->direction.get());
        flying[0]->destroy();
        frames(1);
    }
}

}  // namespace
