// The score keeper: points from the stored total, the three hit rewards, the level end's total
// and the points upload against the web-service double.
#include "actors/level/score_manager.h"
#include "engine/core/outside_text.h"
#include "tests/actors/score_upload_fixture.h"

using engine::Settings;
using game::ScoreManager;
using json = nlohmann::json;
using testsupport::ScriptedAnswer;

namespace {

const std::string kUpscre = "/zup/zupfiles/upscre.php";
// Compared as a whole by the keeper: a line break at the end or a capital S already makes the
// answer a failure.
const std::string kSuccess = "successfully score updated";

// UpdateTotalScore() stores the chosen level's points as the total under "emtz" and then uploads
// it, while scoretest() uploads without touching the total. Both share the flag isendingscore and
// the marker "emtiazInfo", which holds "error" from the send until the success text is handled.
class ScoreManagerTest : public scoretest::UploadFixture {
protected:
    // A keeper showing its points in a text of its own, as the level has it.
    ScoreManager& keeper() {
        auto& text = scene().create("Scoretxt").addComponent<engine::Text>();
        auto& sm = scene().create("ScoreManager").addComponent<ScoreManager>();
        // Set before the frame below starts the keeper, so it can show its points from the start.
        // A test that needs a stored total has to write "emtz" before calling keeper(), as the
        // points are taken from it at the start.
        sm.Scoretxt = &text;
        runner.frames(1);
        return sm;
    }
    // Reads the text and not emtiaz, so the tests can check that the two agree.
    static std::string shown(const ScoreManager& sm) { return sm.Scoretxt->text(); }

