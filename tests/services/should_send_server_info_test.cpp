// Pending uploads: at its start the retry sends again what the markers hold as failed, the
// score and progress only for a signed-in player; the score goes out as stored, whatever level
// has been chosen since; a retry whose component is missing waits for the next start.
#include "actors/level/save_load_game.h"
#include "actors/level/score_manager.h"
#include "services/add_coin.h"
#include "services/should_send_server_info.h"
#include "tests/support/online_scene.h"

using namespace engine;

namespace {

const std::string kScore = "/zup/zupfiles/upscre.php";
const std::string kCoin = "/zup/zupfiles/addfreecoin.php";
const std::string kSave = "/zup/zupfiles/saveg.php";

// SetUp scripts a successful answer for the three upload paths and stores the values they report.
// A test then sets the email and the markers and calls open() last, because the components are
// built when the scene loads and the retry runs at its start.
class PendingUploadsTest : public onlinetest::OnlineSceneTest {
protected:
    void SetUp() override {
        OnlineSceneTest::SetUp();
        service.answer(kScore, 200, "successfully score updated");
        service.answer(kCoin, 200, "70");
        service.answer(kSave, 200, "saved");
        Settings::setInt("emtz", 500);
        Settings::setInt("cnAmnt", 60);
        Settings::setInt("savegsingle", 4);
    }
    void build(Scene&) override {
        make<game::AddCoin>("AddCoin");
        make<game::ScoreManager>("ScoreManager");
        if (withProgressSaver) make<game::SaveLoadgame>("SaveLoadgame");
        make<game::shouldSendServerInfo>("shouldSendServerInfo");
    }
    // Writes all three markers on each call, so a marker left by an earlier case or an earlier
    // open() cannot carry over. "error" means pending and the empty string means nothing to send.
    static void mark(bool score, bool coin, bool progress) {
        Settings::setString("emtiazInfo", score ? "error" : "");
        Settings::setString("freecoinInfo", coin ? "error" : "");
        Settings::setString("lastAllsave", progress ? "error" : "");
    }

    // build() reads this when open() loads the scene, so a test has to clear it before that call.
    bool withProgressSaver = true;
};

TEST_F(PendingUploadsTest, WhatIsMarkedGoesOutAgainTheFreeCoinsEvenSignedOut) {
    struct Case {
        const char* name;
        const char* email;
        bool score, coin, progress;  // marked
        std::vector<std::string> sent;
    } cases[] = {
        {"all marked, signed in", "player@example.com", true, true, true, {kScore, kCoin, kSave}},
        {"all marked, signed out", "", true, true, true, {kCoin}},
        {"nothing marked", "player@example.com", false, false, false, {}},
        {"the progress alone", "player@example.com", false, false, true, {kSave}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one engine and one service, so the trace is emptied here; otherwise the
        // posts of earlier cases would count in `sent`.
        Trace::clearCollected();
        Settings::setString("email", c.email);
        mark(c.score, c.coin, c.progress);
        open();
        ASSERT_TRUE(settled());
        std::vector<std::string> sent;
        for (auto& post : support::tracedEvents("http")) sent.push_back(post.value("path", ""));
        // Comparing whole vectors checks the order and the number of posts as well as their paths:
        // score, then coin, then progress, with no repeats.
        EXPECT_EQ(sent, c.sent);
        for (const char* marker : {"emtiazInfo", "freecoinInfo", "lastAllsave"}) {
            // `!*c.email` is true for an empty address. For "all marked, signed out", the score
            // and progress markers must stay "error", while the coin marker is cleared because its
            // upload needs no player.
            bool stillPending = (std::string(marker) == "emtiazInfo" && c.score && !*c.email) ||
                                (std::string(marker) == "lastAllsave" && c.progress && !*c.email);
            // The fallback "x" matches neither expected value, so a marker that is absent from the
            // store fails instead of passing as cleared.
            EXPECT_EQ(Settings::getString(marker, "x"), stillPending ? "error" : "") << marker;
        }
    }
}

TEST_F(PendingUploadsTest, TheScoreGoesOutAsStoredWhateverLevelIsChosenNow) {
    Settings::setString("email", "player@example.com");
    Settings::setString("SelectedLevel", "GraveOnefloorFiveWavesSingle");
    // Differs from the stored 500 on purpose: a retry that picked up the chosen level's points
    // would send 40 and fail the check on the form field.
    Settings::setInt("emtzlevelTwosingle", 40);
    mark(true, false, false);
    open();
    ASSERT_TRUE(settled());
    ASSERT_EQ(requestsTo(kScore).size(), 1u);
    EXPECT_EQ(requestsTo(kScore)[0].field("emtz"), "500");
    EXPECT_EQ(Settings::getInt("emtz", 0), 500);

    Settings::setString("SelectedLevel", "GraveTwofloorsTenWavesSingle");  // a level that keeps no points
    mark(true, false, false);
    open();
    ASSERT_TRUE(settled());
    // The service keeps its record across both openings, so the second retry brings the count from
    // 1 to 2.
    EXPECT_EQ(requestsTo(kScore).size(), 2u);
    EXPECT_EQ(Settings::getString("emtiazInfo", "x"), "");
}

TEST_F(PendingUploadsTest, AMissingComponentLeavesItsMarkerForTheNextStart) {
    withProgressSaver = false;
    Settings::setString("email", "player@example.com");
    // The coin marker is set as well to prove that the retry did run: it is cleared, while the
    // progress marker stays because its component was not built.
    mark(false, true, true);
    open();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(requestsTo(kSave).empty());
    EXPECT_EQ(Settings::getString("lastAllsave", ""), "error");
    EXPECT_EQ(Settings::getString("freecoinInfo", "x"), "");
}

TEST_F(PendingUploadsTest, ARetryThatFailsAgainStaysPending) {
    // A later answer for a path replaces the one scripted in SetUp, so both retries now meet a
    // server error.
    service.answer(kScore, 500, "Internal Server Error");
    service.answer(kSave, 503, "busy");
    Settings::setString("email", "player@example.com");
    mark(true, false, true);
    open();
    ASSERT_TRUE(settled());
    EXPECT_EQ(Settings::getString("emtiazInfo", ""), "error");
    EXPECT_EQ(Settings::getString("lastAllsave", ""), "error");
}

}  // namespace
