// Each Muzzi's sight makes its own Muzzi ready for attack while the hero's body is inside it,
// never the first one of its class in the scene; a Yellow that has stopped spinning for good is
// not made ready.
#include "tests/actors/muzzi_arena.h"

#include <functional>

using enemytest::kMuzzis;
using enemytest::MuzziKind;
using game::EnemyModel;

namespace {

// Reads the flags at the start of each frame step, before the Muzzis' own steps recompute them
// from the distance, so it sees what the sight areas wrote in that frame's physics step.
class FlagWatcher : public engine::Component {
public:
    std::function<void()> watch;
    int defaultUpdateOrder() const override { return -100; }
    void onUpdate() override {
        if (watch) watch();
    }
};

bool ready(EnemyModel& muzzi) {
    if (auto* yellow = dynamic_cast<game::MuzziYellow*>(&muzzi)) return yellow->MYReadyforAttack;
    if (auto* green = dynamic_cast<game::MuzziGreen*>(&muzzi)) return green->MGReadyforAttack;
    return dynamic_cast<game::Muzzihell&>(muzzi).MHReadyforAttack;
}

class MuzziSightTest : public enemytest::MuzziArena {};

TEST_F(MuzziSightTest, TwoMuzzisOfAKindTheHeroInOnesSightOnlyThatOneIsReady) {
    for (const MuzziKind& kind : kMuzzis) {
        SCOPED_TRACE(kind.tag);
        TearDown();
        SetUp();
        placeHero(300);  // the hero object itself far from both; its body stands in below
        EnemyModel& first = spawnMuzzi(kind, 0);
        EnemyModel& seen = spawnMuzzi(kind, 40);
        scene().beginBuild();
        auto& watcher = scene().create("Watcher").addComponent<FlagWatcher>();
        scene().endBuild();
        bool firstReady = false, seenReady = false;
        watcher.watch = [&] {
            firstReady = ready(first);
            seenReady = ready(seen);
        };
        frames(2);
        ASSERT_FALSE(seenReady);

        engine::GameObject& body = area("Player", hitBoxCentre(seen), {0.7f, 1.3f});
        for (int frame = 0; frame < 3; ++frame) {
            frames(1);  // the touch begins, then lasts
            EXPECT_TRUE(seenReady) << frame;
            EXPECT_FALSE(firstReady) << "the first of its class is not the one that sees";
        }
        body.destroy();
        frames(2);
        EXPECT_FALSE(seenReady);
    }
}

TEST_F(MuzziSightTest, AYellowThatHasStoppedSpinningIsNotMadeReady) {
    placeHero(300);
    auto& yellow = spawn<game::MuzziYellow>("MuzziYellow", 0);
    yellow.stopSpin = true;
    engine::GameObject& body = area("Player", hitBoxCentre(yellow), {0.7f, 1.3f});
    frames(3);
    EXPECT_FALSE(yellow.MYReadyforAttack);
    body.destroy();
}

}  // namespace
