// The rewarded video's overlay: drawn dark over the whole scene in screenshots, counting down,
// closed early by "click AdClose" or a tap on its Close button, and keeping every click from
// the scene's buttons under it while it shows; the scene stands still under it.

#include "overlay_fixture.h"
#include "ui_fixture.h"

#include "engine/core/engine.h"
#include "engine/platform/ads.h"
#include "engine/ui/ad_overlay.h"
#include "engine/ui/banner_strip.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_commands.h"
#include "tests/support/headless.h"
#include "tests/support/temp_dir.h"

using namespace engine;
using overlaytest::Png;
using overlaytest::rgb;
using rendertest::Rgb;

namespace {

using Events = std::vector<std::string>;

// Counts its frame steps and the game time its routine has waited through.
struct Ticker : Component {
    int updates = 0;
    int waits = 0;
    void onStart() override { startRoutine(tick()); }
    void onUpdate() override { ++updates; }
    Routine tick() {
        for (;;) {
            co_await waitSeconds(0.5f);
            ++waits;
        }
    }
};

// A blue world, a big "Buy" button in the middle and a "Settings" button where the overlay's
// Close button will be.
void buildShop(Scene& scene) {
    GameObject& cameraObject = scene.create("Camera");
    cameraObject.transform().setPosition({0, 0, -10});
    cameraObject.addComponent<Camera>().setBackground({0, 0, 1, 1});
    GameObject& canvas = scene.create("Canvas");
    canvas.addComponent<Canvas>();
    auto& handlers = scene.create("Shop").addComponent<uitest::Handlers>();
    auto button = [&](const std::string& name, Vec2 centre, Vec2 size) {
        handlers.define(name);
        auto& b = scene.create(name, &canvas).addComponent<Button>();
        b.setAnchor({0, 1});
        b.setAnchoredPosition({centre.x, -centre.y});
        b.setSize(size);
        b.bind(handlers, name);
    };
    button("Buy", {640, 360}, {300, 120});
    button("Settings", AdOverlay::closeButtonRect().center(), {200, 80});
    scene.create("Ticker").addComponent<Ticker>();
}

class AdOverlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        Ads::reset();
        SceneManager::registerScene("Shop", buildShop);
    }
    void TearDown() override {
        if (run) run->finish();
        run.reset();
        Ads::reset();
        support::resetEngine();
    }

    static RewardedVideo& video() { return RewardedVideo::instance(); }
    static int calls(const std::string& handler) {
        return SceneManager::active()->findFirst<uitest::Handlers>()->calls[handler];
    }

    void start(std::string_view script = {}, RunConfig config = {}) {
        run = support::startHeadless("Shop", script, std::move(config));
        AdsConfig ads;
        ads.rewardedUnit = "unit";
        ads.loadSeconds = 0;
        ads.videoSeconds = 3;
        Ads::configure(ads);
        video().addListener([this](const RewardedVideoEvent& e) { events.push_back(eventName(e.kind)); });
    }
    // Loads a video in frame 1 and shows it from then on, for 3 seconds.
    void showVideo() {
        video().load({}, "unit");
        run->step(1);
        ASSERT_TRUE(video().isLoaded());
        video().show();
    }

    std::unique_ptr<HeadlessRun> run;
    Events events;
};

TEST_F(AdOverlayTest, AScreenshotWhileTheVideoShowsIsTheDarkOverlayOverTheScene) {
    testsupport::TempDir dir;
    RunConfig config;
    for (long frame : {1L, 2L, 80L, 250L}) config.screenshots.push_back({frame, dir.file(std::to_string(frame) + ".png")});
    start({}, config);
    BannerView banner("banner-unit");
    banner.load({});
    showVideo();
    run->step(249);

    Png before(dir.file("1.png")), early(dir.file("2.png")), later(dir.file("80.png")), after(dir.file("250.png"));
    for (const Png* shot : {&before, &early, &later, &after}) ASSERT_NE(shot->surface, nullptr) << IMG_GetError();
    const Rgb blue{0, 0, 255}, dark = rgb(AdOverlay::kBackground), strip = rgb(BannerStrip::kBackground);
    EXPECT_EQ(before.at(100, 600), blue);
    EXPECT_EQ(before.at(640, 705), strip);

    const Rect close = AdOverlay::closeButtonRect();
    for (const Png* shot : {&early, &later}) {
        EXPECT_EQ(shot->at(100, 600), dark);
        EXPECT_EQ(shot->at(495, 305), dark) << "the scene's button is covered";
        EXPECT_EQ(shot->at(640, 705), dark) << "the banner is covered";
        EXPECT_GT(shot->at(static_cast<int>(close.x) + 4, static_cast<int>(close.y) + 4).r, 200) << "Close is drawn";
    }
    // 3 seconds left, then 2: the countdown's figure changed.
    EXPECT_GT(overlaytest::differing(early.surface, later.surface, 440, 240, 840, 410), 100);

    // The countdown ended by itself with the reward, and the scene shows again.
    EXPECT_EQ(after.at(100, 600), blue);
    EXPECT_EQ(events, (Events{"loaded", "opening", "started", "rewarded", "closed"}));
}

