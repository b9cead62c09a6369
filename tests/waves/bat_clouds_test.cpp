// The Grave level's bat clouds: their timetable from the director's start, whatever the level
// choice, in game time.
#include "tests/waves/director_arena.h"
#include "waves/bat_cloud.h"
#include "waves/wm_grave_one_floor_tenwave.h"
#include "waves/wm_winter_one_floor_tenwaves.h"

#include <cmath>

namespace wavetests {
namespace {

// Runs a wave director in the test arena, steps it frame by frame and checks the bat clouds from
// the engine's trace and from the scene's objects. The helper here turns each traced cloud
// activation into a game time and a place name, so a test can compare a whole run with a
// timetable. The tests must therefore read the trace after the frames have run, and against the
// start time they noted themselves.
class BatClouds : public DirectorArena {
protected:
    struct Showing {
        double at;  // game time since the director came into play
        std::string place;
    };
    // The clouds shown so far: their activations, placed at one of the bat positions.
    std::vector<Showing> showings(double startedAt) const {
        std::vector<Showing> found;
        for (const nlohmann::json& e : engine::Trace::collected()) {
            if (e.value("ev", "") != "activate" || e.value("tag", "") != "BatCloudFx") continue;
            std::string place = "?";
            for (const char* name : {"batpos1", "batpos2", "batpos3"}) {
                const engine::Vec3 p = object(name)->transform().position();
                // Trace positions are floats, so both axes get a small tolerance; a cloud that
                // matches no position keeps "?" and fails the comparison.
                if (std::abs(p.x - e.value("x", 0.0f)) < 1e-3f && std::abs(p.y - e.value("y", 0.0f)) < 1e-3f)
                    place = name;
            }
            found.push_back({e.value("t", 0.0) - startedAt, place});
        }
        return found;
    }
};

TEST_F(BatClouds, CloudsComeOnTheirTimetableBeforeAndWithoutAnyHeroPick) {
    load<game::WMGraveOneFloorTenwave>();
    frames(1);  // the director comes into play in the first frame
    // Taken after the first frame, because the timetable counts from the moment the director comes
    // into play.
    const double started = engine::Time::time();
    runSeconds(97.0);
    // The four showings repeat after 48 s: 3, 13, 28 and 46 come back as 51, 61, 76 and 94. A run
    // of 97 s thus covers two full rounds.
    const std::vector<std::pair<double, std::string>> expected = {
        {3, "batpos1"},  {13, "batpos2"}, {28, "batpos3"}, {46, "batpos1"},
        {51, "batpos1"}, {61, "batpos2"}, {76, "batpos3"}, {94, "batpos1"},
    };
    const std::vector<Showing> seen = showings(started);
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        EXPECT_NEAR(seen[i].at, expected[i].first, 1.5 * kFrame) << "cloud " << i;
        EXPECT_EQ(seen[i].place, expected[i].second) << "cloud " << i;
    }
    EXPECT_EQ(scene_->countActiveWithTag("Thin") + scene_->countActiveWithTag("MuzziGreen"), 0);
}

TEST_F(BatClouds, PausedTimeHoldsThemBack) {
    load<game::WMGraveOneFloorTenwave>();
    frames(1);
    const int64_t startFrame = engine::Time::frameCount();
    // Ninety frames pass without game time. The first cloud is due at 3 s, which is 180 frames, so
    // it should appear about 270 frames after the start.
    engine::Time::setTimeScale(0.0f);
    frames(90);
    engine::Time::setTimeScale(1.0f);
    ASSERT_TRUE(framesUntil([this] { return scene_->countActiveWithTag("BatCloudFx") == 1; }, 400));
    EXPECT_NEAR(static_cast<double>(engine::Time::frameCount() - startFrame), 90 + 180, 2);
}

TEST_F(BatClouds, ACloudDriftsAndHidesItselfSoThePoolCanShowItAgain) {
    load<game::WMGraveOneFloorTenwave>();
    // Just past the first showing at 3 s, so the cloud has had about 0.1 s to move.
    runSeconds(3.1);
    std::vector<engine::GameObject*> clouds = scene_->findAllWithTag("BatCloudFx");
    ASSERT_EQ(clouds.size(), 1u);
    engine::GameObject* cloud = clouds[0];
    const engine::Vec3 shownAt = object("batpos1")->transform().position();
    EXPECT_NE(cloud->transform().position().x, shownAt.x) << "it drifts";
    runSeconds(cloud->getComponent<game::BatCloud>()->lifeTime);
    EXPECT_FALSE(cloud->activeSelf());
    runSeconds(7.0);  // the next showing, at 13 s, reuses the pooled cloud
    EXPECT_TRUE(cloud->activeSelf());
}

TEST_F(BatClouds, TheWinterLevelHasNone) {
    load<game::WMWinterOneFloorTenwaves>();
    runSeconds(20.0);
    EXPECT_TRUE(showings(0).empty());
}

}  // namespace
}  // namespace wavetests
