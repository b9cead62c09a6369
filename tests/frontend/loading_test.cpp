// The loading scene: it brings up "GamePlay", shows the three tips in turn to Persian players
// and "Please wait" to everybody else, reading the choice afresh every cycle; and the sliding
// texts take turns every 1.5 s.
#include "engine/animation/animator.h"
#include "engine/platform/settings.h"
#include "engine/ui/text.h"
#include "frontend/loading_scene.h"
#include "frontend/sequence_text_anim.h"
#include "scenes/loading/loading_builder.h"
#include "tests/support/headless.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

using namespace engine;

namespace {

// The step passed to every frame, so a wait is a count of frames and not real time: 1.5 s is 90 of
// them.
constexpr float kFrame = 1.0f / 60.0f;
// Tips are compared byte for byte, so the leading space and the doubled space inside this one
// belong to the expected value.
const char* const kThinTip =
    " همانطور که در داستان بازي ديدين دشمن لاغر بخاطر مشت جانانه پسردايي به شدت کينه نابودي صندوقچه را به  خود گرفته است";
const char* const kMuzziHellTip = " تیرهای موذی جهنمی , سبز لجنی رو با دکمه حمله دفع کن";
const char* const kSelfBoxTip = " صندوق اجدادی برومکل با قابلیت جادوییش خودشو میتونه ترمیم بکنه";

// Reads the trace and not the scene, in the order traced, so it still finds a text whose object
// went away with its scene.
std::vector<std::string> textsSetOn(const std::string& object) {
    std::vector<std::string> texts;
    for (const auto& e : support::tracedEvents("text"))
        if (e.value("object", "") == object) texts.push_back(e.value("text", ""));
    return texts;
}

TEST(LoadingSceneRun, LoadsTheLevelAndAQuickLoadShowsOnlyTheFirstTip) {
    support::resetEngine();
    RunConfig config;
    config.settingStrings = {{"ip", "ir"}};
    auto run = support::startHeadless("Loading", {}, config);
    // The cap of 30 steps turns a load that never completes into a failed check below instead of a
    // hang.
    for (int i = 0; i < 30 && SceneManager::activeName() != "GamePlay"; ++i) run->step(1);
    EXPECT_EQ(SceneManager::activeName(), "GamePlay");
    auto has = [](const std::vector<std::string>& texts, const char* text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(has(textsSetOn("txtthin"), kThinTip));
    EXPECT_FALSE(has(textsSetOn("txtmuzzihell"), kMuzziHellTip));
    EXPECT_FALSE(has(textsSetOn("txtselfbox"), kSelfBoxTip));
    run->finish();
    support::resetEngine();
}

// The scene's own builder with no level to load, so the wait lasts as long as the test needs.
class LoadingTipsTest : public ::testing::Test {
protected:
    // Collecting is switched on after the reset, which turns it off. The scene is registered but
    // not loaded, so each test can choose "ip" first through open().
    void SetUp() override {
        support::resetEngine();
        Settings::reset();
        Trace::collect(true);
        SceneManager::registerScene("Loading", scenes::loading::build);
    }
    void TearDown() override {
        support::resetEngine();
        Settings::reset();
    }
    // "ip" has to be stored before the load, because a cycle reads it at its beginning and a later
    // change waits for the next cycle.
    void open(const std::string& ip) {
        Settings::setString("ip", ip);
        SceneManager::load("Loading");
        frames(1);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) SceneManager::runFrame(kFrame);
    }
    // Takes a moment on the engine clock, not a duration: calls must go forward in time, and a
    // moment already passed returns at once. The 1e-6 absorbs rounding; without it a clock a hair
    // under the target would cost one frame more.
    static void until(double t) {
        while (Time::time() < t - 1e-6) frames(1);
    }
    // The lookup includes inactive objects because a tip that is not on show is switched off. A
    // wrong name is not handled, as both results are dereferenced directly.
    static Text& text(const char* name) {
        return *SceneManager::active()->findIncludingInactive(name)->getComponent<Text>();
    }
    // Joins the names of the switched-on tips with "+", so two at once read "txtthin+txtmuzzihell"
    // and fail a comparison with one name; none gives an empty string.
    static std::string shownTip() {
        std::string shown;
        for (const char* name : {"txtthin", "txtmuzzihell", "txtselfbox"})
            if (text(name).gameObject().activeSelf()) shown += (shown.empty() ? "" : "+") + std::string(name);
        return shown;
    }

    testsupport::LogCapture log;  // "GamePlay" is missing here on purpose
};

TEST_F(LoadingTipsTest, PersianPlayersSeeEachTipForItsTimeRoundAndRound) {
    open("ir");
    // Samples sit 0.1 s either side of the switches at 4, 7 and 10 s, so the tips last 4, 3 and 3
    // s. At 14.1 s the second cycle is 4.1 s old and shows its second tip. Keep the times rising,
    // since until() cannot go back.
    struct Sample {
        double at;
        const char* shown;
        const char* text;
    } samples[] = {
        {0.5, "txtthin", kThinTip},   {3.9, "txtthin", kThinTip},        {4.1, "txtmuzzihell", kMuzziHellTip},
        {6.9, "txtmuzzihell", kMuzziHellTip}, {7.1, "txtselfbox", kSelfBoxTip}, {9.9, "txtselfbox", kSelfBoxTip},
        {10.1, "txtthin", kThinTip},  {14.1, "txtmuzzihell", kMuzziHellTip},
    };
    for (const Sample& s : samples) {
        until(s.at);
        SCOPED_TRACE(s.at);
        EXPECT_EQ(shownTip(), s.shown);
        EXPECT_EQ(text(s.shown).text(), s.text);
    }
    EXPECT_EQ(SceneManager::activeName(), "Loading");
}

TEST_F(LoadingTipsTest, OthersSeePleaseWaitAndNoTipUntilTheChoiceChanges) {
    open("");
    EXPECT_EQ(text("pleasewaittxt").text(), "Please wait");
    // One moment inside each tip's turn, plus one just before the cycle ends.
    for (double at : {0.5, 4.5, 7.5, 9.9}) {
        until(at);
        EXPECT_EQ(shownTip(), "") << at;
    }
    EXPECT_EQ(text("txtthin").text(), "");
    EXPECT_EQ(text("txtmuzzihell").text(), "");
    // The blanks differ: this text holds a single space, the other two nothing.
    EXPECT_EQ(text("txtselfbox").text(), " ");

    // Two seconds into the second cycle, which runs from 10 to 20 s; hence no tip at 19.9 and the
    // first one at 20.1.
    until(12);
    Settings::setString("ip", "ir");  // mid-cycle: the next cycle shows tips
    until(19.9);
    EXPECT_EQ(shownTip(), "");
    until(20.1);
    EXPECT_EQ(shownTip(), "txtthin");
    EXPECT_EQ(text("txtthin").text(), kThinTip);
}

class SlidingTextsTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        Trace::collect(true);
    }
    void TearDown() override { support::resetEngine(); }

    // A group with one animated text per name; names starting with "-" are switched off.
    GameObject& group(std::vector<std::string> names) {
        // The "-" is a mark for this helper and is cut from the name, so "-off" makes an inactive
        // child called "off".
        scene.beginBuild();
        GameObject& root = scene.create("group");
        for (const std::string& name : names) {
            GameObject& child = scene.create(name[0] == '-' ? name.substr(1) : name, &root);
            child.addComponent<Animator>();
            if (name[0] == '-') child.setActive(false);
        }
        root.addComponent<game::sequencetxtanim>();
        scene.endBuild();
        return root;
    }
    // "name@time" for every "slideUptxt" fired within `seconds`.
    std::vector<std::string> slides(double seconds) {
        while (Time::time() < seconds - 1e-6) scene.runFrame(kFrame);
        // Goes through the whole trace, so a second call in one test would return the earlier
        // slides again.
        std::vector<std::string> fired;
        for (const auto& e : support::tracedEvents("trigger")) {
            if (e.value("trigger", "") != "slideUptxt") continue;
            char at[16];
            // One decimal hides a frame of delay: a slide at 1.517 s still reads "1.5".
            std::snprintf(at, sizeof at, "%.1f", e.value("t", 0.0));
            fired.push_back(e.value("object", "") + "@" + at);
        }
        return fired;
    }

    Scene scene{"Loading"};
};

TEST_F(SlidingTextsTest, ActiveTextsSlideInTurnEveryOneAndAHalfSeconds) {
    // The inactive child takes no turn and costs no time: "b" follows "a" after 1.5 s, and the
    // round starts again at 3 × 1.5 = 4.5 s.
    group({"a", "-off", "b", "c"});
    EXPECT_EQ(slides(6.1), (std::vector<std::string>{"a@0.0", "b@1.5", "c@3.0", "a@4.5", "b@6.0"}));
}

TEST_F(SlidingTextsTest, ASingleTextSlidesEveryOneAndAHalfSeconds) {
    group({"only"});
    EXPECT_EQ(slides(4.6), (std::vector<std::string>{"only@0.0", "only@1.5", "only@3.0", "only@4.5"}));
}

TEST_F(SlidingTextsTest, NothingToSlideEndsTheRoutineAtOnce) {
    group({"-off"});
    scene.runFrame(kFrame);
    // Checked after a single frame: with no active text the routine must end, not keep looping.
    EXPECT_EQ(scene.routineCount(), 0u);
    EXPECT_TRUE(slides(3).empty());
}

}  // namespace
