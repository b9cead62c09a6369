// Layout of anchored elements, filled images, sliders, toggles, scrolling lists and the trace
// of text changes.

#include "ui_fixture.h"

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"

#include <cmath>

using namespace engine;

namespace {

TEST(UiLayout, AnchorsPivotPositionAndSizePlaceTheRectangle) {
    const Rect parent{100, 50, 400, 200};  // screen pixels, y downward
    struct Case {
        const char* what;
        Vec2 anchorMin, anchorMax, pivot, position, size;
        Rect expected;
    };
    // Anchors and pivots measure y upward from the bottom edge while rectangles measure it
    // downward, so anchor y 1 is the parent's top and a positive position moves up. "Moved right
    // and up" starts at the parent's centre (300, 150): left is 300 + 10 - 50 = 260, top is 150 -
    // 20 - 20 = 110. The size is added to the span between the anchors, so the full stretch gives
    // 400 - 20 = 380 by 200 - 20 = 180.
    const Case cases[] = {
        {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40}, {250, 130, 100, 40}},
        {"moved right and up", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {10, 20}, {100, 40}, {260, 110, 100, 40}},
        {"top-left corner", {0, 1}, {0, 1}, {0, 1}, {0, 0}, {50, 30}, {100, 50, 50, 30}},
        {"bottom-right corner", {1, 0}, {1, 0}, {1, 0}, {0, 0}, {50, 30}, {450, 220, 50, 30}},
        {"stretched with margins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20}, {110, 60, 380, 180}},
        {"top strip", {0, 1}, {1, 1}, {0.5f, 1}, {0, -10}, {0, 40}, {100, 60, 400, 40}},
    };
    for (const Case& c : cases) {
        // A new element for each case, so that no anchor, pivot or size carries over from the one
        // before.
        UiElement e;
        e.setAnchors(c.anchorMin, c.anchorMax);
        e.setPivot(c.pivot);
        e.setAnchoredPosition(c.position);
        e.setSize(c.size);
        EXPECT_EQ(e.rectIn(parent), c.expected) << c.what;
    }
}

class WidgetTest : public uitest::UiTest {};

TEST_F(WidgetTest, FillAmountStaysWithinZeroAndOne) {
    auto& bar = element<Image>("Bar", {640, 360}, {100, 20});
    // NaN compares false with every number, so it can slip through a plain range check; here it
    // has to end as 0. The case before it leaves 1, so that 0 cannot be a leftover.
    const std::pair<float, float> cases[] = {{0.5f, 0.5f}, {-1, 0}, {3, 1}, {NAN, 0}, {1, 1}};
    for (auto [written, kept] : cases) {
        bar.setFillAmount(written);
        EXPECT_EQ(bar.fillAmount(), kept) << written;
    }
    // A radial quarter covers the top-right of the rectangle, corner included.
    auto outline = Image::radialOutline({0, 0, 100, 100}, 0.25f, true);
    // The outline starts at the centre, goes to the middle of the top edge, passes the corner
    // (100, 0) and ends at the middle of the right edge.
    EXPECT_EQ(outline.front(), (Vec2{50, 50}));
    EXPECT_EQ(outline[1], (Vec2{50, 0}));
    EXPECT_NEAR(outline[2].x, 100, 1e-3);
    EXPECT_NEAR(outline[2].y, 0, 1e-3);
    EXPECT_NEAR(outline.back().x, 100, 1e-3);
    EXPECT_NEAR(outline.back().y, 50, 1e-3);
}

TEST_F(WidgetTest, SliderKeepsItsRangeAndFollowsThePointer) {
    auto& slider = element<Slider>("EnemyBar", {640, 360}, {200, 20});  // 540..740
    std::vector<float> seen;
    slider.onValueChanged([&](float v) { seen.push_back(v); });
    slider.setRange(0, 100);
    slider.setWholeNumbers(true);
    slider.setValue(42.4f);
    slider.setValue(250);
    slider.setValue(-5);
    slider.setValue(-7);  // still 0: no news
    // The listener hears the kept value, not the written one: 42.4 arrives as 42, 250 as 100, -5
    // as 0. The exact list also shows that setting the range and the whole numbers reported
    // nothing.
    EXPECT_EQ(seen, (std::vector<float>{42, 100, 0}));
    // (590 - 540) / 200 is a quarter of the width, which is 25 on a range of 0 to 100.
    ui().pointerDown(0, {590, 360});
    EXPECT_EQ(slider.value(), 25);
    // A pressed pointer keeps hold of the slider outside its rectangle, and the value stops at the
    // end of the range.
    ui().pointerMove(0, {2000, 360});
    EXPECT_EQ(slider.value(), 100);
    ui().pointerUp(0, {2000, 360});
}

TEST_F(WidgetTest, ToggleFlipsOnAClickAndTellsItsListener) {
    auto& toggle = element<Toggle>("Collapse", {100, 100}, {40, 40});
    std::vector<bool> seen;
    toggle.onValueChanged([&](bool on) { seen.push_back(on); });
    ui().click({100, 100});
    ui().click({100, 100});
    toggle.setInteractable(false);
    ui().click({100, 100});
    // The toggle starts off, so the first click reports true. The third click comes after it was
    // made non-interactable and adds nothing.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST_F(WidgetTest, ScrollListBuildsRowsAndOnlyItsVisiblePartTakesClicks) {
    auto& list = element<ScrollList>("Leaderboard", {640, 200}, {400, 200});  // 440..840 x 100..300
    list.setRowHeight(50);
    list.setSpacing(0);
    handlers->define("OnRow");
    std::vector<int> built;
    // Called once per addRow with the new row's index. The button sits on the row itself and the
    // text on a child.
    list.setRowBuilder([&](GameObject& row, int index) {
        built.push_back(index);
        auto& button = row.addComponent<Button>();
        button.bind(*handlers, "OnRow");
        scene.create("Name", &row).addComponent<Text>().setText("player " + std::to_string(index));
    });
    for (int i = 0; i < 6; ++i) list.addRow();
    EXPECT_EQ(built, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(list.rowCount(), 6);
    EXPECT_EQ(list.row(1)->getComponent<UiElement>()->screenRect(), (Rect{440, 150, 400, 50}));

    ui().click({640, 325});  // row 4 would be here, below the list's bottom edge
    // Row 4 spans 300 to 350 and does carry a button, so only the list's own edge at 300 keeps
    // this click from it.
    EXPECT_EQ(handlers->calls["OnRow"], 0);
    ui().scroll({640, 200}, -10);  // as far down as it goes: two rows
    // Six rows of 50 make 300 in a view 200 high, so the offset stops at 100 and row 5 moves from
    // 350 up to 250, under the next click.
    EXPECT_EQ(list.scrollOffset(), 100);
    EXPECT_EQ(list.row(5)->getComponent<UiElement>()->screenRect().y, 250);
    ui().click({640, 275});
    EXPECT_EQ(handlers->calls["OnRow"], 1);

    // Clearing also takes the offset back to 0, and the click that follows finds no button, so the
    // count stays at 1.
    list.clearRows();
    EXPECT_EQ(list.rowCount(), 0);
    EXPECT_EQ(list.scrollOffset(), 0);
    ui().click({640, 150});
    EXPECT_EQ(handlers->calls["OnRow"], 1);
}

TEST_F(WidgetTest, TextChangesGoToTheTraceOnce) {
    auto& wave = element<Text>("WaveText", {640, 50}, {300, 60});
    wave.setText("5");
    wave.setText("5");
    wave.setText("10");
    std::vector<std::string> shown;
    for (auto& e : Trace::collected())
        if (e["ev"] == "text" && e["object"] == "WaveText") shown.push_back(e["text"]);
    EXPECT_EQ(shown, (std::vector<std::string>{"5", "10"}));
}

// Lit pixels of the picture inside and outside a screen rectangle.
std::pair<int, int> litInsideAndOutside(SDL_Surface* picture, const Rect& box) {
    int inside = 0, outside = 0;
    for (int y = 0; y < picture->h; ++y)
        for (int x = 0; x < picture->w; ++x) {
            const rendertest::Rgb c = rendertest::pixel(picture, x, y);
            // Dim pixels count on neither side, so the background and faint glyph edges do not
            // pass for text. The half added below tests the pixel's centre: column 739 is inside a
            // box that ends at 740, column 740 is not.
            if (c.r + c.g + c.b < 200) continue;
            (box.contains({x + 0.5f, y + 0.5f}) ? inside : outside)++;
        }
    return {inside, outside};
}

TEST_F(WidgetTest, ABestFitTextTooLongForItsBoxIsDrawnSmallerInsideIt) {
    const Rect box{540, 26, 200, 48};
    auto& text = element<Text>("WaveText", box.center(), {box.w, box.h});
    text.setFontSize(28);
    text.setText("a remark far too long for the wave display at its size");
    const std::string shortText = "Wave 37";
    struct Case {
        const char* what;
        int bestFit;
        std::string text;
        bool overflows;
    };
    // The cases copy the long text while the list is built, before the loop writes the short one
    // into the element.
    for (const Case& c : {Case{"without best fit", 0, text.text(), true}, Case{"with best fit", 12, text.text(), false},
                          Case{"a text that fits keeps its size", 12, shortText, false}}) {
        SCOPED_TRACE(c.what);
        text.setBestFit(c.bestFit);
        text.setText(c.text);
        engine::SurfacePtr picture = engine::renderOffscreen(scene);
        ASSERT_TRUE(picture);
        const auto [inside, outside] = litInsideAndOutside(picture.get(), box);
        // Without this check a text that was not drawn at all would pass as one that does not
        // overflow.
        EXPECT_GT(inside, 0);
        EXPECT_EQ(outside > 0, c.overflows);
        // The short text is drawn again with best fit off; the same number of lit pixels means
        // best fit did not shrink it.
        if (c.text == shortText) {
            text.setBestFit(0);
            engine::SurfacePtr plain = engine::renderOffscreen(scene);
            EXPECT_EQ(litInsideAndOutside(plain.get(), box).first, inside) << "drawn at its own size";
        }
    }
}

}  // namespace
