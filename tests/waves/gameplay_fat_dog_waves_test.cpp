// The enemies in the real level's waves, run headless: the Grave ten-wave level brings Fat, Dog
// and the three Muzzis out at their waves' spawn points, each in its spawn smoke; the Winter
// five-wave level's first Dog, beaten by the sword alone, clears its wave; and the Grave ten-wave
// level's first wave, left to play, is a Hell Muzzi that stays where it came and shoots the hero.
#include "actors/enemies/dog.h"
#include "actors/enemies/muzzi_hell.h"
#include "actors/hero/single_player.h"
#include "engine/platform/settings.h"
#include "tests/support/game_scene_test.h"
#include "tests/support/headless.h"
#include "tests/waves/director_arena.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <optional>
#include <vector>

using json = nlohmann::json;

namespace wavetests {
namespace {

class FatDogWaves : public support::GameSceneTest {
protected:
    void start(const std::string& level, const char* director, const std::string& script = "") {
        engine::RunConfig config;
        config.settingStrings.push_back({"SelectedLevel", level});
        run = support::startHeadless("GamePlay",
                                     std::string("2 activate ") + director + "\n3 press SelectBrumkel\n" + script, config);
        ASSERT_TRUE(run->started());
    }
    static std::string clearEvery(long first, long every, int times) {
        std::string lines;
        for (int i = 0; i < times; ++i)
            for (const std::string& tag : fightingTags())
                lines += std::to_string(first + i * every) + " deactivate-tag " + tag + "\n";
        return lines;
    }
};

struct Appearance {
    int wave;
    std::string tag;
    std::string point;  // the spawn point's object
    bool operator==(const Appearance&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Appearance& a) {
    return out << "wave " << a.wave << ": " << a.tag << " at " << a.point;
}

TEST_F(FatDogWaves, TheGraveTenWaveLevelBringsItsEnemiesOutAtTheirWavesPointsInTheirSmoke) {
    start("GraveOnefloorTenWavesSingle", "WMGraveOnefloorObj", clearEvery(60, 130, 9));
    frames(60 + 130 * 9);

    const std::pair<const char*, const char*> points[] = {
        {"spawnPosRightOne", "R1"}, {"SpawnPosRightTwo", "R2"}, {"spawnPosLeftOne", "L1"}, {"SpawnPosLeftTwo", "L2"}};
    auto pointAt = [&](double x, double y) -> std::string {
        for (const auto& [name, label] : points) {
            engine::Vec3 at = scene().findIncludingInactive(name)->transform().position();
            if (std::fabs(at.x - x) < 1e-3 && std::fabs(at.y - y) < 1e-3) return label;
        }
        return "elsewhere";
    };
    // The wave of an appearance: the text that its spawn shows in the same frame.
    const std::vector<json> texts = support::tracedEvents("text");
    auto waveOf = [&](long frame) {
        for (const json& text : texts)
            if (text.value("object", "") == "WaveText" && text.value("f", 0L) == frame)
                return std::stoi(text.value("text", "Wave 0").substr(5));
        return 0;
    };
    const std::vector<json> triggers = support::tracedEvents("trigger");
    std::vector<Appearance> seen;
    for (const json& event : support::tracedEvents("activate")) {
        const std::string tag = event.value("tag", "");
        if (tag != "Fat" && tag != "Dog" && tag.rfind("Muzzi", 0) != 0) continue;
        const long frame = event.value("f", 0L);
        seen.push_back({waveOf(frame), tag, pointAt(event.value("x", 0.0), event.value("y", 0.0))});
        // In its first frame step: the frame it came in, or the next for a copy that never ran.
        bool smoke = false;
        for (const json& trigger : triggers) {
            const long at = trigger.value("f", 0L);
            smoke = smoke || (trigger.value("object", "") == tag && trigger.value("trigger", "") == "smoke" &&
                              (at == frame || at == frame + 1));
        }
        EXPECT_TRUE(smoke) << seen.back() << ": no smoke as it came";
    }
    EXPECT_EQ(seen, (std::vector<Appearance>{{1, "MuzziHell", "R1"},
                                             {2, "Fat", "L2"},
                                             {4, "Fat", "R1"},
                                             {4, "Dog", "R2"},
                                             {5, "MuzziGreen", "R1"},
                                             {6, "MuzziYellow", "R2"},
                                             {6, "MuzziHell", "L1"},
                                             {7, "MuzziHell", "R2"},
                                             {7, "Fat", "L2"},
                                             {8, "MuzziHell", "L2"},
                                             {8, "MuzziYellow", "R1"},
                                             {9, "Fat", "R1"},
                                             {9, "Dog", "L1"}}));
}

TEST_F(FatDogWaves, TheWinterFiveWaveLevelsFirstDogComesPastTheBoxAndFallsToTheSword) {
    start("WinterOnefloorFiveWavesSingle", "WMWinterOnefloorObj");
    frames(5);
    const float boxX = scene().find("box")->transform().position().x;
    game::dog* hound = nullptr;
    for (int i = 0; i < 120 && !hound; ++i) {
        frames(1);
        hound = game::dog::Instance();
    }
    ASSERT_NE(hound, nullptr) << "wave 1 brings its dog";
    game::SinglePlayer& hero = *game::SinglePlayer::Instance();
    ASSERT_GT(hound->transform().position().x, boxX) << "from the right";

    // The sword, whenever the dog is within its reach, until the dog is down.
    bool pastTheBox = false;
    int swings = 0;
    for (int i = 0; i < 60 * 20 && !hound->isDead; ++i) {
        pastTheBox = pastTheBox || hound->transform().position().x < boxX - 0.5f;
        const float gap = std::fabs(hound->transform().position().x - hero.transform().position().x);
        if (gap < 2.0f && i % 20 == 0) {
            ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " press btnsword")) << run->error();
            ++swings;
        }
        frames(1);
    }
    ASSERT_TRUE(hound->isDead) << "after " << swings << " swings";
    EXPECT_TRUE(pastTheBox);
    EXPECT_GE(swings, 4);
    EXPECT_FALSE(hero.brumkelisdead);