TEST_F(AdOverlayTest, ClickAdCloseClosesTheVideoEarlyAndIsAnErrorWhenNoneShows) {
    start("10 click AdClose\n300 click AdClose\n");
    showVideo();
    run->step(400);  // well past the video's own end, then the second click fails
    EXPECT_FALSE(video().showing());
    EXPECT_EQ(events, (Events{"loaded", "opening", "started", "closed"}));
    auto clicks = support::tracedEvents("click");
    ASSERT_EQ(clicks.size(), 1u);
    EXPECT_EQ(clicks[0]["object"], "AdClose");

    EXPECT_TRUE(run->stopped());
    EXPECT_EQ(run->frame(), 299);
    EXPECT_NE(run->error().find("AdClose is not showing"), std::string::npos) << run->error();
}

TEST_F(AdOverlayTest, WhileItShowsPointersAndScriptsReachOnlyItsCloseButton) {
    start();
    UiSystem& ui = SceneManager::active()->system<UiSystem>();
    const Vec2 buy{640, 360}, close = AdOverlay::closeButtonRect().center();
    ui.click(buy);
    ASSERT_EQ(calls("Buy"), 1);

    ui.pointerDown(1, buy);  // a finger already on Buy as the video opens
    showVideo();
    ui.pointerUp(1, buy);
    ui.click(buy, 2);
    ui.scroll(buy, 1);
    EXPECT_EQ(clickCommand({"Buy"}), "button Buy is under the rewarded video (click AdClose first)");
    EXPECT_EQ(pressCommand({"Buy"}), "the button bound to Buy is under the rewarded video (click AdClose first)");
    EXPECT_EQ(calls("Buy"), 1);

    // Pressed on Close and let go off it: nothing.
    ui.pointerDown(3, close);
    ui.pointerUp(3, buy);
    run->step(1);
    EXPECT_TRUE(video().showing());

    // A tap on Close closes it early; the scene's button under Close hears nothing.
    ui.click(close, 4);
    EXPECT_FALSE(video().showing());
    run->step(1);
    EXPECT_EQ(events, (Events{"loaded", "opening", "started", "closed"}));
    EXPECT_EQ(calls("Settings"), 0);

    // Closed, the scene answers again.
    ui.click(buy);
    ui.click(close);
    EXPECT_EQ(clickCommand({"Buy"}), "");
    EXPECT_EQ(calls("Buy"), 3);
    EXPECT_EQ(calls("Settings"), 1);
}

// As on a phone, the game does not run while the video plays: no frame step, no routine, no
// game time; the time scale is left as the game set it, and everything goes on once it closes.
TEST_F(AdOverlayTest, TheSceneStandsStillUntilTheVideoCloses) {
    start("121 click AdClose\n");
    Time::setTimeScale(0.5f);
    const Ticker& ticker = *SceneManager::active()->findFirst<Ticker>();
    showVideo();  // in frame 1
    const int updates = ticker.updates, waits = ticker.waits;
    const double gameTime = Time::time(), unscaled = Time::unscaledTime();
    run->step(119);
    EXPECT_TRUE(video().showing());
    EXPECT_TRUE(SceneManager::framesPaused());
    EXPECT_EQ(ticker.updates, updates);
    EXPECT_EQ(ticker.waits, waits);
    EXPECT_EQ(Time::time(), gameTime);
    EXPECT_NEAR(Time::unscaledTime() - unscaled, 119.0 / 60, 1e-6) << "the video's own countdown runs";
    EXPECT_EQ(Time::timeScale(), 0.5f);

    run->step(60);  // closed as frame 121 begins: a second of frames at half speed
    EXPECT_FALSE(SceneManager::framesPaused());
    EXPECT_EQ(ticker.updates, updates + 60);
    EXPECT_EQ(ticker.waits, waits + 1);
    EXPECT_NEAR(Time::time() - gameTime, 0.5, 1e-4);
}

}  // namespace
