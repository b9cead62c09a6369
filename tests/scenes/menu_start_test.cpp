// The menu scene's start-up and its buttons: the keys an empty store gets, the story offered
// once, the panels each button opens and closes, sound, sharing and links, and the language
// choice, which lasts from one start of the game to the next.
#include "menu_fixture.h"

#include "engine/audio/music.h"
#include "engine/platform/ads.h"
#include "engine/platform/analytics.h"
#include "engine/platform/app_info.h"
#include "engine/ui/text.h"
#include "frontend/menu_links.h"
#include "tests/support/temp_dir.h"

using namespace engine;
using menutest::MenuScene;

namespace {

// Whether the store was saved right after a write of `value` under `key`.
bool savedRightAfter(const std::string& key, const std::string& value) {
    // Scans the trace for a matching "setting" event whose very next event is a "save". Anything
    // else traced between the two breaks the pair, so a save that comes later does not count.
    const auto& events = Trace::collected();
    // Each candidate needs a successor, so the last event is never one itself. Writing the bound
    // as `i + 1 < size()` also copes with an empty trace, where `size() - 1` would wrap round to a
    // huge unsigned value.
    for (size_t i = 0; i + 1 < events.size(); ++i)
        if (events[i].value("ev", "") == "setting" && events[i].value("key", "") == key && events[i]["value"] == value &&
            events[i + 1].value("ev", "") == "save")
            return true;
    return false;
}

// Finds hidden objects too, so a label inside a closed panel can be read. Neither lookup is
// checked: the name must exist in the active scene and carry a Text component.
std::string textOf(const std::string& name) {
    return SceneManager::active()->findIncludingInactive(name)->getComponent<Text>()->text();
}

TEST_F(MenuScene, AFirstStartWithAnEmptyStore) {
    open();
    // The fallback differs from the expected value, so a key that was never written fails the
    // check instead of passing by default.
    EXPECT_EQ(Settings::getString("lang", ""), "eng");
    EXPECT_TRUE(savedRightAfter("lang", "eng"));  // the language is kept at once
    EXPECT_EQ(Settings::getString("pkname", ""), AppInfo::packageId());
    EXPECT_EQ(textOf("Totalcoin"), "0");
    EXPECT_EQ(textOf("TotalScore"), "0");
    EXPECT_TRUE(shown("trailerstoryPanel"));
    // No button has been pressed yet, so the start itself writes this. The next test relies on it:
    // a second start on the same store no longer opens the story panel.
    EXPECT_EQ(Settings::getString("watchtrailer", ""), "No");
    EXPECT_TRUE(shown("signuptxt"));  // no account yet; in English the reminder says nothing
    EXPECT_EQ(textOf("signuptxt"), "");
    EXPECT_FALSE(shown("telegramicon"));
    EXPECT_TRUE(shown("instabtn"));
    EXPECT_EQ(textOf("gmailusTxt"), "");
    EXPECT_TRUE(shown("soundOnIcon"));
    EXPECT_FALSE(shown("soundOffIcon"));
    EXPECT_TRUE(object("menuStrack").getComponent<Music>()->playing());
    EXPECT_EQ(Time::timeScale(), 1.0f);
    EXPECT_FALSE(menu().singleModeChosen || menu().multiOffModeChosen || menu().multiOnlineModeChosen);
    EXPECT_EQ(textOf("letsRocktxt"), "Let's Rock");
    frames(1);  // the analytics check answers at the next frame
    EXPECT_TRUE(Analytics::collectionEnabled());
}

TEST_F(MenuScene, AReturningPlayersBalanceSoundAndAccountAndTheStoryOfferedOnce) {
    // The store is filled before open(), because the balance, icons and account reminder are
    // checked straight after the start, with no further frames.
    Settings::setInt("cnAmnt", 340);
    Settings::setInt("emtz", 1275);
    Settings::setString("sound", "off");
    Settings::setString("email", "player@example.org");
    Settings::setString("ip", "ir");
    open();
    EXPECT_TRUE(shown("trailerstoryPanel"));
    EXPECT_EQ(textOf("Totalcoin"), "340");
    EXPECT_EQ(textOf("TotalScore"), "1275");
    EXPECT_FALSE(shown("signuptxt"));
    EXPECT_TRUE(shown("telegramicon"));
    EXPECT_FALSE(shown("soundOnIcon"));
    EXPECT_TRUE(shown("soundOffIcon"));
    EXPECT_FALSE(shown("menuStrack"));
    // A second start on the same store. The first one noted that the story was offered, so this
    // time the panel must stay closed.
    open();
    EXPECT_FALSE(shown("trailerstoryPanel"));
}

TEST_F(MenuScene, EachButtonOpensOrClosesItsPanel) {
    open();
    // The first start opens the story panel, so it is closed before the other buttons are tried.
    press("closeStoryPanel");
    struct Case {
        const char* handler;
        const char* panel;
        bool shownAfter;
    };
    // The rows share one menu and run in order, each starting from the panels the row before left.
    // ChoosingFloorPanel, for instance, is opened, closed and opened again, so that
    // OpenOneFloorAllLevelsPanel has an open panel to close. Moving or dropping a row can leave a
    // later "closed" check with nothing to prove.
    const Case cases[] = {
        {"OpenLangPanel", "LangPanel", true},
        {"OpencontactUsPanel", "contactUspanel", true},
        {"ClosecontactUsPanel", "contactUspanel", false},
        {"OpenCoindialog", "coindialog", true},
        {"Closecoindialog", "coindialog", false},
        {"OpenMultioffDialoge", "multioffPanel", true},
        {"CloseMultioffdialoge", "multioffPanel", false},
        {"OpenChoosingFloorPanelWithMultiOnlineModeButton", "ChoosingFloorPanel", true},
        {"CloseChoosingFloorPanel", "ChoosingFloorPanel", false},
        {"OpenChoosingFloorPanelWithMultiOnlineModeButton", "ChoosingFloorPanel", true},
        {"OpenOneFloorAllLevelsPanel", "ChoosingFloorPanel", false},
        {"CloseOneFloorAllLevelsPanel", "AllOneFloorLevelPanel", false},
        {"OpenChoosingFloorPanelWithSingleModeButton", "AllOneFloorLevelPanel", true},
        {"CloseOneFloorAllLevelsPanel", "AllOneFloorLevelPanel", false},
    };
    for (const Case& c : cases) {
        press(c.handler);
        EXPECT_EQ(shown(c.panel), c.shownAfter) << c.handler;
        // Runs after the check, so the panel has to change by the time press() returns; the frame
        // only separates this row from the next.
        frames(1);
    }
    // Panels without a button of their own in this menu: their close handlers.
    for (auto [open, close, panel] : {std::tuple{"OpenweareworkingPanel", "closeweareworkingPanel", "weareworkingPanel"}}) {
        menu().invokeHandler(open);
        EXPECT_TRUE(shown(panel));
        press(close);
        EXPECT_FALSE(shown(panel));
    }
    for (auto [close, panel] : {std::pair{"closeInternetPanel", "internetcheck"}, std::pair{"closedontemailPanel", "donthaveemail"},
                                std::pair{"CloseMultiOffLevel", "MultiOffAlert"}, std::pair{"CloseTwoFloorAlert", "TwofloorAlert"}}) {
        // Opened by hand first, so that finding the panel hidden afterwards shows that the close
        // handler did it.
        object(panel).setActive(true);
        press(close);
        EXPECT_FALSE(shown(panel)) << close;
    }
}

TEST_F(MenuScene, SoundButtonsSwapTheirIconsAndTheMusic) {
    open();
    press("closeStoryPanel");
    // The buttons are named after the state they show, not the one they lead to: "soundOnbtn"
    // switches the sound off and "SoundOffbtn" switches it on again.
    press("soundOnbtn");
    EXPECT_EQ(Settings::getString("sound", "?"), "off");
    EXPECT_FALSE(shown("soundOnIcon"));
    EXPECT_TRUE(shown("soundOffIcon"));
    EXPECT_FALSE(object("menuStrack").getComponent<Music>()->playing());
    press("SoundOffbtn");
    // Sound on is stored as an empty string, not as "on". The "?" fallback tells that stored empty
    // value from a missing key.
    EXPECT_EQ(Settings::getString("sound", "?"), "");
    EXPECT_TRUE(shown("soundOnIcon"));
    EXPECT_FALSE(shown("soundOffIcon"));
    EXPECT_TRUE(object("menuStrack").getComponent<Music>()->playing());
}

TEST_F(MenuScene, SharingLinksTheStoryAndQuitting) {
    open();
    const std::string store = std::string(game::links::kStorePagePrefix) + AppInfo::packageId();
    for (auto [ip, text] : {std::pair{"", " This game is awesome! "}, std::pair{"ir", " بازی برومکل رو بازی کن عالیه "}}) {
        // Written after the menu has opened, so the share handler must read "ip" when it is
        // pressed and not keep a value from the start.
        Settings::setString("ip", ip);
        press("sharebtn");
        auto shares = support::tracedEvents("share");
        // Stops the test here on an empty list, since back() on an empty vector is undefined.
        ASSERT_FALSE(shares.empty());
        // The trace still holds the share from the first pass, so the newest one is compared.
        EXPECT_EQ(shares.back()["text"], text + store);
        EXPECT_EQ(shares.back()["title"], "Share");
    }

    press("PreviewMovementBtn");
    press("openStoryurl");
    auto links = support::tracedEvents("link");
    // Exactly two links in the order pressed: the shares before them must not have traced a "link"
    // event. The assertion also guards the two index accesses below.
    ASSERT_EQ(links.size(), 2u);
    EXPECT_EQ(links[0]["url"], game::links::kMovementPreview);
    EXPECT_EQ(links[1]["url"], game::links::kStoryVideo);
    for (auto& link : links) EXPECT_FALSE(link.contains("refused"));
    EXPECT_TRUE(savedRightAfter("watchtrailer", "No"));

    press("closeStoryPanel");
    // These two handlers must leave the player in the menu, which the scene check after them
    // confirms.
    for (const char* quiet : {"supportUsUrl", "OpenSignup"}) press(quiet);
    EXPECT_EQ(SceneManager::activeName(), "Menu");
    // Quitting is only recorded as a request, so the test goes on running and can read the flag.
    press("QuitGame");
    EXPECT_TRUE(SceneManager::quitRequested());
}

TEST_F(MenuScene, TheCoinDialogSlidesInAndItsVideoButtonAsksForARewardedVideo) {
    // The ads are configured before open(), because the manager starts loading its video as the
    // scene starts.
    AdsConfig ads;
    ads.rewardedUnit = "reward-unit";
    Ads::configure(ads);
    open();
    press("closeStoryPanel");
    press("OpenCoindialog");
    // Gives the slide time to finish. The position below is compared exactly, so a dialog still
    // moving would fail.
    frames(30);
    auto* dialog = object("coindialog").getComponent<UiElement>();
    EXPECT_EQ(dialog->anchoredPosition(), (Vec2{55, 0}));
    // The manager loaded a video when it started; once it is there the button shows it.
    for (int i = 0; i < 120 && !RewardedVideo::instance().isLoaded(); ++i) frames(1);
    // The loop above ends either with a loaded video or after 120 frames; this tells the two apart
    // before the button is pressed.
    ASSERT_TRUE(RewardedVideo::instance().isLoaded());
    press("testModePlay");
    EXPECT_TRUE(RewardedVideo::instance().showing());
}

TEST_F(MenuScene, TheLanguageButtonsStoreTheChoiceAndSetEveryTextAnew) {
    open();
    struct Case {
        const char* handler;
        const char* ip;
        const char* lang;
        const char* playLabel;
    };
    // The order matters for "ip": Persian stores "ir", so the Turkish row that follows also proves
    // that the old value is cleared.
    const Case cases[] = {
        {"Falang", "ir", "fa", "بریم برای جنگ"},
        {"TurkishLang", "", "turkish", "Haydi Başlayalım"},
        {"EnLang", "", "eng", "Let's Rock"},
    };
    for (const Case& c : cases) {
        press("OpenLangPanel");
        // Counted after the panel has opened, so only saves made from the language button onwards
        // can satisfy the comparison below.
        size_t saves = support::tracedEvents("save").size();
        press(c.handler);  // the menu is built again at once
        frames(1);
        EXPECT_EQ(Settings::getString("ip", "?"), c.ip) << c.handler;
        EXPECT_EQ(Settings::getString("lang", "?"), c.lang) << c.handler;
        EXPECT_GT(support::tracedEvents("save").size(), saves) << c.handler;
        // LangPanel was open when the button was pressed; the menu built anew must come up with it
        // closed.
        EXPECT_FALSE(shown("LangPanel"));
        EXPECT_EQ(textOf("letsRocktxt"), c.playLabel) << c.handler;
    }
}

TEST_F(MenuScene, APersianOrTurkishChoiceOutlastsTheNextStartButNotAStrayValue) {
    // The logo clears "ip" at every start, so the menu must not take that for "not Persian".
    testsupport::TempDir folder;
    // Keeps the settings in a folder, so that the same store can be opened again after the
    // shutdown below.
    Settings::open(folder.path());
    struct Case {
        const char* handler;
        const char* lang;
        const char* playLabel;
    };
    const Case cases[] = {
        {"Falang", "fa", "بریم برای جنگ"},
        {"TurkishLang", "turkish", "Haydi Başlayalım"},
        {"EnLang", "eng", "Let's Rock"},
    };
    for (const Case& c : cases) {
        open();
        press("OpenLangPanel");
        press(c.handler);
        // The game starts again on the same store: logo, then the menu.
        SceneManager::shutdown();
        Settings::open(folder.path());
        // Goes through the logo instead of calling open(), because the logo's clearing of "ip" is
        // the very step that the language choice has to survive.
        SceneManager::load("Logo");
        while (SceneManager::activeName() != "Menu" && Time::time() < 1000) frames(1);
        // The loop above stops at the menu or once the game clock reaches 1000, so a start that
        // hangs fails the checks below instead of running for ever.
        frames(1);
        // Empty even in the Persian row, where the button had stored "ir". The Persian play label
        // two lines down can therefore only come from "lang".
        EXPECT_EQ(Settings::getString("ip", "?"), "") << c.handler;
        EXPECT_EQ(Settings::getString("lang", ""), c.lang) << c.handler;
        EXPECT_EQ(textOf("letsRocktxt"), c.playLabel) << c.handler;
    }
    // A value that none of the language buttons stores. The first start must replace it with
    // "eng", and the second then starts from the corrected store and shows the English label.
    Settings::setString("lang", "deutsch");
    open();
    EXPECT_EQ(Settings::getString("lang", ""), "eng");
    open();
    EXPECT_EQ(textOf("letsRocktxt"), "Let's Rock");
}

}  // namespace
