// Notices and the progress download: the notices answer shows the notice panels and the update
// offer by its numbers; a progress answer is stored whole or not at all, even after the menu
// has been reloaded; a blocked account covers the menu; links open only when they are http(s).
#include "engine/platform/app_info.h"
#include "frontend/get_data.h"
#include "frontend/menu_links.h"
#include "tests/support/online_scene.h"

using namespace engine;
using testsupport::ScriptedAnswer;

namespace {

const std::string kNotices = "/zup/zupfiles/allup.php";
const std::string kProgress = "/zup/zupfiles/getgdata.php";
// Newest version 5, notice number 3, the message, a 0, an empty link and a last number that has to
// read but is not used.
const char* const kNoticesAnswer = "5#3#A new world is out#0##0";

class GetDataTest : public onlinetest::OnlineSceneTest {
protected:
    void SetUp() override {
        OnlineSceneTest::SetUp();
        // Version 4 against the answer's 5 and stored notice 2 against its 3 make the update offer
        // and both notices due by default.
        AppInfo::set("org.wavegame.game", "4");
        Settings::setString("email", "player@example.com");
        Settings::setInt("instaNumber", 2);
        service.answer(kNotices, 200, kNoticesAnswer);
        service.answer(kProgress, 200, "Sara#1200#65#7#104#203#0");
    }
    void TearDown() override {
        // The application's id and version are static state that outlives the test, so they are
        // put back for the tests that follow.
        AppInfo::configureFromEnvironment();
        OnlineSceneTest::TearDown();
    }

    void build(Scene&) override {
        auto& data = make<game::GetData>("GetData");
        data.CoinTxt = &make<Text>("CoinTxt");
        // The panels below start hidden, so a panel that is shown later was opened by the code
        // under test.
        data.updateTxt = &make<Text>("updateTxt");
        data.InstaNotif = &panel("InstaNotif", false);
        data.telegramNotif = &panel("telegramNotif", false);
        data.updatepanel = &panel("updatepanel", false);
        data.pleaseWaitPanel = &panel("pleaseWaitPanel", false);
        // Made a child of pleaseWaitPanel, which therefore has to be created and assigned first.
        data.blockedTxt = &make<Text>("blockedTxt", data.pleaseWaitPanel.get());
    }

