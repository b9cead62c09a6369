// The Grave and Winter levels in the real level scene, run headless: the hero picked by its
// button, waves cleared by script, and the level end as the trace, the settings store and the
// web-service double see it.
#include "actors/bosses/boss_model.h"
#include "tests/waves/gameplay_waves_fixture.h"

#include <algorithm>
#include <cmath>
#include <optional>

using json = nlohmann::json;

namespace wavetests {
namespace {

TEST_F(GamePlayWaves, AGraveFiveWaveLevelPlayedToTheWinShowsEveryWaveAndEndsWithOneScoreUpload) {
    // The level end asks for the upload in every frame of its countdown, before and after the
    // answer comes back: the keeper sends the total once.
    service.answer("/zup/zupfiles/upscre.php", 200, "successfully score updated");
    engine::RunConfig config;
    config.settings = {{"savegsingle", "2"}, {"emtz", "40"}};
    config.settingStrings = {{"email", "player@example.com"}, {"pkname", "org.wavegame.game"}};
    // Each wave is out about two seconds after the one before is beaten.
    start("GraveOnefloorFiveWavesSingle", config, clearEvery(60, 130, 5));
    frames(30);
    scoreAndPlayOutFiveWaves();

    EXPECT_EQ(texts("WaveText"), (std::vector<std::string>{"Wave 1", "Wave 2", "Wave 3", "Wave 4", "Wave 5"}));
    EXPECT_EQ(texts("currentlevelwavestxt").back(), "5");
    EXPECT_EQ(support::settingWrites("savegsingle"), (std::vector<json>{2, 3}));
    const std::vector<json> points = support::settingWrites("emtzlevelTwosingle");
    EXPECT_GE(points.size(), 100u) << "written in every frame of the last countdown";
    for (const json& value : points) EXPECT_EQ(value, 43);
    EXPECT_EQ(support::settingWrites("emtz").back(), 43);
    EXPECT_EQ(posts("/zup/zupfiles/upscre.php"), 1u);
    EXPECT_EQ(service.requestsTo("/zup/zupfiles/upscre.php").size(), 1u);
    EXPECT_TRUE(active("clapping"));
    EXPECT_TRUE(active("finalmusic"));
    EXPECT_FALSE(active("ThemeSoundTrack"));

    // The win routine: time stops when the level closes, the fireworks flash three times while
    // the pause button lets time run again, and the win panel shows 3.5 s of game time later.
    const double closedAt = firstActivation("clapping");
    ASSERT_GE(closedAt, 0.0);
    bool stopped = false;
    for (auto& event : support::tracedEvents("timescale"))
        stopped = stopped || (event.value("value", 1.0) == 0.0 && event.value("t", 0.0) == closedAt);
    EXPECT_TRUE(stopped) << "time stops in the closing frame";
    const double winAt = firstActivation("YouWin");
    EXPECT_NEAR(winAt - closedAt, 3.5, 3.0 / 60);
    int flashes = 0;
    for (auto& event : support::tracedEvents("activate"))
        flashes += event.value("name", "") == "allskyrocket" && event.value("t", 0.0) < winAt;
    EXPECT_EQ(flashes, 3);
    EXPECT_TRUE(active("YouWin"));
}

TEST_F(GamePlayWaves, TheWinterTenWaveEndStartsTheProgressUploadOnce) {
    service.answer("/zup/zupfiles/saveg.php", 200, "");
    service.answer("/zup/zupfiles/upscre.php",
                   testsupport::ScriptedAnswer::delayed(3.0, 200, "successfully score updated"));
    engine::RunConfig config;
    config.settings = {{"savegsingle", "6"}};
    config.settingStrings = {{"email", "player@example.com"}};
    start("WinterOnefloorTenWavesSingle", config, clearEvery(60, 130, 10));
    frames(60 + 130 * 9 + 200);
    support::stepUntilAnswered(*run);
    EXPECT_EQ(support::settingWrites("savegsingle"), (std::vector<json>{6, 7}));
    EXPECT_EQ(posts("/zup/zupfiles/saveg.php"), 1u);
    ASSERT_EQ(service.requestsTo("/zup/zupfiles/saveg.php").size(), 1u);
    EXPECT_EQ(service.requestsTo("/zup/zupfiles/saveg.php")[0].field("savegsinglemode"), "7");
}

TEST_F(GamePlayWaves, TheLevelEndOffersARewardedVideoExceptOnTheWinterFiveWaveLevel) {
    const std::pair<const char*, int> rows[] = {
        {"GraveOnefloorFiveWavesSingle", 5}, {"GraveOnefloorTenWavesSingle", 10},
        {"WinterOnefloorFiveWavesSingle", 5}, {"WinterOnefloorTenWavesSingle", 10}};
    for (const auto& [level, waves] : rows) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        start(level);
        engine::AdsConfig ads;  // before the manager's first load, in the first frame
        ads.rewardedUnit = "test-unit";
        // The level stands still while a video shows; the next video, loaded after the player
        // closes this one, comes after the level end's countdown.
        ads.loadSeconds = 3;
        engine::Ads::configure(ads);
        // Only the level end shows a video here; the manager's own first one has loaded long before.
        for (int k = 1; k <= waves; ++k) {
            if (k > 1) clearNow();
            ASSERT_TRUE(awaitWave(k));
        }
        clearNow();
        for (int i = 0; i < 200 && flags()->waveStep(waves); ++i) {
            if (engine::RewardedVideo::instance().showing()) {
                ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " click AdClose")) << run->error();
            }
            frames(1);
        }
        ASSERT_FALSE(flags()->waveStep(waves));
        int shows = 0;
        for (auto& event : support::tracedEvents("ad")) shows += event.value("call", "") == "show";
        EXPECT_EQ(shows, std::string(level) == "WinterOnefloorFiveWavesSingle" ? 0 : 1);
        EXPECT_TRUE(active("admobObj"));
    }
}

