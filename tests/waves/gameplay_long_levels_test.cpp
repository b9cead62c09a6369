// The Grave and Winter twenty- and fifty-wave levels in the real level scene: their level ends,
// the fifty-wave levels' own texts, and both fifty-wave levels played through to the win.
#include "actors/level/score_manager.h"
#include "engine/ui/text.h"
#include "tests/waves/gameplay_waves_fixture.h"

#include <algorithm>
#include <cmath>

using json = nlohmann::json;

namespace wavetests {
namespace {

const std::string kWave37Remark = "عدد موج رو بیخیال چجوری به این موج رسیدی ؟";
// The level rows below store the addresses of the two closing texts, so these strings have to
// outlive every row. At namespace scope they last for the whole program.
const std::string kGraveClosing = "سوال اینجاست که چجوری این همه دشمن کشتی؟";
const std::string kWinterClosing = "دمتگرم خدایی چجوری اینقدر دشمن کشتی؟";

class LongLevels : public GamePlayWaves {
protected:
    // The tests that loop over rows call this again for each row, so the scripted answers to both
    // uploads are set anew before every level start.
    void SetUp() override {
        GamePlayWaves::SetUp();
        service.answer("/zup/zupfiles/saveg.php", 200, "");
        service.answer("/zup/zupfiles/upscre.php", 200, "successfully score updated");
    }
    // A level whose uploads go out: a player with an address, some points to start from.
    static engine::RunConfig player(int mark, std::vector<std::pair<std::string, std::string>> strings = {}) {
        // Nothing in this file scores, so the total of 40 set here is also the total each level
        // end should store. Extra strings go in after the address.
        engine::RunConfig config;
        config.settings = {{"savegsingle", std::to_string(mark)}, {"emtz", "40"}};
        config.settingStrings = {{"email", "player@example.com"}};
        for (auto& s : strings) config.settingStrings.push_back(std::move(s));
        return config;
    }
    // Call this after start() and before the first frames(), because start() itself runs no frame.
    static void offerVideos() {
        engine::AdsConfig ads;  // before the manager's first load, in the first frame
        ads.rewardedUnit = "test-unit";
        // The level stands still while a video shows; the next one, loaded after the player
        // closes this one, comes after the level end's countdown.
        ads.loadSeconds = 3;
        engine::Ads::configure(ads);
    }
    // One frame, the player closing a rewarded video that shows.
    void frameClosingVideos() {
        if (engine::RewardedVideo::instance().showing()) {
            // Script lines name an absolute frame, so the click is queued for the frame that the
            // call below runs.
            ASSERT_TRUE(run->queueScript(std::to_string(run->frame() + 1) + " click AdClose")) << run->error();
        }
        frames(1);
    }
    std::string waveText() { return director()->WaveText->text(); }
    // `from` is an index into the collected trace, taken earlier with traceMark(). The events are
    // returned as copies, so later frames can add to the trace without disturbing them.
    static std::vector<json> eventsSince(size_t from, const std::string& ev) {
        std::vector<json> found;
        const auto& events = engine::Trace::collected();
        for (size_t i = from; i < events.size(); ++i)
            if (events[i].value("ev", "") == ev) found.push_back(events[i]);
        return found;
    }
    // Lists every traced write in order, so a text replaced within the same frame still appears.
    // waveText() sees only what stands at the frame's end.
    static std::vector<std::string> textsSince(size_t from) {
        std::vector<std::string> shown;
        for (const json& e : eventsSince(from, "text"))
            if (e.value("object", "") == "WaveText") shown.push_back(e.value("text", ""));
        return shown;
    }
    // The index the next event will get: with 120 events collected the mark is 120, and a search
    // from there skips all of them.
    size_t traceMark() const { return engine::Trace::collected().size(); }
};

struct EndRow {
    const char* level;
    int waves;
    // The mark moves only when it equals `from` exactly. With 8 and 9, a stored 7 stays 7, 8
    // becomes 9 and 9 stays 9.
    int from, to;          // the progress mark the level end advances
    const char* pointsKey;
    bool finalMusic;       // the closing actions switch the closing music on
    const std::string* closing;  // the wave text through the end; none: the last wave's stays
};

TEST_F(LongLevels, EachLevelEndMovesOnlyItsOwnMarkUploadsItOnceKeepsThePointsAndOffersAVideo) {
    const EndRow rows[] = {
        {"GraveOnefloorTwentyWavesSingle", 20, 8, 9, "emtzlevelEightsingle", true, nullptr},
        {"GraveOnefloorInfinityWavesSingle", 50, 8, 10, "emtzlevelElevensingle", true, &kGraveClosing},
        {"WinterOnefloorTwentyWavesSingle", 20, 9, 10, "emtzlevelNinesingle", true, nullptr},
        {"WinterOnefloorInfinityWavesSingle", 50, 12, 14, "emtzlevelTwelvesingle", false, &kWinterClosing},
    };
    for (const EndRow& row : rows)
        for (int stored : {row.from - 1, row.from, row.from + 1}) {
            SCOPED_TRACE(std::string(row.level) + " from a mark of " + std::to_string(stored));
            // gtest has already run SetUp once, so each round first finishes the run before it.
            // The last round is left to gtest's own TearDown.
            TearDown();
            SetUp();
            start(row.level, player(stored));
            offerVideos();
            // The manager's first video has loaded by the time a player reaches the last wave.
            for (int i = 0; i < 400 && !engine::RewardedVideo::instance().isLoaded(); ++i) frames(1);
            ASSERT_TRUE(engine::RewardedVideo::instance().isLoaded());
            // This only prepares the director, with the counter one below the wave. The wave
            // spawns in the frame run next, which is why the counter is checked after it.
            jumpToWave(row.waves);
            frames(1);
            ASSERT_EQ(waveCounter(), row.waves);
            EXPECT_EQ(waveText(), "Wave " + std::to_string(row.waves)) << "shown while the last wave is fought";
            // Taken once the last wave is out, so the counts below leave out the seeded settings
            // and whatever the jump caused.
            const size_t fought = traceMark();
            frames(30);
            EXPECT_FALSE(active("admobObj")) << "nothing of the end while the wave is fought";

            clearNow();
            frames(1);
            if (row.closing) {
                EXPECT_EQ(waveText(), *row.closing) << "from the first frame the wave is cleared";
            }
            // The step flag stays set through the end's countdown, and its fall marks the level
            // end as done. The limit of 200 frames stops a level that never ends, which the next
            // assertion then reports.
            for (int i = 0; i < 200 && flags()->waveStep(row.waves); ++i) frameClosingVideos();
            ASSERT_FALSE(flags()->waveStep(row.waves));
            const bool advanced = stored == row.from;
            EXPECT_EQ(engine::Settings::getInt("savegsingle", -1), advanced ? row.to : stored);
            int markWrites = 0;
            // Counts writes and not just the final value: an end that stored the same mark in
            // every frame of its countdown would pass the check above and fail here.
            for (const json& e : eventsSince(fought, "setting")) markWrites += e.value("key", "") == "savegsingle";
            EXPECT_EQ(markWrites, advanced ? 1 : 0);
            EXPECT_EQ(posts("/zup/zupfiles/saveg.php"), advanced ? 1u : 0u) << "one progress upload";
            EXPECT_TRUE(eventsSince(fought, "save").empty()) << "no store flush";

            const std::vector<json> points = support::settingWrites(row.pointsKey);
            // Guards the back() calls below, which are undefined on an empty vector.
            ASSERT_FALSE(points.empty());
            EXPECT_EQ(points.back(), game::ScoreManager::Instance()->emtiaz);
            EXPECT_EQ(points.back(), 40);

            EXPECT_TRUE(active("admobObj"));
            size_t shownAt = 0;
            const std::vector<json> ads = eventsSince(fought, "ad");
            // Keeps the position just past the last "show", so 0 can mean none. If the calls are
            // show, load, shownAt is 1 and the search below starts at the load.
            for (size_t i = 0; i < ads.size(); ++i)
                if (ads[i].value("call", "") == "show") shownAt = i + 1;
            ASSERT_GT(shownAt, 0u) << "a rewarded video is shown";
            bool askedAgain = false;
            for (size_t i = shownAt; i < ads.size(); ++i) askedAgain = askedAgain || ads[i].value("call", "") == "load";
            EXPECT_TRUE(askedAgain) << "and the next one asked for while the end lasts";

            EXPECT_TRUE(active("clapping"));
            EXPECT_EQ(active("finalmusic"), row.finalMusic);
            EXPECT_FALSE(active("ThemeSoundTrack"));
            EXPECT_FALSE(active("BossSoundTrack"));
            EXPECT_EQ(waveText(), row.closing ? *row.closing : "Wave " + std::to_string(row.waves));
        }
}

TEST_F(LongLevels, InPersianTheGraveFiftyWaveLevelsWave37IsARemarkAndLaterWavesLoseTheLeadingSpace) {
    start("GraveOnefloorInfinityWavesSingle", player(0, {{"ip", "ir"}}));
    jumpToWave(36);
    // Marked between the jump and the spawn frame, so wave 36's text is the first one in the list
    // compared at the end.
    const size_t from = traceMark();
    frames(1);
    EXPECT_EQ(waveText(), " موج 36");
    clearNow();
    ASSERT_TRUE(awaitWave(37));
    EXPECT_EQ(waveText(), kWave37Remark);
    EXPECT_EQ(waveCounter(), 37) << "the count goes on under the remark";
    clearNow();
    ASSERT_TRUE(awaitWave(38));
    EXPECT_EQ(waveText(), "موج 38");
    // Comparing the whole list also proves that each text was written once, with nothing in
    // between.
    EXPECT_EQ(textsSince(from), (std::vector<std::string>{" موج 36", kWave37Remark, "موج 38"}));
}

TEST_F(LongLevels, InEnglishTheWinterFiftyWaveLevelNumbersWaves9_15And20OnlyInTheirSpawnFrame) {
    start("WinterOnefloorInfinityWavesSingle");
    for (const auto& [wave, fixed] : {std::pair{9, "موج ۹"}, std::pair{15, "موج ۱۵"}, std::pair{20, "موج ۲۰"}}) {
        SCOPED_TRACE("wave " + std::to_string(wave));
        jumpToWave(wave);
        const size_t from = traceMark();
        frames(1);
        EXPECT_EQ(waveText(), "Wave " + std::to_string(wave)) << "the spawn frame";
        frames(1);
        EXPECT_EQ(waveText(), fixed);
        frames(30);
        EXPECT_EQ(waveText(), fixed);
        // The spawn frame writes the fixed text and then the numbered one over it, and the next
        // frame puts the fixed text back. The 30 frames after that add no further write.
        EXPECT_EQ(textsSince(from), (std::vector<std::string>{fixed, "Wave " + std::to_string(wave), fixed}));
    }
}

// The spawn point a boss copy was made at.
std::string pointOf(game::waves::WaveDirector& d, const json& created) {
    // Uses the position traced at creation, so it doesn't matter that the boss has since moved or
    // been beaten.
    const float x = created.value("x", 0.0f), y = created.value("y", 0.0f);
    const std::pair<const char*, const engine::Handle<engine::GameObject>*> points[] = {
        {"R1", &d.spawnPosRightOne}, {"R2", &d.SpawnPosRightTwo}, {"L1", &d.spawnPosLeftOne}, {"L2", &d.SpawnPosLeftTwo}};
    for (auto [name, point] : points) {
        const engine::Vec3 at = (*point)->transform().position();
        if (std::abs(at.x - x) < 1e-3f && std::abs(at.y - y) < 1e-3f) return name;
    }
    // An unknown place still yields an entry, so a misplaced boss shows up in the compared list
    // instead of dropping out.
    return "?";
}

struct WholeLevelRow {
    const char* level;
    const char* boss;
    const std::string* closing;
    std::vector<std::pair<int, std::string>> fixedTexts;
};

TEST_F(LongLevels, EachFiftyWaveLevelPlaysEveryWaveAndItsBossesToTheWinAndThenStartsNothing) {
    const WholeLevelRow rows[] = {
        {"GraveOnefloorInfinityWavesSingle", "BossB", &kGraveClosing, {}},
        {"WinterOnefloorInfinityWavesSingle", "BossC", &kWinterClosing, {{9, "موج ۹"}, {15, "موج ۱۵"}, {20, "موج ۲۰"}}},
    };
    for (const WholeLevelRow& row : rows) {
        SCOPED_TRACE(row.level);
        TearDown();
        SetUp();
        // One mark serves both rows: 12 is where the Winter level moves on to 14, while the Grave
        // level moves only from 8 and leaves it alone.
        start(row.level, player(12));
        for (int k = 1; k <= 50; ++k) {
            ASSERT_TRUE(awaitWave(k)) << "wave " << k;
            clearNow();  // at once, before anyone is hurt
        }
        for (int i = 0; i < 200 && flags()->waveStep(50); ++i) frames(1);
        ASSERT_EQ(flags()->activeStep(), 0);
        // 240 frames are 4 s at 60 frames a second, enough to pass the 3.5 s.
        frames(240);  // the win display comes 3.5 s after the end

        std::vector<std::string> expected;
        for (int k = 1; k <= 50; ++k) {
            const std::string numbered = "Wave " + std::to_string(k);
            const auto fixed = std::find_if(row.fixedTexts.begin(), row.fixedTexts.end(),
                                            [k](const auto& f) { return f.first == k; });
            if (fixed == row.fixedTexts.end()) expected.push_back(numbered);
            else expected.insert(expected.end(), {fixed->second, numbered, fixed->second});
        }
        expected.push_back(*row.closing);
        EXPECT_EQ(texts("WaveText"), expected);

        std::vector<std::string> bosses;
        for (const json& e : support::tracedEvents("create"))
            if (e.value("tag", "") == row.boss) bosses.push_back(pointOf(*director(), e));
        EXPECT_EQ(bosses, (std::vector<std::string>{"L2", "L2", "R1", "L2", "L2", "L2"}));

        EXPECT_TRUE(active("YouWin"));
        // One side has to be a std::string: comparing two char pointers would compare addresses,
        // not letters.
        const bool winter = row.boss == std::string("BossC");
        // The first entry is the seeded mark itself, so a lone 12 means the level wrote none.
        EXPECT_EQ(support::settingWrites("savegsingle"), winter ? (std::vector<json>{12, 14}) : (std::vector<json>{12}));
        EXPECT_EQ(posts("/zup/zupfiles/saveg.php"), winter ? 1u : 0u);
        const size_t ended = traceMark();
        // As many frames as awaitWave() allows a wave to come out, so a restarted program would
        // show here.
        frames(300);
        EXPECT_EQ(waveCounter(), 50);
        for (const json& e : eventsSince(ended, "activate")) {
            const std::string tag = e.value("tag", "");
            const auto& fighting = fightingTags();
            // Other activations may still happen. Only a fighter's tag or a life bottle counts as
            // the level starting again.
            EXPECT_TRUE(tag != "lifebottle" && std::find(fighting.begin(), fighting.end(), tag) == fighting.end())
                << "nothing starts again: " << tag;
        }
    }
}

}  // namespace
}  // namespace wavetests