    // The email is what lets an upload go out at all; pkname fills the form's pknkey field. Tests
    // of silence for a missing player leave this call out.
    void signIn() {
        Settings::setString("email", "player@example.com");
        Settings::setString("pkname", "org.wavegame.game");
    }
};

TEST_F(ScoreManagerTest, PointsStartFromTheStoredTotalAndEachHitAddsItsReward) {
    ScoreManager& fresh = keeper();
    EXPECT_EQ(fresh.emtiaz, 0);  // nothing stored
    EXPECT_EQ(shown(fresh), "0");

    Settings::setInt("emtz", 1200);
    // A second keeper is needed because the first has already read the missing total as 0. From
    // 1200 the three hits add 1, 2 and 3, giving 1201, 1203 and 1206.
    ScoreManager& sm = keeper();
    EXPECT_EQ(sm.emtiaz, 1200);
    EXPECT_EQ(shown(sm), "1200");
    sm.emtiazplayerhits();
    EXPECT_EQ(shown(sm), "1201");
    sm.emtiazPalakhmoon();
    EXPECT_EQ(shown(sm), "1203");
    sm.emtiazplayerhitsPro();
    EXPECT_EQ(sm.emtiaz, 1206);
    EXPECT_EQ(shown(sm), "1206");  // plain decimal, no sign or separators
    EXPECT_EQ(Settings::getInt("emtz"), 1200);  // the total changes only at a level end
}

TEST_F(ScoreManagerTest, PointsWrittenFromOutsideAreUndone) {
    Settings::setInt("emtz", 50);
    ScoreManager& sm = keeper();
    sm.emtiazplayerhits();
    sm.emtiaz = 999999;  // a memory editor at work
    // The reward is added to the keeper's own count and not to the value written from outside: 50
    // + 1 + 3 = 54.
    sm.emtiazplayerhitsPro();
    EXPECT_EQ(sm.emtiaz, 54);
    sm.emtiaz = 999999;
    // This time no hit follows the write, so a single frame has to bring the points back by
    // itself.
    runner.frames(1);
    EXPECT_EQ(sm.emtiaz, 54);
    EXPECT_EQ(shown(sm), "54");

    // A negative stored total is shown with its sign.
    Settings::setInt("emtz", -20);
    EXPECT_EQ(shown(keeper()), "-20");
}

TEST_F(ScoreManagerTest, HugeStoredTotalsSaturateInsteadOfOverflowing) {
    Settings::setInt("emtz", 2147483646);
    ScoreManager& sm = keeper();
    // 2147483646 + 3 would pass the largest int, so the points stop at 2147483647.
    sm.emtiazplayerhitsPro();
    EXPECT_EQ(sm.emtiaz, 2147483647);
    Settings::setString("SelectedLevel", "GraveOnefloorInfinityWavesSingle");
    // This level earns the bonus of 500, and 2147483600 + 500 is 453 above the largest int, so the
    // level end has to saturate as well.
    Settings::setInt("emtzlevelElevensingle", 2147483600);
    sm.UpdateTotalScore();
    EXPECT_EQ(Settings::getInt("emtz"), 2147483647);
}

TEST_F(ScoreManagerTest, TheLevelEndCopiesTheLevelsPointsKeyWithTheFiftyWaveBonus) {
    // With no level chosen the first level plays: its points make the total.
    struct Row {
        const char* level;
        const char* key;
        int added;
    };
    // The bonus of 500 belongs to the three Infinity levels alone. The last row, an empty level
    // name, falls back to the first level's key.
    const Row rows[] = {
        {"SpringOnefloorFiveWavesSingle", "emtzlevelOnesingle", 0},
        {"GraveOnefloorFiveWavesSingle", "emtzlevelTwosingle", 0},
        {"WinterOnefloorFiveWavesSingle", "emtzlevelThreesingle", 0},
        {"SpringOnefloorTenWavesSingle", "emtzlevelFoursingle", 0},
        {"GraveOnefloorTenWavesSingle", "emtzlevelFivesingle", 0},
        {"WinterOnefloorTenWavesSingle", "emtzlevelSixsingle", 0},
        {"SpringOnefloorTwentyWavesSingle", "emtzlevelSevensingle", 0},
        {"GraveOnefloorTwentyWavesSingle", "emtzlevelEightsingle", 0},
        {"WinterOnefloorTwentyWavesSingle", "emtzlevelNinesingle", 0},
        {"SpringOnefloorInfinityWavesSingle", "emtzlevelTensingle", 500},
        {"GraveOnefloorInfinityWavesSingle", "emtzlevelElevensingle", 500},
        {"WinterOnefloorInfinityWavesSingle", "emtzlevelTwelvesingle", 500},
        {"", "emtzlevelOnesingle", 0},
    };
    ScoreManager& sm = keeper();
    int stored = 1200;
    for (const Row& row : rows) {
        // Every key holds a different value, so a wrong key shows.
        for (const Row& other : rows) Settings::setInt(other.key, 7);
        // Written after the loop above, which would otherwise put 7 over it. The value rises from
        // 1201 in the first row to 1213 in the last, so a total left by an earlier row can't pass
        // for this one.
        Settings::setInt(row.key, ++stored);
        Settings::setString("SelectedLevel", row.level);
        sm.UpdateTotalScore();
        EXPECT_EQ(Settings::getInt("emtz"), stored + row.added) << row.level;
        // One keeper serves all the rows, so the level has to be read again at each call and not
        // once at the start.
        EXPECT_EQ(sm.selectedLevel, row.level);
    }
    // A missing key is a different case from the empty name in the table, but it must lead to the
    // same first level.
    Settings::remove("SelectedLevel");
    Settings::setInt("emtzlevelOnesingle", 321);
    sm.UpdateTotalScore();
    EXPECT_EQ(Settings::getInt("emtz"), 321) << "no level stored";
    // A level whose key was never written starts the total from 0 (plus its bonus).
    Settings::remove("emtzlevelTensingle");
    Settings::setString("SelectedLevel", "SpringOnefloorInfinityWavesSingle");
    sm.UpdateTotalScore();
    EXPECT_EQ(Settings::getInt("emtz"), 500);
    EXPECT_TRUE(sentTo(kUpscre).empty());  // nobody signed in
}

TEST_F(ScoreManagerTest, OtherLevelsChangeNothingAndSendNothing) {
    signIn();
    ScoreManager& sm = keeper();
    // The name has to match as a whole and in its exact case: two floors, the multiplayer modes,
    // small letters and a trailing space are all turned down.
    for (const char* level : {"SpringTwofloorsTwentyWavesSingle", "GraveTwofloorsTenWavesSingle",
                              "SpringOnefloorTenWavesMultiOff", "SpringTwofloorsTwentyWavesMultiOff",
                              "SpringOnefloorTenWavesMultiOnline", "springonefloorfivewavessingle",
                              "SpringOnefloorFiveWavesSingle "}) {
        // Neither the 5 stored below nor the 0 of a key that was never written equals 777, so a
        // total copied for any of these names would show.
        Settings::setInt("emtz", 777);
        Settings::setInt("emtzlevelSevensingle", 5);
        Settings::setString("SelectedLevel", level);
        sm.UpdateTotalScore();
        EXPECT_EQ(Settings::getInt("emtz"), 777) << level;
    }
    // The player is signed in here, so the silence comes from the level name and not from a
    // missing email.
    EXPECT_EQ(engine::WebRequests::pending(), 0u);
    EXPECT_TRUE(sentTo(kUpscre).empty());
    EXPECT_FALSE(sm.isendingscore);
}

TEST_F(ScoreManagerTest, WithoutAnEmailNothingIsSentAndTheMarkerKeepsItsValue) {
    ScoreManager& sm = keeper();
    Settings::setString("SelectedLevel", "GraveOnefloorFiveWavesSingle");
    // Both values are needed: starting from "error" shows a marker that gets cleared, starting
    // from "" shows one that gets set.
    for (const char* marker : {"error", ""}) {
        Settings::setString("emtiazInfo", marker);
        sm.UpdateTotalScore();
        // Called directly as well, because the email check has to hold on this way in too and not
        // just at the level end.
        sm.scoretest();
        EXPECT_EQ(Settings::getString("emtiazInfo", "absent"), marker);
    }
    EXPECT_FALSE(sm.isendingscore);
    EXPECT_EQ(engine::WebRequests::pending(), 0u);
    // Gives a request that was put off to a later frame the chance to appear before the service is
    // asked.
    runner.frames(3);
    EXPECT_TRUE(service.requests().empty());
}

TEST_F(ScoreManagerTest, TheUploadPostsKeyEmailAndTotalInOrderAndClearsTheMarkerOnSuccess) {
    signIn();
    service.answer(kUpscre, 200, kSuccess);
    ScoreManager& sm = keeper();
    Settings::setString("SelectedLevel", "GraveOnefloorTwentyWavesSingle");
    Settings::setInt("emtzlevelEightsingle", 640);
    sm.UpdateTotalScore();

    // Pending from the moment it is sent.
    EXPECT_TRUE(sm.isendingscore);
    // Read before any frame has run, so the marker is already set if the game ends before the
    // answer comes.
    EXPECT_EQ(Settings::getString("emtiazInfo"), "error");
    settle();
    EXPECT_FALSE(sm.isendingscore);
    EXPECT_EQ(Settings::getString("emtiazInfo", "absent"), "");

    auto received = service.requestsTo(kUpscre);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].method, "POST");
    // The form carries the new total, 640, which equals the level's points because a twenty-wave
    // level adds no bonus.
    EXPECT_EQ(received[0].fields,
              (engine::FormFields{{"pknkey", "org.wavegame.game"}, {"email", "player@example.com"}, {"emtz", "640"}}));
    // The answer goes to the log; the form never does.
    EXPECT_TRUE(log.contains(kSuccess));
    EXPECT_FALSE(log.contains("player@example.com"));
    EXPECT_FALSE(log.contains("org.wavegame.game"));
}