// Index of the first traced `ev` whose `key` is `value`, from `from` on; -1 when there is none.
long traceIndex(const char* ev, const char* key, const std::string& value, long from = 0) {
    const auto& events = engine::Trace::collected();
    for (size_t i = static_cast<size_t>(std::max(from, 0L)); i < events.size(); ++i)
        if (events[i].value("ev", "") == ev && events[i].value(key, "") == value) return static_cast<long>(i);
    return -1;
}

TEST_F(GamePlayWaves, TheTenWaveLevelsEndWithTheirBossWhoHurtsTheHeroAndFallsToItsStrikes) {
    const std::pair<const char*, const char*> rows[] = {{"GraveOnefloorTenWavesSingle", "BossB"},
                                                        {"WinterOnefloorTenWavesSingle", "BossC"}};
    for (const auto& [level, tag] : rows) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        start(level);
        ASSERT_TRUE(awaitWave(1));
        for (int k = 2; k <= 10; ++k) {
            clearNow();
            ASSERT_TRUE(awaitWave(k));
        }
        // Wave 10: the boss, a fresh copy of the director's template at L2.
        engine::GameObject* object = scene().findWithTag(tag);
        ASSERT_NE(object, nullptr);
        auto* boss = object->getComponent<game::BossModel>();
        ASSERT_NE(boss, nullptr);
        const long created = traceIndex("create", "tag", tag);
        ASSERT_GE(created, 0);
        EXPECT_NEAR(engine::Trace::collected()[created].value("x", 0.0),
                    scene().findIncludingInactive("SpawnPosLeftTwo")->transform().position().x, 1e-3);
        EXPECT_FLOAT_EQ(boss->Bohealthstat.BoCurrentVal(), std::string(tag) == "BossB" ? 60 : 80);

        // It comes for the hero and its blows hurt.
        game::SinglePlayer* hero = game::SinglePlayer::Instance();
        ASSERT_NE(hero, nullptr);
        const float heroHealth = hero->healthstat.CurrentVal();
        // Boss C holds back with its far attack while the hero keeps more than 16 units away: the
        // hero walks up to it first.
        auto heroWalks = [&](const char* value) {
            ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " axis Horizontal " + value));
        };
        heroWalks("-1");
        for (int i = 0; i < 600 && hero->transform().position().x - boss->transform().position().x > 10; ++i) frames(1);
        heroWalks("0");
        for (int i = 0; i < 1800 && hero->healthstat.CurrentVal() == heroHealth; ++i) frames(1);
        EXPECT_LT(hero->healthstat.CurrentVal(), heroHealth);

        // Two sword strikes finish it from 5 health: the hero walks up to it, faces it and strikes.
        boss->Bohealthstat.setBoCurrentVal(5);
        std::string walking = "0";
        for (int i = 0; i < 1800 && !boss->isDead; ++i) {
            const float dx = boss->transform().position().x - hero->transform().position().x;
            const bool near = std::fabs(dx) < 1.9f, facing = (dx < 0) == hero->brumfacingLeft;
            const std::string wanted = near && facing ? "0" : dx < 0 ? "-1" : "1";
            if (wanted != walking) {
                heroWalks((walking = wanted).c_str());
            } else if (near && facing && i % 20 == 0) {
                ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " key L"));
            }
            frames(1);
        }
        ASSERT_TRUE(boss->isDead);

        // Gone a little over 5.3 s later, its effect shown; then the level ends.
        engine::Handle<engine::GameObject> alive = object;
        int deadFrames = 0;
        for (; deadFrames < 400 && alive; ++deadFrames) frames(1);
        EXPECT_FALSE(alive);
        EXPECT_NEAR(deadFrames / 60.0, 5.32, 0.05);
        EXPECT_GE(traceIndex("activate", "tag", "BDeathFx", created), 0);
        for (int i = 0; i < 400 && flags()->waveStep(10); ++i) frames(1);
        EXPECT_FALSE(flags()->waveStep(10));

        // The trace in order: the copy, its states, its destroy, the level's end.
        const long state = traceIndex("state", "object", tag, created);
        const long destroyed = traceIndex("destroy", "tag", tag, state);
        const long ended = traceIndex("activate", "name", "clapping", destroyed);
        EXPECT_GT(state, created);
        EXPECT_GT(destroyed, state);
        EXPECT_GT(ended, destroyed);
    }
}

