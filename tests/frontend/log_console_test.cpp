// The on-screen log console: what it records (types, the limit, lines from another thread),
// collapsed repeats, its geometry, the toggle key and buttons, and one console following the
// player from scene to scene.
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "frontend/log_console.h"
#include "tests/support/headless.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <thread>

using namespace engine;
using game::LogConsole;
using game::LogType;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Most tests put their own console into the empty "Blank" scene and either hand it messages
// directly or write through Log. The last one uses the "Logo" scene, whose console outlives its
// scene.
class LogConsoleTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        SceneManager::registerScene("Blank", [](Scene&) {});
        // Neither scene builds a console, so one found there must have been carried over from
        // "Logo".
        for (const char* name : {"Menu", "GamePlay"}) SceneManager::registerScene(name, [](Scene& s) { s.create("here"); });
        // Runs at each load of "Logo", so a second visit builds a second console beside the kept
        // one.
        SceneManager::registerScene("Logo", [](Scene& scene) {
            auto& console = scene.create("LogConsole").addComponent<LogConsole>();
            console.dontDestroy = true;
            console.logAll = true;
            console.showConsole = false;
            console.toggleKey = "F12";
        });
        SceneManager::load("Blank");
    }
    void TearDown() override { support::resetEngine(); }

    // Direct calls to onLogMessage work at once, but the tests run a frame before they look up its
    // widgets or write through Log. The reference is good only while the object lives.
    static LogConsole& console(bool logAll = false) {
        auto& c = SceneManager::active()->create("LogConsole").addComponent<LogConsole>();
        c.logAll = logAll;
        return c;
    }
    // Input is opened before each scene frame, the same order as in frameWithKey(), where the tap
    // has to fall between the two calls to be seen by that frame.
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            Input::beginFrame();
            SceneManager::runFrame(kFrame);
        }
    }
    // One frame in which the player taps `key`.
    static void frameWithKey(const std::string& key) {
        Input::beginFrame();
        Input::tapKey(key);
        SceneManager::runFrame(kFrame);
    }
    // Keeps the texts alone, in order, so a list of entries can be compared with plain strings.
    static std::vector<std::string> messages(const std::vector<game::LogEntry>& entries) {
        std::vector<std::string> out;
        for (auto& e : entries) out.push_back(e.message);
        return out;
    }
    // Finds hidden buttons too, which lets a test show that a click on one is refused.
    static Button& buttonNamed(const std::string& name) {
        return *SceneManager::active()->findIncludingInactive(name)->getComponent<Button>();
    }

    testsupport::LogCapture quiet;  // keeps the lines off standard error
};

TEST_F(LogConsoleTest, ByDefaultEveryTypeButErrorsIsRecordedAndLogAllTakesThemToo) {
    // dontLog names the one type that is refused, and logAll overrides it. The last two rows move
    // the refusal to warnings: a warning is then dropped and an error kept, so errors are left out
    // by the field's default and not by a rule of their own.
    const struct {
        bool logAll;
        LogType dontLog;
        LogType type;
        bool recorded;
    } cases[] = {
        {false, LogType::Error, LogType::Error, false},   {false, LogType::Error, LogType::Warning, true},
        {false, LogType::Error, LogType::Log, true},      {false, LogType::Error, LogType::Assert, true},
        {false, LogType::Error, LogType::Exception, true}, {true, LogType::Error, LogType::Error, true},
        {false, LogType::Warning, LogType::Warning, false}, {false, LogType::Warning, LogType::Error, true},
    };
    for (const auto& c : cases) {
        LogConsole& con = console(c.logAll);
        con.dontLog = c.dontLog;
        con.onLogMessage("m", "", c.type);
        EXPECT_EQ(con.entryCount(), c.recorded ? 1u : 0u) << static_cast<int>(c.type) << " logAll " << c.logAll;
        // The frame after destroy() lets the old console go before the next case adds its own.
        con.gameObject().destroy();
        frames(1);
    }
    // The engine's own levels arrive through the log.
    LogConsole& con = console();
    frames(1);
    Log::info("an info");
    Log::warning("a warning");
    Log::error("an error");
    auto entries = con.entries();
    // Three lines were written, but the error is refused because logAll is false and dontLog still
    // has its default.
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].type, LogType::Log);
    EXPECT_EQ(entries[1].type, LogType::Warning);
}

TEST_F(LogConsoleTest, PastTheLimitTheNextMessageEmptiesTheListAndIsStoredAlone) {
    LogConsole& con = console();
    // The limit is tested before a message is stored, and only more than 1000 entries count as
    // full. Message 1001 finds 1000 and is added; the next finds 1001, empties the list and is
    // left as the single entry.
    for (int i = 0; i < 1001; ++i) con.onLogMessage("line " + std::to_string(i), "", LogType::Log);
    EXPECT_EQ(con.entryCount(), 1001u);  // at the limit nothing is lost yet
    con.onLogMessage("the next", "", LogType::Log);
    EXPECT_EQ(messages(con.entries()), std::vector<std::string>{"the next"});
    // A dropped type still empties a full list.
    for (int i = 0; i < 1000; ++i) con.onLogMessage("again", "", LogType::Log);
    // "the next" plus 1000 repeats: each repeat is stored and counted, whatever the window would
    // collapse.
    ASSERT_EQ(con.entryCount(), 1001u);
    // Errors are refused by default, yet the count falls to 0 and not to 1001, because the list is
    // emptied before the type is looked at.
    con.onLogMessage("dropped", "", LogType::Error);
    EXPECT_EQ(con.entryCount(), 0u);
}