    static game::GetData& data() { return *scene().findFirst<game::GetData>(); }
    static std::vector<std::string> linksOpened() {
        std::vector<std::string> urls;
        for (auto& e : support::tracedEvents("link")) urls.push_back(e.value("url", ""));
        return urls;
    }
    // The notices as the player sees them: both notices, the update offer.
    static std::vector<bool> panels() { return {shown("InstaNotif"), shown("telegramNotif"), shown("updatepanel")}; }
};

TEST_F(GetDataTest, NewerNoticesAndVersionShowTheirPanels) {
    open();
    ASSERT_TRUE(settled());
    // Opening the menu sends this request unasked, and it carries the package name but nothing
    // about the account.
    EXPECT_EQ(requestsTo(kNotices)[0].fields, (onlinetest::Fields{{"pknkey", "org.wavegame.game"}}));
    EXPECT_EQ(panels(), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(text("updateTxt"), "A new world is out");

    data().OpenInsta();  // no link in the answer: the game's own page
    EXPECT_FALSE(shown("InstaNotif"));
    // Opening the notice counts as having seen it: the answer's number 3 replaces the stored 2.
    EXPECT_EQ(Settings::getInt("instaNumber", 0), 3);
    data().OpenTelegram();
    data().UpdateItBtn();
    // The trace keeps the order of the calls. With the link field empty, the first one falls back
    // to the built-in page.
    EXPECT_EQ(linksOpened(), (std::vector<std::string>{std::string(game::links::kInstagramPage),
                                                      std::string(game::links::kTelegramChannel),
                                                      std::string(game::links::kGamePage)}));
    EXPECT_FALSE(shown("telegramNotif"));
    data().CloseUpdatePanel();
    EXPECT_FALSE(shown("updatepanel"));
}

TEST_F(GetDataTest, NoticesShowByTheirNumbers) {
    struct Case {
        const char* name;
        int seen;             // stored "instaNumber"
        const char* version;  // the application's
        ScriptedAnswer answer;
        // In the order of panels(): Instagram notice, Telegram notice, update offer.
        std::vector<bool> panels;
    } cases[] = {
        {"notice already seen", 3, "4", {200, kNoticesAnswer}, {false, false, true}},
        {"up to date", 2, "5", {200, kNoticesAnswer}, {true, true, false}},
        {"no notice stored counts as 1", 0, "5", {200, "5#2#x#0##0"}, {true, true, false}},
        {"a version that is no number: everything shows", 9, "4.1", {200, "1#1#x#0##0"}, {true, true, true}},
        {"later fields ignored", 9, "4", {200, "5#10#x#0#https://a.example/#0#extra"}, {true, true, true}},
        {"five fields only", 2, "4", {200, "5#3#A new world is out#0#"}, {false, false, false}},
        {"version not a number", 2, "4", {200, "five#3#x#0##0"}, {false, false, false}},
        {"an unused number that does not read", 2, "4", {200, "5#3#x#0##zero"}, {false, false, false}},
        {"empty answer", 2, "4", {200, ""}, {false, false, false}},
        {"server error", 2, "4", {500, kNoticesAnswer}, {false, false, false}},
        {"no answer", 2, "4", ScriptedAnswer::dropped(), {false, false, false}},
    };
    // Only a greater number shows something: notice 3 against a stored 3 stays hidden, and so does
    // version 5 against 5. The numbers are compared as numbers, since 10 beats 9 although "10"
    // sorts before "9" as text. With version "4.1" even notice 1 shows against a stored 9. An
    // answer that is too short, does not read or comes with status 500 shows nothing, not even the
    // parts that did read.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Settings, version and answer are in place before open, because opening the menu already
        // sends the request.
        Settings::setInt("instaNumber", c.seen);
        AppInfo::set("org.wavegame.game", c.version);
        service.answer(kNotices, c.answer);
        open();
        ASSERT_TRUE(settled());
        EXPECT_EQ(panels(), c.panels);
    }
}

TEST_F(GetDataTest, DismissingANoticeStoresTheNoticeNumberWhateverCameLater) {
    open();
    ASSERT_TRUE(settled());
    // The progress answer is split at "#" like the notices, so this download would expose a notice
    // number taken from whichever answer came last: 1200 would be stored instead of 3.
    data().OkForGetUserData();  // its second field is the points, 1200
    ASSERT_TRUE(settled());
    data().closeTelegramNotifbtn();
    EXPECT_EQ(Settings::getInt("instaNumber", 0), 3);
    open();
    ASSERT_TRUE(settled());
    // One stored number covers both notices, so dismissing the Telegram one also hides the other.
    // The update offer depends on the version and stays.
    EXPECT_EQ(panels(), (std::vector<bool>{false, false, true}));
}

TEST_F(GetDataTest, OnlyAnHttpLinkFromTheAnswerIsOpened) {
    struct Case {
        const char* link;
        std::string opened;
    } cases[] = {
        {"https://www.instagram.com/wavegame.news/", "https://www.instagram.com/wavegame.news/"},
        {"http://insta.example/p", "http://insta.example/p"},
        {"javascript:alert(1)", std::string(game::links::kInstagramPage)},
        {"file:///etc/passwd", std::string(game::links::kInstagramPage)},
        {"www.instagram.com", std::string(game::links::kInstagramPage)},
    };
    // The link is the answer's fifth field. Only the http and https schemes pass; another scheme,
    // or an address with none, gives way to the built-in page.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // linksOpened reads the whole trace, so without this the links of earlier cases would pile
        // up in the list.
        Trace::clearCollected();
        service.answer(kNotices, 200, std::string("5#3#x#0#") + c.link + "#0");
        open();
        ASSERT_TRUE(settled());
        // Called directly, because from the second case on the notice stays hidden: the first call
        // stored its number 3.
        data().OpenInsta();
        EXPECT_EQ(linksOpened(), (std::vector<std::string>{c.opened}));
    }
}