TEST_F(ScoreManagerTest, OnlyTheExactSuccessTextClearsTheMarker) {
    signIn();
    ScoreManager& sm = keeper();
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        const char* marker;
    };
    // Stricter than the progress upload, where any 200 clears the marker: here an empty or unknown
    // text with status 200 still counts as a failure.
    const Case cases[] = {
        {"success", {200, kSuccess}, ""},
        {"with a line break", {200, kSuccess + "\n"}, "error"},
        {"other case", {200, "Successfully score updated"}, "error"},
        {"empty", {200, ""}, "error"},
        {"other text", {200, "email doesnt exist"}, "error"},
        {"server error", {500, "Internal Server Error"}, "error"},
        {"dropped", ScriptedAnswer::dropped(), "error"},
    };
    for (const Case& c : cases) {
        service.answer(kUpscre, c.answer);
        Settings::setString("emtiazInfo", c.marker[0] ? "" : "error");  // the opposite of what must come
        // No total changes between the rows, yet each call sends, also right after the success in
        // the first row. The count of requests below relies on that.
        sm.scoretest();
        settle();
        EXPECT_EQ(Settings::getString("emtiazInfo", "absent"), c.marker) << c.name;
        // The flag has to fall after a failure too, otherwise the next row's call would find an
        // upload still running.
        EXPECT_FALSE(sm.isendingscore) << c.name;
    }
    EXPECT_EQ(service.requestsTo(kUpscre).size(), std::size(cases));
}