TEST_F(LogConsoleTest, CollapseHidesOnlyRepeatsThatFollowEachOtherInTheWindowToo) {
    LogConsole& con = console();
    // The runs are aa, b, aaa, c. Collapsing keeps one of each run, giving a, b, a, c; the second
    // "a" stays because an entry is compared with its neighbour, not with the whole list.
    for (const char* m : {"a", "a", "b", "a", "a", "a", "c"}) con.onLogMessage(m, "", LogType::Log);
    EXPECT_EQ(messages(con.shownEntries()).size(), 7u);
    frames(1);
    auto& list = *SceneManager::active()->findIncludingInactive("ConsoleList")->getComponent<ScrollList>();
    EXPECT_EQ(list.rowCount(), 7);

    buttonNamed("ConsoleCollapse").click();
    EXPECT_TRUE(con.collapse);
    EXPECT_EQ(messages(con.shownEntries()), (std::vector<std::string>{"a", "b", "a", "c"}));
    // The rows catch up with the setting in the next frame, while shownEntries() follows it at
    // once.
    frames(1);
    ASSERT_EQ(list.rowCount(), 4);
    EXPECT_EQ(list.row(2)->getComponent<Text>()->text(), "a");
    // Four rows are on show: this "c" adds none, as it follows another "c", and the "d" after it
    // becomes the fifth, at index 4.
    con.onLogMessage("c", "", LogType::Log);  // a repeat of the last one, arriving later
    con.onLogMessage("d", "", LogType::Warning);
    frames(1);
    ASSERT_EQ(list.rowCount(), 5);
    EXPECT_EQ(list.row(4)->getComponent<Text>()->color(), (Color{1, 1, 0, 1}));  // warnings in yellow

    buttonNamed("ConsoleClear").click();
    frames(1);
    EXPECT_EQ(con.entryCount(), 0u);
    EXPECT_EQ(list.rowCount(), 0);
}

TEST_F(LogConsoleTest, TheScreenButtonAndWindowTakeTheirSizeFromTheScreen) {
    LogConsole& con = console();
    Rect key = con.screenButtonRect({1920, 1080});
    EXPECT_NEAR(key.w, 157.68f, 1e-3f);
    EXPECT_NEAR(key.h, 145.92f, 1e-3f);
    // The position fields are fractions of the screen: 0.9 × 1920 = 1728 and 0.5 × 1080 = 540.
    // They place the button's corner, not its centre.
    con.consoleKeyposX = 0.9f;
    con.consoleKeyposY = 0.5f;
    key = con.screenButtonRect({1920, 1080});
    EXPECT_NEAR(key.x, 1728, 1e-3f);
    EXPECT_NEAR(key.y, 540, 1e-3f);
    EXPECT_EQ(con.windowRectOn({1280, 720}), (Rect{0, 0, 1280, 720}));

    // On the game's own view the widgets sit where the fields say.
    con.showConsole = false;
    // Widgets are placed during a frame, so a change to the fields needs one before the placed
    // rectangles are read.
    frames(1);
    for (const auto& p : SceneManager::active()->system<UiSystem>().placedElements())
        if (p.element->gameObject().name() == "ConsoleKey") {
            EXPECT_EQ(p.rect, con.screenButtonRect({1280, 720}));
        }
    con.showConsole = true;
    con.onLogMessage("first", "", LogType::Log);
    con.onLogMessage("second", "", LogType::Log);
    frames(1);
    EXPECT_EQ(con.windowRect, (Rect{0, 0, 1280, 720}));
    std::vector<Rect> rows;
    for (const auto& p : SceneManager::active()->system<UiSystem>().placedElements())
        if (p.element->gameObject().parent()->name() == "ConsoleList") rows.push_back(p.rect);
    ASSERT_EQ(rows.size(), 2u);
    // Allows a gap between rows but no overlap, and expects the older message on top, with y
    // growing downwards.
    EXPECT_GE(rows[1].y, rows[0].y + rows[0].h);  // one under the other
    for (const auto& p : SceneManager::active()->system<UiSystem>().placedElements()) {
        const std::string& name = p.element->gameObject().name();
        if (name == "ConsoleClose") {
            // 0.2 × 720 = 144, a share of the view's height; the clear button's width below is a
            // share of the view's width, 0.8 × 1280 = 1024.
            EXPECT_NEAR(p.rect.h, 0.2f * 720, 1e-3f);
        }
        if (name == "ConsoleClear") {
            EXPECT_NEAR(p.rect.w, 0.8f * 1280, 1e-3f);
        }
    }
}

