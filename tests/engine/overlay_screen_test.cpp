// The title card of a playing video and the banner strip, as screenshots show them.

#include "overlay_fixture.h"
#include "ui_fixture.h"

#include "engine/platform/ads.h"
#include "engine/platform/video_player.h"
#include "engine/ui/banner_strip.h"
#include "engine/ui/panel.h"
#include "engine/ui/video_card.h"

using namespace engine;
using overlaytest::rgb;
using rendertest::pixel;
using rendertest::Rgb;

namespace {

const Rgb kBlue{0, 0, 255}, kRed{255, 0, 0};

class ScreenLayerTest : public uitest::UiTest {
protected:
    // Ad state is static and outlives a test, so it is reset both before and after; a banner
    // configured by one test could otherwise show up in the next one's pixels.
    void SetUp() override {
        UiTest::SetUp();
        addCamera();
        Ads::reset();
    }
    void TearDown() override {
        Ads::reset();
        UiTest::TearDown();
    }
    SurfacePtr shot() {
        ui();  // the screen layers come with the scene's user interface
        return renderOffscreen(scene);
    }
    // Pixels of the box brighter than half.
    static int lit(SDL_Surface* s, int x0, int y0, int x1, int y1) {
        // Only red is compared, so the blue world (0, 0, 255) counts as dark. The right and bottom
        // edges are excluded.
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x)
                if (pixel(s, x, y).r > 128) ++n;
        return n;
    }
};

TEST_F(ScreenLayerTest, APlayingVideoIsATitleCardWithItsProgressUntilItEnds) {
    auto& player = scene.create("Logo").addComponent<VideoPlayer>();
    // A one-second clip: after 30 frames the bar's fill ends near its middle, between the quarter
    // and three-quarter points read below.
    player.setClip("Intro", 1.0f);
    element<Panel>("Corner", {60, 60}, {80, 80}).setColor({1, 0, 0, 1});
    runFrames(30);  // half of it played
    ASSERT_TRUE(player.isPlaying());

    SurfacePtr playing = shot();
    const Rgb card = rgb(VideoCard::kBackground);
    EXPECT_EQ(pixel(playing.get(), 1000, 200), card);
    EXPECT_GT(lit(playing.get(), 440, 300, 840, 420), 200) << "the clip's name in the middle";
    EXPECT_EQ(pixel(playing.get(), 60, 60), kRed) << "the scene's interface stays over the card";
    const Rect bar = VideoCard::barRect();
    const int barY = static_cast<int>(bar.y + bar.h / 2);
    EXPECT_EQ(pixel(playing.get(), static_cast<int>(bar.x + bar.w * 0.25f), barY), rgb(VideoCard::kBarFill));
    EXPECT_EQ(pixel(playing.get(), static_cast<int>(bar.x + bar.w * 0.75f), barY), rgb(VideoCard::kBarTrack));

    // 30 + 31 = 61 frames, one more than the clip's 60, so rounding in the summed frame times
    // cannot leave it just short of its end.
    runFrames(31);
    ASSERT_TRUE(player.finished());
    SurfacePtr ended = shot();
    EXPECT_EQ(pixel(ended.get(), 1000, 200), kBlue);
    EXPECT_EQ(lit(ended.get(), 440, 300, 840, 420), 0);

    // Played again and stopped, or on an object switched off: no card either.
    player.play();
    runFrames(1);
    EXPECT_EQ(pixel(shot().get(), 1000, 200), card);
    player.gameObject().setActive(false);
    EXPECT_EQ(pixel(shot().get(), 1000, 200), kBlue);
    // Switched on again first: on an inactive object the last check would pass whatever stop()
    // did.
    player.gameObject().setActive(true);
    player.stop();
    EXPECT_EQ(pixel(shot().get(), 1000, 200), kBlue);
}

TEST_F(ScreenLayerTest, AVisibleBannerIsAStripAtItsEdgeOfTheView) {
    AdsConfig config;
    config.bannerUnit = "banner-unit";
    Ads::configure(config);
    BannerView bottom("banner-unit", AdPosition::Bottom), top("banner-unit", AdPosition::Top);
    top.load({});
    bottom.load({});
    const Rgb strip = rgb(BannerStrip::kBackground);
    // Rows 15 and 705 lie 15 pixels inside the top and bottom edges of a view 720 pixels high.
    SurfacePtr both = shot();
    EXPECT_EQ(pixel(both.get(), 500, 705), strip);
    EXPECT_EQ(pixel(both.get(), 500, 15), strip);
    EXPECT_EQ(pixel(both.get(), 500, 360), kBlue);
    EXPECT_EQ(pixel(both.get(), 100, 705), kBlue) << "a strip, not the whole width";
    EXPECT_EQ(pixel(both.get(), 500, 660), kBlue) << "a thin one";
    EXPECT_GT(lit(both.get(), 540, 680, 740, 715), 0) << "with its label";

    // Hiding one banner must leave the other alone: row 15 turns blue again while row 705 keeps
    // its strip.
    top.hide();
    SurfacePtr one = shot();
    EXPECT_EQ(pixel(one.get(), 500, 15), kBlue);
    EXPECT_EQ(pixel(one.get(), 500, 705), strip);

    BannerView failed("", AdPosition::Bottom);  // no unit: never loads, never drawn
    failed.load({});
    // The failed banner shares this edge, so the loaded one has to go first; its own strip would
    // otherwise fill row 705 and say nothing about the failed one.
    bottom.hide();
    EXPECT_EQ(pixel(shot().get(), 500, 705), kBlue);
}

}  // namespace