TEST_F(ScoreManagerTest, TheAnswerReachesTheLogAndTheTraceEscapedAndCut) {
    signIn();
    ScoreManager& sm = keeper();
    struct Case {
        const char* name;
        std::string body;
        std::string logged;  // the start of the logged line
        size_t tracedAtMost;
    };
    // The first body ends with the success text but has codes in front of it, so it is not an
    // exact match. In the log each control byte must appear as visible characters such as \x1b.
    // The second body is 5 MiB of one character, to test the cut in both the log and the trace.
    const Case cases[] = {
        // Raw, these retitle and clear the player's terminal.
        {"terminal codes", "\x1b]0;owned\x07\x1b[2J\x1b[H" + kSuccess, "\\x1b]0;owned\\x07\\x1b[2J\\x1b[H" + kSuccess, 100},
        {"huge", std::string(5u << 20, '#'), std::string(100, '#'), engine::WebRequests::kTracedBodyBytes + 40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.answer(kUpscre, 200, c.body);
        size_t before = log.lines().size();
        sm.scoretest();
        settle();
        EXPECT_EQ(Settings::getString("emtiazInfo"), "error");
        // Exactly one line per answer. The ASSERT also guards the read of the last line below.
        ASSERT_EQ(log.lines().size(), before + 1);
        const std::string& line = log.lines().back().text;
        // rfind with position 0 can match only at the very start of the line, so this is a prefix
        // test and does not search the long text.
        EXPECT_EQ(line.rfind(c.logged, 0), 0u) << line.substr(0, 200);
        // The 40 bytes leave room for what may stand next to the cut text; the body itself must
        // stay within the limit.
        EXPECT_LE(line.size(), engine::kOutsideTextBytes + 40);
        EXPECT_EQ(line.find('\x1b'), std::string::npos);
        std::string traced = trace.events("http-answer").back()["body"];
        EXPECT_LE(traced.size(), c.tracedAtMost);
        EXPECT_EQ(traced.find('\x1b'), std::string::npos);
    }
}

TEST_F(ScoreManagerTest, AServiceThatNeverAnswersTimesOutAsAFailure) {
    signIn();
    engine::WebRequests::setDefaultTimeouts(0.2f, 0.3f);
    // The late answer would be a success, so waiting for it would clear the marker. The short
    // limits above end the request first.
    service.answer(kUpscre, ScriptedAnswer::delayed(5.0, 200, kSuccess));
    ScoreManager& sm = keeper();
    Settings::setString("emtiazInfo", "");
    sm.scoretest();
    settle();
    EXPECT_EQ(Settings::getString("emtiazInfo"), "error");
    EXPECT_FALSE(sm.isendingscore);
}

TEST_F(ScoreManagerTest, CalledEveryFrameOfTheLastCountdownItSendsOnce) {
    signIn();
    // The delay has to outlast the 120 frames below, since the upload is expected to be still
    // running when the loop ends.
    service.answer(kUpscre, ScriptedAnswer::delayed(1.0, 200, kSuccess));
    ScoreManager& sm = keeper();
    Settings::setString("SelectedLevel", "WinterOnefloorTenWavesSingle");
    Settings::setInt("emtzlevelSixsingle", 300);
    for (int frame = 0; frame < 120; ++frame) {
        // The total is 300 on every call. With nothing new to send, the calls made during the
        // upload must not leave a second one waiting.
        sm.UpdateTotalScore();
        runner.frames(1);
    }
    EXPECT_EQ(sentTo(kUpscre).size(), 1u);
    EXPECT_TRUE(sm.isendingscore);
    settle();
    // settle() stops once nothing is pending; a needless second upload would start in these frames
    // and raise the count.
    runner.frames(5);
    EXPECT_EQ(service.requestsTo(kUpscre).size(), 1u);
    EXPECT_EQ(Settings::getString("emtiazInfo", "absent"), "");
    EXPECT_FALSE(sm.isendingscore);
}

TEST_F(ScoreManagerTest, ATotalChangedDuringTheUploadIsSentOnceMoreAfterTheAnswer) {
    signIn();
    service.answer(kUpscre, ScriptedAnswer::delayed(0.3, 200, kSuccess));
    ScoreManager& sm = keeper();
    Settings::setString("SelectedLevel", "SpringOnefloorFiveWavesSingle");
    Settings::setInt("emtzlevelOnesingle", 100);
    sm.UpdateTotalScore();
    Settings::setInt("emtzlevelOnesingle", 150);
    // Ten calls with the new total of 150 during the first upload may cause one follow-up, not
    // ten.
    for (int frame = 0; frame < 10; ++frame) sm.UpdateTotalScore();
    EXPECT_EQ(Settings::getInt("emtz"), 150);  // stored at once, sent later
    EXPECT_EQ(sentTo(kUpscre).size(), 1u);

    // Nothing calls the keeper here, so it has to start the second upload by itself after handling
    // the first answer.
    ASSERT_TRUE(runner.until([&] { return sentTo(kUpscre).size() == 2; }));
    EXPECT_TRUE(sm.isendingscore);  // the second upload is out
    settle();
    auto received = service.requestsTo(kUpscre);
    ASSERT_EQ(received.size(), 2u);
    EXPECT_EQ(received[0].field("emtz"), "100");
    EXPECT_EQ(received[1].field("emtz"), "150");
    // One pair for each upload: "error" when it is sent and "" when its success is handled. The
    // follow-up marks the total as pending again.
    EXPECT_EQ(writesOf("emtiazInfo"), (std::vector<json>{"error", "", "error", ""}));
    EXPECT_FALSE(sm.isendingscore);
}

TEST_F(ScoreManagerTest, AnUploadCutOffByASceneChangeStaysPending) {
    signIn();
    service.answer(kUpscre, ScriptedAnswer::delayed(0.2, 200, kSuccess));
    engine::SceneManager::registerScene("Menu", [](engine::Scene&) {});
    ScoreManager& sm = keeper();
    // Emptied first, so the "error" at the end must come from the send, and its staying shows that
    // the success was not handled after the scene change.
    Settings::setString("emtiazInfo", "");
    sm.scoretest();
    engine::SceneManager::load("Menu");
    settle();
    runner.frames(2);
    EXPECT_EQ(service.requestsTo(kUpscre).size(), 1u);
    EXPECT_EQ(Settings::getString("emtiazInfo"), "error");
}

TEST_F(ScoreManagerTest, AKeeperSwitchedOffMidUploadOrWhileOffLeavesNothingInFlight) {
    signIn();
    service.answer(kUpscre, ScriptedAnswer::delayed(0.2, 200, kSuccess));
    ScoreManager& sm = keeper();
    sm.scoretest();
    sm.gameObject().setActive(false);  // its routine ends; the answer is never handled
    // Checked with no frame in between: the flag has to fall at the moment of switching off, or it
    // would block every later upload.
    EXPECT_FALSE(sm.isendingscore);
    sm.scoretest();  // while off: nothing can go out
    settle();
    EXPECT_EQ(Settings::getString("emtiazInfo"), "error");
    sm.gameObject().setActive(true);
    // Replaces the delayed answer, so the upload after switching on again runs its normal course.
    service.answer(kUpscre, 200, kSuccess);
    sm.scoretest();
    settle();
    // The first and the last call reached the service; the one made while the keeper was off added
    // nothing.
    EXPECT_EQ(service.requestsTo(kUpscre).size(), 2u);
    EXPECT_EQ(Settings::getString("emtiazInfo", "absent"), "");
}

TEST_F(ScoreManagerTest, InstanceFindsTheKeeperOfTheCurrentSceneAgainAfterALoad) {
    engine::SceneManager::registerScene("LevelB", [](engine::Scene& s) { s.create("B").addComponent<ScoreManager>(); });
    engine::SceneManager::registerScene("Menu", [](engine::Scene&) {});
    // With no keeper in the scene the lookup gives null, so callers have to expect that.
    EXPECT_EQ(ScoreManager::Instance(), nullptr);
    ScoreManager& first = keeper();
    EXPECT_EQ(ScoreManager::Instance(), &first);
    engine::SceneManager::load("LevelB");
    runner.frames(1);
    ASSERT_NE(ScoreManager::Instance(), nullptr);
    // Compared by name and not by address: the first keeper went with its scene, and a new one
    // could be placed at the same address.
    EXPECT_EQ(ScoreManager::Instance()->gameObject().name(), "B");
    engine::SceneManager::load("Menu");
    runner.frames(1);
    EXPECT_EQ(ScoreManager::Instance(), nullptr);
}

}  // namespace