TEST_F(LogConsoleTest, TheToggleKeyFlipsOnlyTheWindowAndTheButtonsFlipTheListToo) {
    LogConsole& con = console();
    con.toggleKey = "F12";
    GameObject& extra = SceneManager::active()->create("extra");
    // The list holds plain pointers to objects the scene owns, so a listed object has to stay
    // alive as long as the console uses it.
    con.activateList.push_back(&extra);
    frames(1);
    ASSERT_TRUE(con.showConsole);
    frameWithKey("A");  // the default key no longer toggles
    EXPECT_TRUE(con.showConsole);
    frameWithKey("F12");
    EXPECT_FALSE(con.showConsole);
    EXPECT_TRUE(extra.activeSelf());

    EXPECT_TRUE(buttonNamed("ConsoleKey").click());  // shown while the window is closed
    EXPECT_TRUE(con.showConsole);
    // The button gives listed objects the window's new state and does not invert them: "extra" was
    // still on after the key closed the window, and an inversion would have switched it off here.
    EXPECT_TRUE(extra.activeSelf());
    frames(1);
    EXPECT_TRUE(buttonNamed("ConsoleClose").click());
    EXPECT_FALSE(con.showConsole);
    EXPECT_FALSE(extra.activeSelf());
    // Without this frame the close button would not yet be hidden, since visibility follows
    // showConsole when a frame runs.
    frames(1);
    EXPECT_FALSE(buttonNamed("ConsoleClose").click());  // hidden with the window
}

TEST_F(LogConsoleTest, ErrorsShowOnTheScreenWhileTheWindowIsClosed) {
    // logAll is needed, or the error would be refused before it could reach the screen text.
    LogConsole& con = console(true);
    con.debugOnScreen = true;
    con.showConsole = false;
    frames(1);
    Log::info("fine");
    Log::error("broken");
    con.onLogMessage("thrown", "", LogType::Exception);
    frames(1);
    auto& onScreen = *SceneManager::active()->findIncludingInactive("ConsoleOnScreen")->getComponent<Text>();
    EXPECT_TRUE(onScreen.gameObject().activeInHierarchy());
    // The info line is left out; errors and exceptions are joined by line breaks, oldest first.
    EXPECT_EQ(onScreen.text(), "broken\nthrown");
    EXPECT_EQ(onScreen.style().size, LogConsole::kDefaultFontSize);
    con.showConsole = true;
    frames(1);
    EXPECT_FALSE(onScreen.gameObject().activeInHierarchy());
}

TEST_F(LogConsoleTest, LinesFromAnotherThreadAreRecorded) {
    LogConsole& con = console(true);
    frames(1);
    std::thread worker([] {
        // 300 lines stay well under the limit of 1000, so no emptying can disturb the count.
        for (int i = 0; i < 300; ++i) Log::warning("from the worker " + std::to_string(i));
    });
    for (int i = 0; i < 20; ++i) frames(1);  // the window lists while the worker writes
    // Joined before counting, so every line has been written; the frame after it lists those that
    // came after the last one in the loop.
    worker.join();
    frames(1);
    EXPECT_EQ(con.entryCount(), 300u);
    EXPECT_EQ(con.entries().back().message, "from the worker 299");
    EXPECT_EQ(SceneManager::active()->findIncludingInactive("ConsoleList")->getComponent<ScrollList>()->rowCount(), 300);
}

TEST_F(LogConsoleTest, OneConsoleFollowsThePlayerThroughTheScenesAndKeepsRecording) {
    SceneManager::load("Logo");
    frames(1);
    // The pointer is kept across the loads on purpose: comparing it later proves that the same
    // object moved on, not that an equal one was built.
    LogConsole* con = SceneManager::active()->findFirst<LogConsole>();
    ASSERT_NE(con, nullptr);
    EXPECT_FALSE(con->showConsole);
    Log::info("in the logo");
    for (const char* next : {"Menu", "GamePlay"}) {
        SceneManager::load(next);
        frames(1);
        ASSERT_EQ(SceneManager::activeName(), next);
        ASSERT_EQ(SceneManager::active()->findAll<LogConsole>().size(), 1u);
        EXPECT_EQ(SceneManager::active()->findFirst<LogConsole>(), con);
        // An error is recorded here because the "Logo" console sets logAll.
        Log::error(std::string("in ") + next);
    }
    EXPECT_EQ(messages(con->entries()).front(), "in the logo");
    EXPECT_EQ(messages(con->entries()).back(), "in GamePlay");
    frameWithKey("F12");
    // The key opens the window in one frame and this one fills it. At least three rows are due,
    // one line from each scene visited.
    frames(1);
    EXPECT_TRUE(con->showConsole);
    EXPECT_GT(SceneManager::active()->findIncludingInactive("ConsoleList")->getComponent<ScrollList>()->rowCount(), 2);

    // The logo again: its new console steps aside for the one already kept.
    SceneManager::load("Logo");
    frames(1);
    // A single frame must be enough for the newly built console to be gone.
    EXPECT_EQ(SceneManager::active()->findAll<LogConsole>().size(), 1u);
    EXPECT_EQ(SceneManager::active()->findFirst<LogConsole>(), con);
}

}  // namespace
