// The leaderboard: the board fetched once when the panel first opens, one row per record in
// rank order; the player's rank and score shown below 200; a failed request makes no rows and
// leaves the board to be fetched again.
#include "engine/ui/scroll_list.h"
#include "frontend/leaderboard.h"
#include "tests/support/online_scene.h"

using namespace engine;
using testsupport::ScriptedAnswer;

namespace {

const std::string kBoard = "/zup/zupfiles/leaderboard.php";
const std::string kRank = "/zup/zupfiles/rank.php";

class LeaderboardTest : public onlinetest::OnlineSceneTest {
protected:
    void SetUp() override {
        OnlineSceneTest::SetUp();
        // Each text starts as "-", so a row the board filled only in part can be recognised.
        Templates::define("ItemObj", "Untagged", [](GameObject& row) {
            for (const char* child : {"UserName", "Rank", "Score"})
                row.scene().create(child, &row).addComponent<Text>().setText("-");
        });
        // A stored address means signed in, which makes the board ask for the rank as well.
        Settings::setString("email", "player@example.com");
        Settings::setString("uname", "Sara");
        // Records are name#score and each ends with ";". They carry no rank; the rank answer below
        // is rank#score#name.
        service.answer(kBoard, 200, "Ali#900;Sara#850;Reza#700;");
        service.answer(kRank, 200, "2#850#Sara");
    }

    void build(Scene&) override {
        auto& board = make<game::Leaderboard>("Leaderboard");
        // Has to be the name defined in SetUp, or the rows would lack the children that rows()
        // looks for.
        board.ItemObj = Prefab{"ItemObj"};
        board.parent = &make<ScrollList>("parent");
        board.pleasewait = &panel("pleasewait", false);
        board.errorpanel = &panel("errorpanel", false);
        const std::pair<const char*, Handle<Text> game::Leaderboard::*> texts[] = {
            {"unametxt", &game::Leaderboard::unametxt},
            {"salamtxt", &game::Leaderboard::salamtxt},
            {"allemtiaztxt", &game::Leaderboard::allemtiaztxt},
            {"uranktxt", &game::Leaderboard::uranktxt},
            {"TopTenUsertxt", &game::Leaderboard::TopTenUsertxt},
            {"UnscpecifiedRankTxt", &game::Leaderboard::UnscpecifiedRankTxt},
            {"pleaswaittxt", &game::Leaderboard::pleaswaittxt},
        };
        for (auto [name, field] : texts) board.*field = &make<Text>(name);
    }

