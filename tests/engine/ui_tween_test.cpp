// Tweens of UI elements in game time: the default easing and the linear one, a delay, a
// completion that starts the next tween, zero-length moves, replacement, and the element or
// owner going away.
#include "ui_fixture.h"

#include "engine/ui/panel.h"
#include "engine/ui/tween.h"

#include <vector>

using namespace engine;

namespace {

constexpr float kFrame = 1.0f / 60.0f;

class TweenTest : public uitest::UiTest {
protected:
    Panel& panel(const std::string& name = "Panel") {
        auto& p = scene.create(name, canvas).addComponent<Panel>();
        p.setAnchoredPosition({100, 50});
        return p;
    }
    TweenSystem& tweens() { return scene.system<TweenSystem>(); }
    // Frames until `seconds` of game time have passed since the test began.
    void until(double seconds) {
        while (Time::time() < seconds - 1e-6) runFrames(1);
    }
};

TEST_F(TweenTest, TheDefaultEasingSettlesOnTheTargetAndLinearKeepsAnEvenPace) {
    EXPECT_FLOAT_EQ(eased(Ease::Linear, 0.25f), 0.25f);
    EXPECT_FLOAT_EQ(eased(kDefaultEase, 0.5f), 0.75f);  // ahead of linear half way
    EXPECT_FLOAT_EQ(eased(kDefaultEase, 1.0f), 1.0f);
    EXPECT_FLOAT_EQ(eased(kDefaultEase, 2.0f), 1.0f);  // clamped

    Panel& moved = panel();
    tweens().moveAnchored(moved, {-900, 0}, TweenOptions(0.5f));
    runFrames(15);  // 0.25 s: three quarters of the way
    EXPECT_NEAR(moved.anchoredPosition().x, 100 - 1000 * 0.75f, 0.5f);
    EXPECT_NEAR(moved.anchoredPosition().y, 50 - 50 * 0.75f, 0.5f);
    runFrames(15);
    EXPECT_EQ(moved.anchoredPosition(), (Vec2{-900, 0}));
    EXPECT_FALSE(tweens().isTweening(moved, TweenProperty::AnchoredPosition));

    auto events = Trace::collected();
    bool traced = false;
    for (auto& e : events)
        traced |= e.value("ev", "") == "tween" && e.value("object", "") == "Panel" && e["to"] == nlohmann::json{-900, 0};
    EXPECT_TRUE(traced);
}

TEST_F(TweenTest, AnXMoveWaitsForItsDelayKeepsItsYAndCompletesOnce) {
    Panel& shine = panel("shine");
    int completions = 0;
    tweens().moveAnchoredX(shine, 300, TweenOptions(1.0f).after(0.5f).withEase(Ease::Linear).then([&] { ++completions; }));
    until(0.5);
    EXPECT_NEAR(shine.anchoredPosition().x, 100, 0.01f);  // still waiting
    until(1.0);
    EXPECT_NEAR(shine.anchoredPosition().x, 200, 0.5f);  // half way, evenly
    EXPECT_EQ(shine.anchoredPosition().y, 50);
    until(1.5);
    EXPECT_EQ(shine.anchoredPosition().x, 300);
    EXPECT_EQ(completions, 1);
    runFrames(30);
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, ZeroSecondsSetsTheValueAtOnceAndCompletesAtTheNextStepWithoutLooping) {
    Panel& shine = panel("shine");
    int sweeps = 0;
    // A completion that starts another zero-length move: one per step, never a loop in one call.
    std::function<void()> again = [&] {
        ++sweeps;
        tweens().moveAnchoredX(shine, sweeps % 2 ? -40.0f : 40.0f, TweenOptions().then(again));
    };
    tweens().moveAnchoredX(shine, 40, TweenOptions().then(again));
    EXPECT_EQ(shine.anchoredPosition().x, 40);
    EXPECT_EQ(sweeps, 0);
    runFrames(1);
    EXPECT_EQ(sweeps, 1);
    EXPECT_EQ(shine.anchoredPosition().x, -40);
    runFrames(3);
    EXPECT_EQ(sweeps, 4);
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyReplacesTheRunningOne) {
    Panel& dialog = panel("coindialog");
    int firstDone = 0;
    tweens().moveAnchored(dialog, {55, 0}, TweenOptions(0.25f).then([&] { ++firstDone; }));
    runFrames(6);
    Vec2 halfway = dialog.anchoredPosition();
    tweens().moveAnchored(dialog, {55, 500}, TweenOptions(0.25f).withEase(Ease::Linear));
    EXPECT_EQ(tweens().runningCount(), 1u);
    runFrames(1);
    // The new move starts from wherever the old one had got to.
    EXPECT_NEAR(dialog.anchoredPosition().y, halfway.y + (500 - halfway.y) / 15, 0.5f);
    runFrames(20);
    EXPECT_EQ(dialog.anchoredPosition(), (Vec2{55, 500}));
    EXPECT_EQ(firstDone, 0);

    // Another property of the same element runs beside it.
    tweens().moveAnchored(dialog, {0, 0}, TweenOptions(1));
    tweens().moveAnchoredX(dialog, 10, TweenOptions(1));
    EXPECT_EQ(tweens().runningCount(), 2u);
}

TEST_F(TweenTest, ATweenEndsWithItsElementAndSkipsTheCompletionOfAGoneOwner) {
    Panel& doomed = panel("doomed");
    Panel& kept = panel("kept");
    int calls = 0;
    tweens().moveAnchored(doomed, {0, 0}, TweenOptions(0.25f).then([&] { ++calls; }));
    auto owner = std::make_shared<int>(0);
    tweens().moveAnchored(kept, {0, 0}, TweenOptions(0.25f).then([&] { ++calls; }, owner));
    doomed.gameObject().destroy();
    owner.reset();
    runFrames(30);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(kept.anchoredPosition(), (Vec2{0, 0}));
    EXPECT_EQ(tweens().runningCount(), 0u);
}

}  // namespace
