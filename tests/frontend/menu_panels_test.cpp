// The menu's sliding panels: every handler's panel, target and time; the places panels go to
// when the menu opens; the log-in form held while the sign-out question shows; and the shine
// sweeping across the play button with its random pause.
#include "engine/ui/panel.h"
#include "engine/ui/tween.h"
#include "frontend/animate_menu_ui.h"
#include "frontend/my_register.h"
#include "frontend/shine_button.h"
#include "tests/support/frame_runner.h"
#include "tests/support/trace_capture.h"

#include <gtest/gtest.h>

#include <map>

using namespace engine;
using game::AnimateMenuUi;

namespace {

// None of the targets in these tests, so a panel still here has not been moved.
constexpr Vec2 kStart{7, 7};  // where every panel is before anything moves it

// Builds the component under test with a real panel behind each of its seven fields. Positions are
// read from the panels themselves, while the number, order and duration of the moves come from the
// trace.
class MenuPanelsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A static flag that outlives the scene. While it is set the log-in form does not move, so
        // a leftover true would break the tests that follow.
        game::MyRegister::signoutbool = false;
        Scene& scene = *SceneManager::active();
        ui = &scene.create("AnimateMenuUi").addComponent<AnimateMenuUi>();
        // The name becomes the object's name, which the trace reports as "object", and also the
        // key in panels. The tests use it for both, so the two must stay the same.
        for (auto [name, field] : std::initializer_list<std::pair<const char*, Handle<UiElement> AnimateMenuUi::*>>{
                 {"leaderboard", &AnimateMenuUi::leaderboard},
                 {"coindialog", &AnimateMenuUi::coindialog},
                 {"Signup", &AnimateMenuUi::Signup},
                 {"chooseform", &AnimateMenuUi::chooseform},
                 {"signupform", &AnimateMenuUi::signupform},
                 {"loginform", &AnimateMenuUi::loginform},
                 {"forgetPassform", &AnimateMenuUi::forgetPassform}}) {
            auto& panel = scene.create(name).addComponent<Panel>();
            panel.setAnchoredPosition(kStart);
            panels[name] = &panel;
            ui->*field = &panel;
        }
    }
    void TearDown() override { game::MyRegister::signoutbool = false; }

    // map::at throws on a misspelt name, where operator[] would insert a null pointer and then
    // dereference it.
    Vec2 at(const char* panel) { return panels.at(panel)->anchoredPosition(); }
    // The tweens started since the last call: object name to {target, seconds}.
    std::vector<nlohmann::json> newTweens() {
        // The trace hands back its whole history, so seen remembers how much of it was already
        // returned. A call whose result is ignored is thus a way to skip everything up to now.
        auto all = trace.events("tween");
        std::vector<nlohmann::json> fresh(all.begin() + static_cast<long>(seen), all.end());
        seen = all.size();
        return fresh;
    }

    testsupport::FrameRunner runner{"Menu"};
    testsupport::TraceCapture trace;
    AnimateMenuUi* ui = nullptr;
    std::map<std::string, Panel*> panels;
    size_t seen = 0;
};