    static game::Leaderboard& board() { return *scene().findFirst<game::Leaderboard>(); }
    static ScrollList& list() { return *object("parent").getComponent<ScrollList>(); }
    // Each row as "rank name score".
    static std::vector<std::string> rows() {
        std::vector<std::string> out;
        for (int i = 0; i < list().rowCount(); ++i) {
            GameObject& row = *list().row(i);
            // findChild's result is used unchecked, so each row needs all three children of the
            // template.
            auto child = [&](const char* name) { return row.findChild(name)->getComponent<Text>()->text(); };
            out.push_back(child("Rank") + " " + child("UserName") + " " + child("Score"));
        }
        return out;
    }
};

TEST_F(LeaderboardTest, TheTextsFollowTheTextLanguageAndTheAccount) {
    open();
    EXPECT_EQ(text("unametxt"), "welcome Sara");
    EXPECT_EQ(object("unametxt").getComponent<Text>()->color(), game::Leaderboard::kGreetingColor);
    EXPECT_EQ(text("TopTenUsertxt"), "Top Ten");
    EXPECT_EQ(text("UnscpecifiedRankTxt"), "unspecified");
    EXPECT_EQ(text("salamtxt"), "");

    // An empty address means signed out and "ir" selects the Persian texts. The texts are chosen
    // when the scene opens, hence the second open.
    Settings::setString("email", "");
    Settings::setString("ip", "ir");
    open();
    EXPECT_EQ(text("unametxt"), "بازیکن عزیز شما ثبت نام یا ورود به حساب انجام ندادید ");
    EXPECT_EQ(object("unametxt").getComponent<Text>()->color(), game::Leaderboard::kSignedOutColor);
    EXPECT_EQ(text("TopTenUsertxt"), "ده خوبای اول");
    // This greeting has a text in Persian only; in English it stayed empty above.
    EXPECT_EQ(text("salamtxt"), "سلام ");
    EXPECT_EQ(text("pleaswaittxt"), "در حال بررسی");
}

TEST_F(LeaderboardTest, TheBoardIsFetchedOnceAndEachRecordBecomesARowInRankOrder) {
    open();
    board().OpenLboardPanel();
    // Checked before anything has been answered: the notice goes up with the request.
    EXPECT_TRUE(shown("pleasewait"));
    ASSERT_TRUE(settled());
    // The rank is the record's place in the answer, counted from 1.
    EXPECT_EQ(rows(), (std::vector<std::string>{"1 Ali 900", "2 Sara 850", "3 Reza 700"}));
    EXPECT_FALSE(shown("pleasewait"));
    EXPECT_TRUE(board().boardLoaded);
    EXPECT_EQ(text("uranktxt"), "2");
    EXPECT_EQ(text("allemtiaztxt"), "850");
    // The rank answer's bare name replaces the "welcome Sara" shown at opening.
    EXPECT_EQ(text("unametxt"), "Sara");
    EXPECT_EQ(requestsTo(kRank)[0].fields, (onlinetest::Fields{{"pknkey", "org.wavegame.game"}, {"email", "player@example.com"}}));

    board().OpenLboardPanel();  // loaded: nothing more is sent
    ASSERT_TRUE(settled());
    // Counted after settling, so a second request would have been recorded by now.
    EXPECT_EQ(requestsTo(kBoard).size(), 1u);
    EXPECT_EQ(requestsTo(kRank).size(), 1u);
}

TEST_F(LeaderboardTest, BoardAnswersMakeTheirRows) {
    struct Case {
        const char* body;
        std::vector<std::string> rows;
    } cases[] = {
        {"", {}},
        {"Ali#900;Sara#850", {"1 Ali 900"}},           // no final ";": the last record is dropped
        {"Ali#900;Sara;Reza#700;", {"1 Ali 900", "2 Sara -"}},  // a record without "#" ends the board
        {"#0;", {"1  0"}},
    };
    // A record counts only once its ";" is reached, so "Sara#850" at the end makes no row. "Sara;"
    // gets a row with her name but keeps the template's "-" as score, and Reza after her is not
    // read. "#0;" is an empty name with score 0, hence the two spaces in "1  0".
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        service.answer(kBoard, 200, c.body);
        // Each case needs a new scene, because a board that has loaded sends no further request.
        open();
        board().OpenLboardPanel();
        ASSERT_TRUE(settled());
        EXPECT_EQ(rows(), c.rows);
    }
    // An answer far longer than any board is cut to what the board can show.
    std::string many;
    // Records run from p0 with 1000 down to p149 with 851, more than the board takes.
    for (int i = 0; i < 150; ++i) many += "p" + std::to_string(i) + "#" + std::to_string(1000 - i) + ";";
    service.answer(kBoard, 200, many);
    open();
    board().OpenLboardPanel();
    ASSERT_TRUE(settled());
    EXPECT_EQ(list().rowCount(), game::Leaderboard::kMaxRows);
    // Row 100 is the record with index 99, and 1000 - 99 = 901.
    EXPECT_EQ(rows().back(), "100 p99 901");
}

TEST_F(LeaderboardTest, AFailedBoardMakesNoRowsAndIsFetchedAgainAtTheNextOpening) {
    // The first failure has a body that would read well, so it is the status 500 alone that rules
    // it out.
    for (ScriptedAnswer failure : {ScriptedAnswer{500, "Ali#900;Sara#850;"}, ScriptedAnswer::dropped()}) {
        service.answer(kBoard, failure);
        Settings::setString("email", "");  // no rank request: only the board's failure counts
        open();
        board().OpenLboardPanel();
        ASSERT_TRUE(settled());
        EXPECT_EQ(list().rowCount(), 0);
        // After a failure the wait notice stays up together with the error panel until
        // closeserverAlert takes both down.
        EXPECT_TRUE(shown("pleasewait"));
        EXPECT_TRUE(shown("errorpanel"));
        EXPECT_FALSE(board().boardLoaded);
        board().closeserverAlert();
        EXPECT_FALSE(shown("pleasewait"));
        EXPECT_FALSE(shown("errorpanel"));

        service.answer(kBoard, 200, "Ali#900;");
        // The same scene is used on purpose: boardLoaded is still false, so opening the panel
        // sends the request again, and the single row shows that nothing was left from the failed
        // try.
        board().OpenLboardPanel();
        ASSERT_TRUE(settled());
        EXPECT_EQ(rows(), (std::vector<std::string>{"1 Ali 900"}));
    }
}

