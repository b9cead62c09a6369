// A headless "Menu" run against a local stand-in of the game's web service: the player signs in
// (the progress is stored, the rank shown), opens the board and signs out, all by script, with
// wait-web holding the run for each answer; the trace shows the requests in order and the
// password only as "***". And a menu start sends the failed uploads again.
#include "engine/core/engine.h"
#include "engine/platform/settings.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "tests/support/headless.h"
#include "tests/support/web_double.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using json = nlohmann::json;

namespace {

const char* const kSignInAndOut = R"(# sign in, look at the board, sign out
1 wait-web
3 press OpenSignup
20 press Openchooseform
40 press OpenLoginForm
41 type LoginNameIF sara@example.com
41 type LoginPassIF a&b=c+d%
42 press OkForLoginReq
# the log-in's answer, then the progress and the rank it asks for
43 wait-web
44 wait-web
50 probe MyRegister
60 press CloseSuccessPanel
61 wait-web
62 press OpenLb
63 wait-web
70 probe uranktxt
70 probe allemtiaztxt
80 press OpenSignup
100 press Openchooseform
120 press OpenLoginForm
121 press Okforsignout
123 wait-web
130 quit
)";

class MenuOnlineRun : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        service.answer("/zup/zupfiles/allup.php", 200, "1#1#none#0##0");
        service.answer("/zup/zupfiles/vorod.php", 200, "user can login");
        service.answer("/zup/zupfiles/getgdata.php", 200, "Sara#1200#65#7#104#203#0");
        service.answer("/zup/zupfiles/rank.php", 200, "4#1200#Sara");
        service.answer("/zup/zupfiles/leaderboard.php", 200, "Ali#1900;Reza#1500;Sara#1200;");
        service.answer("/zup/zupfiles/upscre.php", 200, "successfully score updated");
        service.answer("/zup/zupfiles/saveg.php", 200, "ok");
        service.answer("/zup/zupfiles/addfreecoin.php", 200, "70");
        service.answer("/", 200, "home");
        config.webService = service.baseUrl();
        config.probeUrl = service.url("/");
        config.frames = 200;
        config.settingStrings = {{"watchtrailer", "No"}, {"pkname", "org.wavegame.game"}};
    }
    void TearDown() override {
        if (run) run->finish();
        Settings::reset();
        support::resetEngine();
    }
    // The requests to the game's service in the order they went out (the probe's left out).
    static std::vector<std::string> servicePaths() {
        std::vector<std::string> paths;
        for (auto& e : support::tracedEvents("http"))
            if (e.value("path", "") != "/") paths.push_back(e.value("path", ""));
        return paths;
    }
    static json probeOf(const std::string& name) {
        for (auto& e : support::tracedEvents("probe"))
            if (e.value("name", "") == name) return e;
        return {};
    }

    testsupport::WebDouble service;
    RunConfig config;
    std::unique_ptr<HeadlessRun> run;
};

TEST_F(MenuOnlineRun, SignInRankBoardAndSignOut) {
    run = support::startHeadless("Menu", kSignInAndOut, config);
    ASSERT_TRUE(run->started());
    run->step(130);
    ASSERT_EQ(run->error(), "");

    EXPECT_EQ(servicePaths(), (std::vector<std::string>{
                                  "/zup/zupfiles/allup.php",        // the menu opens
                                  "/zup/zupfiles/vorod.php",        // sign in
                                  "/zup/zupfiles/getgdata.php",     // its progress
                                  "/zup/zupfiles/rank.php",         // and rank
                                  "/zup/zupfiles/allup.php",        // the menu again, signed in
                                  "/zup/zupfiles/leaderboard.php",  // the board
                                  "/zup/zupfiles/rank.php",
                                  "/zup/zupfiles/allup.php",        // the menu again, signed out
                              }));
    auto posts = support::tracedEvents("http");
    for (auto& post : posts)
        if (post["path"] == "/zup/zupfiles/vorod.php") {
            EXPECT_EQ(post["fields"]["passom"], "***");
            EXPECT_EQ(post["fields"]["emailom"], "sara@example.com");
        }
    EXPECT_EQ(service.requestsTo("/zup/zupfiles/vorod.php")[0].field("passom"), "a&b=c+d%");
    EXPECT_FALSE(service.requestsTo("/").empty());  // the connectivity probe ran

    // Signed in: the progress came with it, then the rank and the board.
    EXPECT_EQ(support::settingWrites("emtz"), (std::vector<json>{1200, 0}));
    EXPECT_EQ(support::settingWrites("uname").front(), "Sara");
    EXPECT_EQ(probeOf("MyRegister")["passwordPending"], false);
    EXPECT_EQ(probeOf("uranktxt")["text"], "4");
    EXPECT_EQ(probeOf("allemtiaztxt")["text"], "1200");

    // Signed out: the account is gone and the menu says so.
    EXPECT_EQ(Settings::getString("email", "x"), "");
    EXPECT_EQ(Settings::getInt("savegsingle", 0), 1);
    EXPECT_EQ(SceneManager::activeName(), "Menu");
    EXPECT_EQ(SceneManager::active()->findIncludingInactive("signInOutbtntxt")->getComponent<Text>()->text(), "Sign In");
    std::string trace;
    for (auto& e : Trace::collected()) trace += e.dump();
    EXPECT_EQ(trace.find("a&b=c+d%"), std::string::npos);
}

TEST_F(MenuOnlineRun, TheBoardsRowsAreTheAnswersRecords) {
    config.settingStrings.push_back({"email", "sara@example.com"});
    run = support::startHeadless("Menu", "1 wait-web\n2 press OpenLb\n3 wait-web\n", config);
    ASSERT_TRUE(run->started());
    run->step(5);
    auto* list = SceneManager::active()->findIncludingInactive("parent")->getComponent<ScrollList>();
    ASSERT_EQ(list->rowCount(), 3);
    auto cell = [&](int row, const char* name) { return list->row(row)->findChild(name)->getComponent<Text>()->text(); };
    EXPECT_EQ(cell(0, "UserName"), "Ali");
    EXPECT_EQ(cell(2, "Rank"), "3");
    EXPECT_EQ(cell(2, "Score"), "1200");
}

TEST_F(MenuOnlineRun, AMenuStartSendsTheFailedUploadsAgain) {
    config.settingStrings.push_back({"email", "sara@example.com"});
    config.settingStrings.push_back({"emtiazInfo", "error"});
    config.settingStrings.push_back({"freecoinInfo", "error"});
    config.settingStrings.push_back({"lastAllsave", "error"});
    config.settingStrings.push_back({"SelectedLevel", "GraveOnefloorFiveWavesSingle"});
    config.settings = {{"emtz", "900"}, {"emtzlevelTwosingle", "40"}, {"savegsingle", "5"}};
    run = support::startHeadless("Menu", "2 wait-web\n", config);
    ASSERT_TRUE(run->started());
    run->step(3);
    EXPECT_EQ(service.requestsTo("/zup/zupfiles/upscre.php").at(0).field("emtz"), "900");
    EXPECT_EQ(service.requestsTo("/zup/zupfiles/saveg.php").at(0).field("savegsinglemode"), "5");
    EXPECT_EQ(service.requestsTo("/zup/zupfiles/addfreecoin.php").size(), 1u);
    for (const char* marker : {"emtiazInfo", "freecoinInfo", "lastAllsave"})
        EXPECT_EQ(Settings::getString(marker, "x"), "") << marker;
    EXPECT_EQ(Settings::getInt("cnAmnt", 0), 70);
}

}  // namespace