    // Dead for 3 s, its effect, 0.3 s more, back in the pool; the wave is clear and 2 s later
    // the next one comes.
    int frame = 0;
    while (hound->gameObject().activeSelf() && frame < 400) {
        frames(1);
        ++frame;
    }
    EXPECT_NEAR(frame / 60.0, 3.3, 0.1);
    EXPECT_EQ(scene().countActiveWithTag("Dog"), 0);
    bool secondWave = false;
    for (int i = 0; i < 200 && !secondWave; ++i) {
        frames(1);
        for (const json& text : support::tracedEvents("text"))
            secondWave = secondWave || (text.value("object", "") == "WaveText" && text.value("text", "") == "Wave 2");
    }
    EXPECT_TRUE(secondWave);
}

TEST_F(FatDogWaves, TheGraveTenWaveLevelsFirstHellMuzziStaysAtItsPointAndItsArrowsHomeOntoTheHero) {
    start("GraveOnefloorTenWavesSingle", "WMGraveOnefloorObj");
    game::Muzzihell* hell = nullptr;
    for (int i = 0; i < 120 && !hell; ++i) {
        frames(1);
        hell = game::Muzzihell::Instance();
    }
    ASSERT_NE(hell, nullptr) << "wave 1 brings its Hell Muzzi";
    const float pointX = scene().find("spawnPosRightOne")->transform().position().x;
    game::SinglePlayer& hero = *game::SinglePlayer::Instance();
    const float health = hero.healthstat.CurrentVal();
    std::map<long, float> heroAt;  // by frame: each hit pushes it back a little
    for (int i = 0; i < 60 * 8; ++i) {
        frames(1);
        heroAt[run->frame()] = hero.transform().position().x;
    }

    EXPECT_NEAR(hell->transform().position().x, pointX, 0.1f) << "it stays where it came";
    // Every arrow leaves the bow, turns toward the standing hero and stops on it, 3 health each.
    int loosed = 0, onTheHero = 0;
    for (const json& event : support::tracedEvents("activate")) loosed += event.value("tag", "") == "MHbullet";
    for (const json& event : support::tracedEvents("deactivate")) {
        const auto at = heroAt.find(event.value("f", 0L));
        if (event.value("tag", "") == "MHbullet" && at != heroAt.end())
            onTheHero += std::fabs(event.value("x", 0.0) - at->second) < 1.0;
    }
    EXPECT_GE(loosed, 3);
    EXPECT_GE(onTheHero, loosed - 1) << "all but the one still flying";
    EXPECT_FLOAT_EQ(hero.healthstat.CurrentVal(), health - 3.0f * static_cast<float>(onTheHero));
    EXPECT_FALSE(hero.brumkelisdead);
}

}  // namespace
}  // namespace wavetests
