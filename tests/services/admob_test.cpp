// Rewarded advertising: one video kept loaded, shown on request, a watched one granting coins
// through exactly one free-coin request, a closed one loading the next; nothing shown after a
// failed load; a manager whose scene has ended stays silent.
#include "tests/services/add_coin_fixture.h"

using namespace engine;
using coinshop::CoinShopTest;
using game::AdmobManager;

namespace {

class AdmobTest : public CoinShopTest {
protected:
    void SetUp() override {
        CoinShopTest::SetUp();
        withAds = true;
    }
    static int calls(const std::string& call) {
        int n = 0;
        for (const auto& e : support::tracedEvents("ad"))
            if (e.value("call", "") == call) ++n;
        return n;
    }
    static RewardedVideo& video() { return RewardedVideo::instance(); }
    // Opens the scene and waits for its first video.
    void openLoaded() {
        open();
        ASSERT_TRUE(until([] { return video().isLoaded(); }));
    }
};

TEST_F(AdmobTest, StartingLoadsAVideoForTheUnitAndShowsTheBannerAtTheBottom) {
    EXPECT_EQ(AdmobManager::Instance(), nullptr);
    open();
    ASSERT_NE(AdmobManager::Instance(), nullptr);
    auto loads = support::tracedEvents("ad");
    auto load = std::find_if(loads.begin(), loads.end(), [](const auto& e) { return e.value("call", "") == "load"; });
    ASSERT_NE(load, loads.end());
    EXPECT_EQ((*load)["unit"], "reward-unit");
    EXPECT_EQ((*load)["testDevices"], nlohmann::json::array({"test-device"}));
    ASSERT_EQ(BannerView::all().size(), 1u);
    EXPECT_EQ(BannerView::all()[0]->unitId(), "banner-unit");
    EXPECT_EQ(BannerView::all()[0]->position(), AdPosition::Bottom);
    EXPECT_TRUE(BannerView::all()[0]->visible());

    SceneManager::load("Elsewhere");
    EXPECT_EQ(AdmobManager::Instance(), nullptr);
    EXPECT_TRUE(BannerView::all().empty());
}

TEST_F(AdmobTest, AWatchedVideoGrantsTheServicesCoinsOnceAndLoadsTheNext) {
    openLoaded();
    AdmobManager::Instance()->UserOptToWatchAd();
    EXPECT_TRUE(video().showing());
    ASSERT_TRUE(until([&] { return Settings::getInt("cnAmnt", 0) == 65; }));
    EXPECT_FALSE(video().showing());
    EXPECT_TRUE(log.contains("HandleRewardBasedVideoRewarded event received for 7 coins"));
    EXPECT_TRUE(log.contains("HandleRewardBasedVideoClosed event received"));
    EXPECT_EQ(calls("load"), 2);  // the next video
    ASSERT_EQ(requests().size(), 1u);
    EXPECT_EQ(requests()[0].field("coin"), "40");  // the stored balance, whatever the reward says
    EXPECT_TRUE(object("coinsf").activeSelf());
    seconds(3);
    EXPECT_EQ(requests().size(), 1u);
}

TEST_F(AdmobTest, AVideoClosedEarlyGrantsNothingButLoadsTheNext) {
    openLoaded();
    AdmobManager::Instance()->UserOptToWatchAd();
    frames(2);
    video().closeEarly();
    frames(2);
    EXPECT_EQ(calls("load"), 2);
    seconds(1);
    EXPECT_EQ(WebRequests::pending(), 0u);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(Settings::getInt("cnAmnt", 0), 40);
}

TEST_F(AdmobTest, AfterAFailedLoadWatchingShowsNothingAndAsksForNothing) {
    AdsConfig failing = adsConfig();
    failing.failLoads = "no fill";
    Ads::configure(failing);
    open();
    ASSERT_TRUE(until([&] { return log.contains("HandleRewardBasedVideoFailedToLoad event received with message: no fill"); }));
    AdmobManager::Instance()->UserOptToWatchAd();
    seconds(1);
    EXPECT_FALSE(video().showing());
    EXPECT_EQ(calls("show"), 0);
    EXPECT_EQ(calls("load"), 1);
}

TEST_F(AdmobTest, AskingAgainWhileLoadingLoadedOrShowingStartsNothingNew) {
    open();
    for (int i = 0; i < 60; ++i) {  // a level end's last countdown asks every frame
        AdmobManager::Instance()->RequestRewardBasedVideo();
        frames(1);
    }
    EXPECT_TRUE(video().isLoaded());
    EXPECT_EQ(calls("load"), 1);
    AdmobManager::Instance()->UserOptToWatchAd();
    AdmobManager::Instance()->UserOptToWatchAd();
    AdmobManager::Instance()->RequestRewardBasedVideo();
    frames(2);
    EXPECT_EQ(calls("show"), 1);
    EXPECT_EQ(calls("load"), 2);  // showing spends the loaded video: asking now loads the next
}

TEST_F(AdmobTest, OnlyTheCurrentScenesManagerActsOnAReward) {
    openLoaded();
    open();  // the same scene again: a second manager, the first one's scene has ended
    frames(1);
    AdmobManager::Instance()->UserOptToWatchAd();
    ASSERT_TRUE(until([&] { return !requests().empty() && WebRequests::pending() == 0; }));
    seconds(1);
    EXPECT_EQ(requests().size(), 1u);
    EXPECT_EQ(Settings::getInt("cnAmnt", 0), 65);
}

TEST_F(AdmobTest, ARewardWithNoFreeCoinComponentGrantsNothing) {
    openLoaded();
    AdmobManager::Instance()->UserOptToWatchAd();
    coins().gameObject().setActive(false);
    ASSERT_TRUE(until([] { return !video().showing(); }));
    frames(2);
    EXPECT_TRUE(requests().empty());
    EXPECT_EQ(WebRequests::pending(), 0u);
}

}  // namespace
