#include "engine/core/time.h"
#include "engine/platform/ads.h"
#include "tests/support/frame_runner.h"
#include "tests/support/trace_capture.h"

#include <gtest/gtest.h>

using engine::Ads;
using engine::RewardedVideo;
using engine::RewardedVideoEvent;

namespace {

class AdsTest : public ::testing::Test {
protected:
    // The reset comes before the configuration, so nothing set by an earlier test remains. The one
    // in TearDown matters as well, because the listener captures this fixture, which is destroyed
    // after the test.
    void SetUp() override {
        Ads::reset();
        engine::AdsConfig config;
        config.rewardedUnit = "unit-from-config";
        config.testDevice = "device-from-config";
        config.loadSeconds = 0.5f;
        config.videoSeconds = 3.0f;
        config.rewardAmount = 10;
        config.rewardType = "coins";
        Ads::configure(config);
        video().addListener([this](const RewardedVideoEvent& e) {
            // Rewards and failures carry details in their text, as in "rewarded 10 coins" or
            // "failed-to-load: No fill"; other events are the bare name.
            std::string name = engine::eventName(e.kind);
            if (e.kind == engine::RewardedVideoEventKind::Rewarded)
                name += " " + std::to_string(static_cast<int>(e.rewardAmount)) + " " + e.rewardType;
            if (e.kind == engine::RewardedVideoEventKind::FailedToLoad) name += ": " + e.message;
            events.push_back(name);
        });
    }
    void TearDown() override { Ads::reset(); }

    static RewardedVideo& video() { return RewardedVideo::instance(); }
    void load() {
        // The unit and the device are read from the configuration at each call, so a test can
        // configure again and then load.
        auto request = engine::AdRequestBuilder().addTestDevice(Ads::config().testDevice).build();
        video().load(request, Ads::config().rewardedUnit);
    }

    testsupport::FrameRunner runner;
    testsupport::TraceCapture trace;
    std::vector<std::string> events;
};

using Events = std::vector<std::string>;

TEST_F(AdsTest, AVideoLoadsAfterTheDelayAndWatchedToTheEndRewardsThenCloses) {
    load();
    // Loading takes 0.5 seconds: at 0.4 nothing has happened, and 0.2 more pass the mark.
    runner.forSeconds(0.4);
    EXPECT_FALSE(video().isLoaded());
    EXPECT_TRUE(events.empty());
    runner.forSeconds(0.2);
    EXPECT_TRUE(video().isLoaded());
    EXPECT_EQ(events, Events{"loaded"});

    video().show();
    EXPECT_TRUE(video().showing());
    EXPECT_FALSE(video().isLoaded());
    EXPECT_FLOAT_EQ(video().secondsLeft(), 3.0f);
    // show() itself reports nothing; opening and started arrive with the next frame.
    runner.frames(1);
    EXPECT_EQ(events, (Events{"loaded", "opening", "started"}));

    // The countdown runs in unscaled time: a paused game does not hold the video.
    engine::Time::setTimeScale(0);
    // At 60 frames a second this is one of the video's three seconds, and the tolerance covers the
    // single frame run before. The 125 frames that follow bring the total to 186, or 3.1 seconds,
    // past the end.
    runner.frames(60);
    EXPECT_NEAR(video().secondsLeft(), 2.0f, 0.02f);
    EXPECT_EQ(events.size(), 3u);
    runner.frames(125);
    EXPECT_FALSE(video().showing());
    EXPECT_EQ(events, (Events{"loaded", "opening", "started", "rewarded 10 coins", "closed"}));
    // The time scale is global, so it goes back to 1 for whatever runs next.
    engine::Time::setTimeScale(1);

    auto calls = trace.events("ad");
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls[0]["call"], "load");
    EXPECT_EQ(calls[0]["unit"], "unit-from-config");
    EXPECT_EQ(calls[0]["testDevices"], nlohmann::json::array({"device-from-config"}));
    EXPECT_EQ(trace.events("ad-event").size(), 5u);
}