struct DeadHeroRow {
    const char* level;
    int waves;
    const char* key;
    bool zeroedFirst;  // zeroed before the program, so the level end's write stands at the frame's end
};

TEST_F(GamePlayWaves, WhileTheHeroIsDeadTheLevelsPointsKeyIsZeroedBeforeOrAfterTheProgram) {
    const DeadHeroRow rows[] = {
        {"GraveOnefloorFiveWavesSingle", 5, "emtzlevelTwosingle", true},
        {"WinterOnefloorFiveWavesSingle", 5, "emtzlevelThreesingle", true},
        {"GraveOnefloorTenWavesSingle", 10, "emtzlevelFivesingle", false},
        {"WinterOnefloorTenWavesSingle", 10, "emtzlevelSixsingle", false},
        {"SpringOnefloorFiveWavesSingle", 5, "emtzlevelOnesingle", true},
        {"SpringOnefloorTenWavesSingle", 10, "emtzlevelFoursingle", true},
        {"SpringOnefloorTwentyWavesSingle", 20, "emtzlevelSevensingle", false},
    };
    for (const DeadHeroRow& row : rows) {
        SCOPED_TRACE(row.level);
        TearDown();
        SetUp();
        engine::RunConfig config;
        config.settings = {{"emtz", "10"}, {row.key, "7"}};
        start(row.level, config);
        ASSERT_TRUE(awaitWave(1));
        game::SinglePlayer::Instance()->brumkelisdead = true;
        frames(1);
        EXPECT_EQ(engine::Settings::getInt(row.key, -1), 0) << "zeroed while the hero is dead";
        for (int k = 2; k <= row.waves; ++k) {
            clearNow();
            ASSERT_TRUE(awaitWave(k));
        }
        clearNow();
        // The key at the end of every frame of the last countdown.
        std::vector<int> stored;
        for (int i = 0; i < 200 && flags()->waveStep(row.waves); ++i) {
            frames(1);
            stored.push_back(engine::Settings::getInt(row.key, -1));
        }
        ASSERT_GE(stored.size(), 100u);
        for (int value : stored) EXPECT_EQ(value, row.zeroedFirst ? 10 : 0);
        // The level end did write the points, in its last frame at least.
        const std::vector<json> writes = support::settingWrites(row.key);
        EXPECT_NE(std::find(writes.begin(), writes.end(), json(10)), writes.end());
        EXPECT_FALSE(active("ThemeSoundTrack")) << "no music while the hero is dead";
        EXPECT_FALSE(active("BossSoundTrack"));
    }
}

TEST_F(GamePlayWaves, WhileTheHeroIsDeadTheTwentyWaveLevelsZeroTheirKeyAndTheFiftyWaveLevelsNone) {
    const std::pair<const char*, const char*> rows[] = {
        {"GraveOnefloorTwentyWavesSingle", "emtzlevelEightsingle"},
        {"WinterOnefloorTwentyWavesSingle", "emtzlevelNinesingle"},
        {"WinterOnefloorInfinityWavesSingle", nullptr},
        {"GraveOnefloorInfinityWavesSingle", nullptr},
        {"SpringOnefloorInfinityWavesSingle", nullptr},
    };
    const char* const keys[] = {"emtzlevelSevensingle", "emtzlevelEightsingle", "emtzlevelNinesingle",
                                "emtzlevelTensingle", "emtzlevelElevensingle", "emtzlevelTwelvesingle"};
    for (const auto& [level, key] : rows) {
        SCOPED_TRACE(level);
        TearDown();
        SetUp();
        engine::RunConfig config;
        for (const char* stored : keys) config.settings.push_back({stored, "25"});
        start(level, config);
        frames(30);
        game::SinglePlayer::Instance()->brumkelisdead = true;
        frames(10);
        for (const char* stored : keys)
            EXPECT_EQ(engine::Settings::getInt(stored, -1), key && std::string(stored) == key ? 0 : 25) << stored;
    }
}