TEST_F(MenuPanelsTest, EachHandlerSlidesItsPanelToItsPlaceInItsTime) {
    runner.frames(1);  // the start-up moves
    // Longer than the start-up moves take, so they cannot still be pulling at a panel when the
    // first case begins.
    runner.forSeconds(1);
    struct Case {
        const char* handler;
        const char* panel;
        Vec2 target;
        float seconds;
    };
    // The order matters: each open comes right before its close, so every panel starts its move
    // away from its target. Without that the "arrived early" check would fail; CloseLb, for
    // instance, needs the leaderboard at 0, not already at -1000.
    const Case cases[] = {
        {"OpenLb", "leaderboard", {0, 0}, 0.25f},
        {"CloseLb", "leaderboard", {-1000, 0}, 0.25f},
        {"OpenCoindialog", "coindialog", {55, 0}, 0.25f},
        {"CloseCoindialog", "coindialog", {55, 500}, 0.25f},
        {"OpenSignup", "Signup", {0, 40}, 0.25f},
        {"CloseSignup", "Signup", {0, 750}, 0.25f},
        {"OpenSignupform", "signupform", {-140, 0}, 0.25f},
        {"CloseSignupform", "signupform", {-800, 0}, 0.2f},
        {"Openchooseform", "chooseform", {-212, -84}, 0.25f},
        {"Closechooseform", "chooseform", {-212, 319}, 0.2f},
        {"OpenLoginform", "loginform", {-3, -70}, 0.25f},
        {"CloseLoginform", "loginform", {-800, -70}, 0.2f},
        {"OpenForgetPassform", "forgetPassform", {-190, -47}, 0.25f},
        {"CloseForgetPassform", "forgetPassform", {-800, -47}, 0.2f},
    };
    // Makes a movement added to the component without a case here fail.
    EXPECT_EQ(AnimateMenuUi::movements().size(), std::size(cases));
    // Drops the start-up tweens, which would otherwise be counted for the first handler.
    newTweens();
    for (const Case& c : cases) {
        ASSERT_TRUE(ui->invokeHandler(c.handler)) << c.handler;
        auto tweens = newTweens();
        // OpenSignup starts a second tween for the sign-up form. The handler's own panel comes
        // first, which is why the checks below read index 0.
        ASSERT_EQ(tweens.size(), std::string(c.handler) == "OpenSignup" ? 2u : 1u) << c.handler;
        EXPECT_EQ(tweens[0]["object"], c.panel) << c.handler;
        EXPECT_FLOAT_EQ(tweens[0]["seconds"].get<float>(), c.seconds) << c.handler;
        // Brackets the arrival: with 0.25 s the panel must still be under way at 0.23 s and stand
        // exactly on its target at 0.25 s.
        runner.forSeconds(c.seconds - 0.02);
        EXPECT_NE(at(c.panel), c.target) << c.handler << " arrived early";
        runner.forSeconds(0.02);
        EXPECT_EQ(at(c.panel), c.target) << c.handler;
    }

    // OpenSignup also sends the sign-up form back to its place.
    ui->invokeHandler("OpenSignupform");
    // Lets the 0.25 s opening finish, so that the form is really out and has a way to go back.
    runner.forSeconds(0.3);
    ui->invokeHandler("OpenSignup");
    auto tweens = newTweens();
    // Nothing has emptied the list since the last case, so index 0 is the tween of OpenSignupform,
    // and the two of OpenSignup follow at 1 and 2.
    ASSERT_EQ(tweens.size(), 3u);
    EXPECT_EQ(tweens[1]["object"], "Signup");
    EXPECT_FLOAT_EQ(tweens[1]["seconds"].get<float>(), 0.25f);
    EXPECT_EQ(tweens[2]["object"], "signupform");
    EXPECT_FLOAT_EQ(tweens[2]["seconds"].get<float>(), 0.2f);
    runner.forSeconds(0.25);
    EXPECT_EQ(at("Signup"), (Vec2{0, 40}));
    EXPECT_EQ(at("signupform"), (Vec2{-800, 0}));
}

TEST_F(MenuPanelsTest, TheMenuOpensWithTheLeaderboardAndTheAccountPanelAndFormOutOfSight) {
    runner.frames(1);
    // The start-up moves must be complete within this quarter of a second.
    runner.forSeconds(0.25);
    EXPECT_EQ(at("leaderboard"), (Vec2{-1000, 0}));
    EXPECT_EQ(at("Signup"), (Vec2{0, 750}));
    EXPECT_EQ(at("signupform"), (Vec2{-800, 0}));
    for (const char* untouched : {"coindialog", "chooseform", "loginform", "forgetPassform"})
        EXPECT_EQ(at(untouched), kStart) << untouched;
}

TEST_F(MenuPanelsTest, TheLogInFormStaysPutWhileTheSignOutQuestionShows) {
    runner.frames(1);
    newTweens();
    game::MyRegister::signoutbool = true;
    // The handler is still found and reports true; it just starts no tween while the flag is set.
    EXPECT_TRUE(ui->invokeHandler("OpenLoginform"));
    EXPECT_TRUE(ui->invokeHandler("CloseLoginform"));
    runner.forSeconds(0.5);
    EXPECT_TRUE(newTweens().empty());
    EXPECT_EQ(at("loginform"), kStart);
    ui->invokeHandler("OpenForgetPassform");  // the other forms still move
    EXPECT_EQ(newTweens().size(), 1u);

    // With the flag cleared the same handler works again, and the earlier held calls have left
    // nothing behind that would change where the form goes.
    game::MyRegister::signoutbool = false;
    ui->invokeHandler("OpenLoginform");
    runner.forSeconds(0.25);
    EXPECT_EQ(at("loginform"), (Vec2{-3, -70}));
}