TEST_F(GetDataTest, TheProgressIsStoredAndTheCoinsCountUp) {
    // An older amount, so that the 65 found later must come from the answer.
    Settings::setInt("cnAmnt", 3);
    open();
    ASSERT_TRUE(settled());
    data().OkForGetUserData();
    ASSERT_TRUE(settled());
    EXPECT_EQ(requestsTo(kProgress)[0].fields,
              (onlinetest::Fields{{"pknkey", "org.wavegame.game"}, {"uid", "device-7"}, {"email", "player@example.com"}}));
    EXPECT_EQ(Settings::getString("uname", ""), "Sara");
    EXPECT_EQ(Settings::getInt("emtz", 0), 1200);
    EXPECT_EQ(Settings::getInt("cnAmnt", 0), 65);
    EXPECT_EQ(Settings::getInt("savegsingle", 0), 7);
    EXPECT_EQ(Settings::getInt("savegmultioff", 0), 104);
    EXPECT_EQ(Settings::getInt("savegmultion", 0), 203);
    EXPECT_FALSE(support::tracedEvents("save").empty());
    // The count takes about a second, and this waits just past its end.
    seconds(1.05);
    std::vector<std::string> counted = textsShownOn("CoinTxt");
    ASSERT_GE(counted.size(), 4u);
    // The text first shows the stored 65, then starts again at 0 and climbs back to 65. The size
    // check above keeps these indexes valid.
    EXPECT_EQ(counted[0], "65");
    EXPECT_EQ(counted[1], "0");
    EXPECT_EQ(counted.back(), "65");
    EXPECT_FALSE(shown("pleaseWaitPanel"));
}

TEST_F(GetDataTest, AProgressAnswerThatDoesNotReadWholeStoresNothing) {
    // One field short, a word for the coins, an empty last field, an empty answer, a good body
    // with status 500, and no answer at all.
    for (ScriptedAnswer answer : {ScriptedAnswer{200, "Sara#1200#65#7#104#203"}, ScriptedAnswer{200, "Sara#1200#lots#7#104#203#0"},
                                  ScriptedAnswer{200, "Sara#1200#65#7#104#203#"}, ScriptedAnswer{200, ""},
                                  ScriptedAnswer{500, "Sara#1200#65#7#104#203#0"}, ScriptedAnswer::dropped()}) {
        SCOPED_TRACE(answer.body);
        service.answer(kProgress, answer);
        // Known values for each round, so that a partly stored answer shows. The fallback "x"
        // below differs from the stored empty name, so a missing entry would be noticed too.
        Settings::setInt("emtz", 5);
        Settings::setString("uname", "");
        open();
        data().OkForGetUserData();
        ASSERT_TRUE(settled());
        EXPECT_EQ(Settings::getInt("emtz", 0), 5);
        EXPECT_EQ(Settings::getString("uname", "x"), "");
        EXPECT_EQ(text("CoinTxt"), "");
    }
}

TEST_F(GetDataTest, ABlockedAccountCoversTheMenuInPersianWhateverTheLanguage) {
    service.answer(kProgress, 200, "Sara#1200#65#7#104#203#1");
    open();
    data().OkForGetUserData();
    ASSERT_TRUE(settled());
    EXPECT_TRUE(shown("pleaseWaitPanel"));
    EXPECT_EQ(text("blockedTxt"), game::GetData::kBlockedMessage);
    // Hiding the panel by hand stands for other code closing it; one frame later the block has to
    // be back.
    object("pleaseWaitPanel").setActive(false);
    frames(1);
    EXPECT_TRUE(shown("pleaseWaitPanel"));  // shown again every frame
    // The block is not remembered across menus: a new one starts uncovered.
    open();
    frames(1);
    EXPECT_FALSE(shown("pleaseWaitPanel"));  // until the next download
}

TEST_F(GetDataTest, ADownloadStillWaitingWhenTheMenuReloadsIsStoredAfterIt) {
    service.answer(kProgress, ScriptedAnswer::delayed(0.3, 200, "Sara#1200#65#7#104#203#1"));
    open();
    data().OkForGetUserData();
    // The answer is 0.3 seconds away, so it arrives when the component that asked for it is gone.
    SceneManager::reload();  // the result panel closed
    frames(1);
    ASSERT_TRUE(settled());
    // Storing the progress does not need the old menu. The answer's blocked flag is 1, yet the new
    // menu stays uncovered.
    EXPECT_EQ(Settings::getInt("emtz", 0), 1200);
    EXPECT_EQ(Settings::getInt("savegsingle", 0), 7);
    EXPECT_EQ(text("CoinTxt"), "");           // what it showed went with the old menu
    EXPECT_FALSE(shown("pleaseWaitPanel"));

    // Signed out meanwhile: the account's progress is not the signed-out player's.
    Settings::setInt("emtz", 0);
    data().OkForGetUserData();
    // The request went out for the player's address, and by the time its answer arrives nobody is
    // signed in, so the answer is dropped.
    Settings::setString("email", "");
    SceneManager::reload();
    ASSERT_TRUE(settled());
    // The fallback of -1 tells a stored 0 from a missing entry.
    EXPECT_EQ(Settings::getInt("emtz", -1), 0);
}

}  // namespace