TEST_F(GamePlayWaves, WithSoundOffTheMusicIsOffFromTheFirstFrame) {
    engine::RunConfig config;
    config.settingStrings = {{"sound", "off"}};
    start("GraveOnefloorTenWavesSingle", config);
    frames(2);  // the director's first frame
    EXPECT_FALSE(active("ThemeSoundTrack"));
    EXPECT_FALSE(active("BossSoundTrack"));
    frames(200);
    EXPECT_FALSE(active("ThemeSoundTrack"));
}

TEST_F(GamePlayWaves, TheGraveLevelsFirstBatCloudComesAtThreeSecondsWithNoHeroPicked) {
    startWith("WMGraveOnefloorObj", "GraveOnefloorFiveWavesSingle", {}, "", false);
    frames(400);
    std::vector<json> clouds;
    for (auto& event : support::tracedEvents("activate"))
        if (event.value("tag", "") == "BatCloudFx") clouds.push_back(event);
    ASSERT_EQ(clouds.size(), 1u);
    EXPECT_NEAR(clouds[0].value("t", 0.0), 3.0 + 2.0 / 60, 1.0 / 60) << "3 s after the director came into play";
    EXPECT_EQ(texts("WaveText"), std::vector<std::string>{}) << "no wave before the pick";
}

struct DisplayRow {
    const char* director;
    std::optional<std::string> level;
    std::string ip;
    std::string waveText;  // after the pick; "" when no wave comes
    std::string waveCount;
};

TEST_F(GamePlayWaves, TheWaveDisplayShowsTheChosenLengthAndTheFirstWaveInTheTextLanguage) {
    const DisplayRow rows[] = {
        {"WMSpringOneFloorObj", std::nullopt, "", "Wave 1", "5"},
        {"WMSpringOneFloorObj", std::nullopt, "ir", " موج 1", "5"},
        {"WMSpringOneFloorObj", "SpringOnefloorTwentyWavesSingle", "", "Wave 1", "20"},
        {"WMWinterOnefloorObj", "WinterOnefloorTenWavesSingle", "ir", "موج 1", "10"},
        {"WMGraveOnefloorObj", "GraveOnefloorTenWavesSingle", "", "Wave 1", "10"},
        {"WMGraveOnefloorObj", "SpringTwofloorsTwentyWavesSingle", "", "", "-"},
    };
    for (const DisplayRow& row : rows) {
        SCOPED_TRACE(std::string(row.director) + " " + row.level.value_or("(none)") + " ip=" + row.ip);
        TearDown();
        SetUp();
        engine::RunConfig config;
        config.settingStrings = {{"ip", row.ip}};
        startWith(row.director, row.level, config);
        frames(600);
        const std::vector<std::string> shown = texts("WaveText");
        EXPECT_EQ(shown, row.waveText.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.waveText});
        EXPECT_EQ(texts("currentlevelwavestxt").back(), row.waveCount);
    }
}

// The level has one "WaveText", the one the directors write: found by name, and probed by the
// script, it shows the first wave once that wave has come.
TEST_F(GamePlayWaves, TheWaveTextFoundByItsNameShowsTheFirstWave) {
    start("GraveOnefloorFiveWavesSingle");
    ASSERT_TRUE(awaitWave(1));
    int named = 0;
    for (const auto& object : scene().objects()) named += object->name() == "WaveText";
    EXPECT_EQ(named, 1);
    EXPECT_EQ(scene().findIncludingInactive("WaveText")->getComponent<engine::Text>()->text(), "Wave 1");

    ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " probe WaveText")) << run->error();
    frames(1);
    const std::vector<json> probes = support::tracedEvents("probe");
    ASSERT_EQ(probes.size(), 1u);
    EXPECT_EQ(probes[0].value("name", ""), "WaveText");
    EXPECT_EQ(probes[0].value("text", ""), "Wave 1");
}

}  // namespace
}  // namespace wavetests