class ShineTest : public ::testing::Test {
protected:
    // Sets all fields before the first frame, so the button starts with them. The shine begins at
    // -Offset, the left end of a sweep that runs from -120 to 120.
    game::Shinebutton& shineButton(float minDelay, float maxDelay) {
        Scene& scene = *SceneManager::active();
        auto& shine = scene.create("shine").addComponent<Panel>();
        auto& button = scene.create("letsRock").addComponent<game::Shinebutton>();
        button.shine = &shine;
        button.Offset = 120;
        button.Speed = 0.5f;
        button.MinDelay = minDelay;
        button.MaxDelay = maxDelay;
        shine.setAnchoredPosition({-120, 0});
        return button;
    }
    // Game times at which the sweeps toward +Offset started, and their pauses.
    std::vector<std::pair<double, float>> sweeps() {
        // Sweeps and jumps back are both tweens of the shine; the sign of the target tells them
        // apart, since a sweep goes to 120 and a jump back to -120.
        std::vector<std::pair<double, float>> out;
        for (auto& e : trace.events("tween"))
            if (e["to"].get<float>() > 0) out.push_back({e["t"].get<double>(), e["delay"].get<float>()});
        return out;
    }
    testsupport::FrameRunner runner{"Menu"};
    testsupport::TraceCapture trace;
};

TEST_F(ShineTest, EqualDelaysGiveAFixedPauseAndTheShineJumpsBackAfterEachSweep) {
    game::Shinebutton& button = shineButton(0.3f, 0.3f);
    runner.frames(1);  // the button starts; its sweep counts from the next frame
    // The 0.3 s pause plus half of the 0.5 s sweep. At an even pace the shine has then covered 120
    // of its 240 units, from -120 to 0; an eased start and end could pass here too, but a late
    // start would not.
    runner.forSeconds(0.3 + 0.5 / 2);
    EXPECT_NEAR(button.shine->anchoredPosition().x, 0, 0.01f);  // half way, at an even pace
    runner.forSeconds(4);
    auto s = sweeps();
    // One round takes about 0.8 s, so more than 4.5 s in all leave room for four sweeps. The
    // spacing check below needs at least three to compare anything.
    ASSERT_GE(s.size(), 4u);
    for (auto& [t, pause] : s) EXPECT_FLOAT_EQ(pause, 0.3f);
    // Sweep, jump back, next sweep: the same spacing every time.
    for (size_t i = 2; i < s.size(); ++i) EXPECT_NEAR(s[i].first - s[i - 1].first, s[1].first - s[0].first, 1e-3);
    // The jump is a tween of zero seconds to -120, so it is looked for in the trace, not in the
    // positions.
    bool jumpedBack = false;
    for (auto& e : trace.events("tween"))
        jumpedBack |= e["to"].get<float>() == -120 && e["seconds"].get<float>() == 0;
    EXPECT_TRUE(jumpedBack);
}

TEST_F(ShineTest, PausesAreDrawnBetweenTheBoundsAndTheShineStopsWithTheButton) {
    game::Shinebutton& button = shineButton(0.2f, 0.8f);
    // The longest round is 0.8 + 0.5 = 1.3 s, so 12 s hold about nine even if every pause is the
    // longest. Asking for eight leaves slack for the frames between rounds.
    runner.forSeconds(12);
    auto s = sweeps();
    ASSERT_GE(s.size(), 8u);
    // Start outside the bounds of 0.2 and 0.8, so the first pause replaces both.
    float low = 1, high = 0;
    for (auto& [t, pause] : s) {
        EXPECT_GE(pause, 0.2f);
        EXPECT_LE(pause, 0.8f);
        low = std::min(low, pause), high = std::max(high, pause);
    }
    // Fails if all the pauses are the same, which the bounds alone would let through.
    EXPECT_LT(low, high);
    // The shine is an object of its own and stays in the scene; what has to end is the loop that
    // keeps moving it.
    button.gameObject().destroy();
    runner.frames(1);
    size_t before = trace.events("tween").size();
    // Longer than the longest round of 1.3 s, so a loop still running would have started another
    // tween by now.
    runner.forSeconds(3);
    EXPECT_EQ(trace.events("tween").size(), before);
}

}  // namespace
