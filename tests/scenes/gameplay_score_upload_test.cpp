// A headless run of the level: points scored, the level end's total written and uploaded once to
// the web-service double, all visible in the trace.
#include "actors/level/object_pooler.h"
#include "actors/level/score_manager.h"
#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "tests/support/headless.h"
#include "tests/support/web_double.h"

#include <gtest/gtest.h>


using json = nlohmann::json;

namespace {

// Each test starts from a reset engine and gets its own web double, which the level run talks to
// through the base URL put in its config.
class GamePlayScoreUploadTest : public ::testing::Test {
protected:
    void SetUp() override { support::resetEngine(); }
    void TearDown() override {
        // A test can stop before a run exists, hence the null check. The run is finished first,
        // while the service address and settings it works with are still in place.
        if (run) run->finish();
        engine::WebServices::set("", "", "");
        engine::Settings::reset();
        support::resetEngine();
    }


    // Declared before the run so that it is destroyed after it, since members go in reverse order.
    testsupport::WebDouble service;
    std::unique_ptr<engine::HeadlessRun> run;
};

TEST_F(GamePlayScoreUploadTest, PointsScoredAndTheLevelEndUploadTheTotalOnce) {
    // The delay gives the repeated calls below time to arrive while the first upload is still
    // unanswered.
    service.answer("/zup/zupfiles/upscre.php", testsupport::ScriptedAnswer::delayed(1.0, 200, "successfully score updated"));
    engine::RunConfig config;
    config.webService = service.baseUrl();
    config.settings = {{"emtz", "40"}};
    config.settingStrings = {{"email", "player@example.com"},
                             {"pkname", "org.wavegame.game"},
                             {"SelectedLevel", "GraveOnefloorFiveWavesSingle"}};
    run = support::startHeadless("GamePlay", "", config);
    ASSERT_TRUE(run->started());
    run->step(2);

    EXPECT_NE(game::ObjectPooler::SharedInstance(), nullptr);
    game::ScoreManager* keeper = game::ScoreManager::Instance();
    ASSERT_NE(keeper, nullptr);
    // Starting from the stored 40, the three calls add 1, 2 and 3 points, giving 41, 43 and 46.
    keeper->emtiazplayerhits();
    keeper->emtiazPalakhmoon();
    keeper->emtiazplayerhitsPro();
    run->step(1);

    // The director's level end: the level's points under its key, then the total, in every
    // frame of its last countdown.
    engine::Settings::setInt("emtzlevelTwosingle", keeper->emtiaz);
    // The total is asked for 120 times, yet exactly one post may result.
    for (int frame = 0; frame < 120; ++frame) {
        keeper->UpdateTotalScore();
        run->step(1);
    }
    support::stepUntilAnswered(*run);

    std::vector<std::string> shown;
    for (auto& event : support::tracedEvents("text"))
        if (event.value("object", "") == "Scoretxt") shown.push_back(event.value("text", ""));
    // No frame runs between the three scoring calls, so the label has to be written by each call
    // to show 41 and 43.
    EXPECT_EQ(shown, (std::vector<std::string>{"40", "41", "43", "46"}));

    EXPECT_EQ(support::settingWrites("emtzlevelTwosingle"), (std::vector<json>{46}));
    // Only the last write counts here; earlier ones may hold intermediate totals.
    EXPECT_EQ(support::settingWrites("emtz").back(), 46);
    // The marker is set to "error" first and emptied on success, so an upload that never completes
    // stays marked as failed.
    EXPECT_EQ(support::settingWrites("emtiazInfo"), (std::vector<json>{"error", ""}));

    auto posts = support::tracedEvents("http");
    ASSERT_EQ(posts.size(), 1u);
    EXPECT_EQ(posts[0]["path"], "/zup/zupfiles/upscre.php");
    // The total is stored as a number but travels as form text.
    EXPECT_EQ(posts[0]["fields"],
              (json{{"pknkey", "org.wavegame.game"}, {"email", "player@example.com"}, {"emtz", "46"}}));
    auto answers = support::tracedEvents("http-answer");
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0]["body"], "successfully score updated");

    // The double's own record confirms that the traced request really arrived, and only once.
    auto received = service.requestsTo("/zup/zupfiles/upscre.php");
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].fields, (engine::FormFields{{"pknkey", "org.wavegame.game"},
                                                      {"email", "player@example.com"},
                                                      {"emtz", "46"}}));
    EXPECT_FALSE(keeper->isendingscore);
}

}  // namespace