TEST_F(LeaderboardTest, ARankIsShownBelow200AndAFailedOneChangesNothing) {
    struct Case {
        const char* name;
        ScriptedAnswer answer;
        bool read;         // boardLoaded afterwards
        const char* rank;  // shown afterwards; "?" as before
    } cases[] = {
        {"rank 199", {200, "199#40#Sara R"}, true, "199"},
        {"rank 200", {200, "200#40#Sara R"}, true, "?"},
        {"a space before the rank", {200, " 7#40#Sara R"}, true, "7"},
        {"server error", {500, "1#40#Sara R"}, false, "?"},
        {"dropped", ScriptedAnswer::dropped(), false, "?"},
        {"empty", {200, ""}, false, "?"},
        {"rank not a number", {200, "first#40#Sara R"}, false, "?"},
        {"score not a number", {200, "1#many#Sara R"}, false, "?"},
        {"no name field", {200, "1#40"}, false, "?"},
    };
    // 199 is the last rank shown; 200 is read successfully but changes neither the rank nor the
    // name. A leading space is accepted, while a rank or score that is no number, or a missing
    // name, makes the whole answer fail.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        service.answer(kRank, c.answer);
        open();
        // A marker no answer contains, so an untouched text can be told from one written again.
        object("uranktxt").getComponent<Text>()->setText("?");
        board().ReqLBAndRank();
        EXPECT_TRUE(shown("pleasewait"));
        ASSERT_TRUE(settled());
        EXPECT_FALSE(shown("pleasewait"));
        // Here boardLoaded follows the rank answer: when that fails it stays false.
        EXPECT_EQ(board().boardLoaded, c.read);
        EXPECT_EQ(text("uranktxt"), c.rank);
        // The answer's "Sara R" differs from the stored "Sara", which shows where the name came
        // from.
        EXPECT_EQ(text("unametxt"), std::string(c.rank) == "?" ? "welcome Sara" : "Sara R");
    }
}

TEST_F(LeaderboardTest, AfterASignInTheTotalCountsUpToTheStoredPoints) {
    Settings::setInt("emtz", 800);
    // The answer is held back for 2 seconds while the test looks at the first 0.9, so the count
    // can only come from the stored points.
    service.answer(kRank, ScriptedAnswer::delayed(2.0, 200, "5#800#Sara"));
    open();
    board().ReqLBAndRank();
    EXPECT_EQ(text("unametxt"), "welcome Sara");
    seconds(0.9);
    std::vector<std::string> counted = textsShownOn("allemtiaztxt");
    ASSERT_GE(counted.size(), 4u);
    EXPECT_EQ(counted.front(), "0");
    // Compared as numbers, since as text "90" would sort after "800". Each text shown has to be
    // greater than the one before.
    for (size_t i = 1; i < counted.size(); ++i) EXPECT_LT(std::stoi(counted[i - 1]), std::stoi(counted[i]));
    EXPECT_EQ(counted.back(), "800");
}

TEST_F(LeaderboardTest, SignedOutOpeningFetchesTheBoardOnly) {
    Settings::setString("email", "");
    Settings::setString("uname", "");
    open();
    board().OpenLboardPanel();
    ASSERT_TRUE(settled());
    // With no address there is no rank to ask for, and the list of paths would show any other
    // request too.
    EXPECT_EQ(pathsRequested(), (std::vector<std::string>{kBoard}));
    EXPECT_EQ(requestsTo(kBoard)[0].fields, (onlinetest::Fields{{"pknkey", "org.wavegame.game"}}));
    EXPECT_EQ(text("unametxt"), "Dear User you haven't sign up yet");
}

}  // namespace