TEST_F(AdsTest, ClosingEarlyGivesNoReward) {
    load();
    runner.forSeconds(0.6);
    video().show();
    // Half a second of a three-second video, so the early close comes well before the reward is
    // due.
    runner.frames(30);
    video().closeEarly();
    EXPECT_FALSE(video().showing());
    // Longer than the whole video, so a reward still counting down would have been given by now.
    runner.forSeconds(5);
    EXPECT_EQ(events, (Events{"loaded", "opening", "started", "closed"}));
}

TEST_F(AdsTest, AConfiguredFailureGivesFailedToLoadAndShowDoesNothing) {
    engine::AdsConfig config = Ads::config();
    // A text here makes each load fail and is passed on as the event's message.
    config.failLoads = "No fill";
    Ads::configure(config);
    load();
    runner.forSeconds(1);
    EXPECT_EQ(events, Events{"failed-to-load: No fill"});
    EXPECT_FALSE(video().isLoaded());

    video().show();
    // Longer than a whole video takes. The event count stays at 1, so the refused show() opened
    // nothing and reported nothing.
    runner.forSeconds(4);
    EXPECT_FALSE(video().showing());
    EXPECT_EQ(events.size(), 1u);

    // A unit missing from the configuration fails the same way.
    Ads::configure(engine::AdsConfig{});
    video().load({}, Ads::config().rewardedUnit);
    runner.forSeconds(2);
    EXPECT_EQ(events.back(), "failed-to-load: no ad unit is configured");
}

TEST_F(AdsTest, ListenersMayLoadAgainAndOwnedListenersEndWithTheirOwner) {
    // As the game does: a closed video asks for the next one.
    video().addListener([this](const RewardedVideoEvent& e) {
        // Calls load() from inside the delivery of an event, so the video must accept a new load
        // while it is still informing its listeners.
        if (e.kind == engine::RewardedVideoEventKind::Closed) load();
    });
    // The listener is tied to this object's lifetime. It counts the first "loaded"; after the
    // owner is reset the remaining six events no longer reach it, and the count stays at 1.
    auto owner = std::make_shared<int>(0);
    int ownedCalls = 0;
    video().addListener([&](const RewardedVideoEvent&) { ++ownedCalls; }, owner);

    load();
    runner.forSeconds(0.6);
    EXPECT_EQ(ownedCalls, 1);
    owner.reset();
    video().show();
    runner.frames(1);
    video().leaveApplication();
    // Ends the video as if it had been watched, with the reward before the close. The load asked
    // for by the listener then needs 0.5 of the 0.6 seconds below.
    video().finish();
    runner.forSeconds(0.6);
    EXPECT_TRUE(video().isLoaded());
    EXPECT_EQ(events, (Events{"loaded", "opening", "started", "left-application", "rewarded 10 coins", "closed",
                              "loaded"}));
    EXPECT_EQ(ownedCalls, 1);
}

TEST_F(AdsTest, InitialisationCompletesOnTheNextFrameAndBannersKeepTheirState) {
    bool done = false;
    // The callback runs on a later frame and not inside initialize, so what it captures by
    // reference must live until then.
    Ads::initialize([&] { done = true; });
    EXPECT_FALSE(done);
    runner.frames(1);
    EXPECT_TRUE(done);

    engine::BannerView banner(Ads::config().rewardedUnit, engine::AdPosition::Bottom);
    EXPECT_FALSE(banner.visible());
    banner.load(engine::AdRequestBuilder().addTestDevice("device-from-config").build());
    EXPECT_TRUE(banner.visible());
    // A live banner is listed in all(), through which code without the banner object can read its
    // position.
    ASSERT_EQ(engine::BannerView::all().size(), 1u);
    EXPECT_EQ(engine::BannerView::all()[0]->position(), engine::AdPosition::Bottom);
    banner.hide();
    EXPECT_FALSE(banner.visible());
}

}  // namespace
