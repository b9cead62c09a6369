// The frame counter: a steady 60 frames per second reads 60 (not 61) and "FPS: 60.0", the
// first frame starts high and falls, the label sits at the top left, and the target is 60.
#include "engine/render/window.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "frontend/frame_rate.h"
#include "tests/support/frame_runner.h"

#include <gtest/gtest.h>

using namespace engine;
using game::applicationset;
using game::FPSControl;

namespace {

class FrameRateTest : public ::testing::Test {
protected:
    FPSControl& counter() {
        Scene& scene = *SceneManager::active();
        auto& text = scene.create("fpsText").addComponent<Text>();
        auto& fps = scene.create("FPSControl").addComponent<FPSControl>();
        fps.fpsText = &text;
        return fps;
    }
    testsupport::FrameRunner runner{"Menu"};
};

TEST_F(FrameRateTest, ASteadySixtyReadsSixtyInTheTextAndInTheLabel) {
    FPSControl& fps = counter();
    runner.frames(1);
    // The smoothed time starts from 0: a tenth of the frame, ten times the rate.
    EXPECT_EQ(fps.fpsText->text(), "600");
    runner.frames(1);
    EXPECT_EQ(fps.fpsText->text(), "316");  // 1 / (0.19 / 60), rounded up
    runner.frames(598);
    EXPECT_LT(fps.smoothedFrameTime, 1.0f / 60.0f + 1e-9f);
    EXPECT_EQ(fps.fpsText->text(), "60");
    ASSERT_TRUE(fps.label);
    EXPECT_EQ(fps.label->text(), "FPS: 60.0");
}

TEST_F(FrameRateTest, TheRoundingLeavesRealRatesAlone) {
    const struct {
        float frameTime;
        const char* shown;
    } cases[] = {
        {1.0f / 60.0f, "60"}, {1.0f / 59.9f, "60"}, {1.0f / 30.0f, "30"}, {1.0f / 30.5f, "31"}, {0.0f, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(FPSControl::smoothedText(c.frameTime), c.shown) << c.frameTime;
    EXPECT_EQ(FPSControl::labelText(59.96f), "FPS: 60.0");
    EXPECT_EQ(FPSControl::labelText(29.94f), "FPS: 29.9");
}

TEST_F(FrameRateTest, TheLabelIsDrawnAtTwentyFivePixelsFromTheTopLeftOverTheScene) {
    FPSControl& fps = counter();
    runner.frames(1);
    EXPECT_EQ(fps.labelRect, (Rect{25, 25, 100, 25}));
    bool placed = false;
    for (const auto& p : SceneManager::active()->system<UiSystem>().placedElements())
        if (p.element == fps.label.get()) {
            EXPECT_EQ(p.rect, (Rect{25, 25, 100, 25}));
            placed = true;
        }
    EXPECT_TRUE(placed);
    EXPECT_EQ(fps.label->style().size, FPSControl::kLabelFontSize);
}

TEST_F(FrameRateTest, ApplicationsetAsksForSixtyFramesASecond) {
    Window::setFrameCap(0);
    SceneManager::active()->create("applicationset").addComponent<applicationset>();
    EXPECT_EQ(Window::frameCap(), 60);
}

}  // namespace
