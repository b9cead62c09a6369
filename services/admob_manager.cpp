/*
 * Commands go out to the engine's one rewarded video, and its answers come back through a single
 * listener to handle, which picks a method for each kind of event. loadUnderWay_ links the two
 * directions: a request sets it, and a loaded or failed answer clears it. Closing a video asks for
 * the next one, which keeps the cycle going.
 */
#include "services/admob_manager.h"

#include "engine/platform/ads.h"
#include "services/add_coin.h"

#include <cstdio>

namespace game {
namespace {

// A reward amount as the service would print it: "10", "2.5".
std::string amountText(double amount) {
    // "%g" keeps at most six significant digits, so the text fits easily in 32 characters; an
    // amount of 1000000 prints as "1e+06".
    char text[32];
    std::snprintf(text, sizeof text, "%g", amount);
    return text;
}

engine::AdRequest testDeviceRequest(const std::string& testDevice) {
    return engine::AdRequestBuilder().addTestDevice(testDevice).build();
}

}  // namespace

AdmobManager::AdmobManager() {
    defineHandler("UserOptToWatchAd", [this] { UserOptToWatchAd(); });
    defineHandler("RequestRewardBasedVideo", [this] { RequestRewardBasedVideo(); });
}

// Defined here because the header only declares BannerView, and unique_ptr needs the full type to
// delete it.
AdmobManager::~AdmobManager() = default;

engine::RewardedVideo& AdmobManager::rewardedVideo() const { return engine::RewardedVideo::instance(); }

void AdmobManager::onStart() {
    instance_ = this;
    const engine::AdsConfig& config = engine::Ads::config();
    // An id set before the start is kept. This has to come before the banner and the first load,
    // which use the ids.
    if (rewardedUnitId.empty()) rewardedUnitId = config.rewardedUnit;
    if (bannerUnitId.empty()) bannerUnitId = config.bannerUnit;
    if (testDeviceId.empty()) testDeviceId = config.testDevice;
    engine::Ads::initialize([] {});
    // The listener goes in before the first load; an answer that arrived earlier would be missed
    // and leave loadUnderWay_ set, blocking later requests.
    SubscribeVideoEvents();
    RequestRewardBasedVideo();
    ShowBanner();
}

void AdmobManager::SubscribeVideoEvents() {
    // The video object outlives scenes; a manager whose scene has ended hears nothing more,
    // so one reward starts one free-coin request.
    rewardedVideo().addListener([this](const engine::RewardedVideoEvent& event) { handle(event); }, lifeToken());
}

void AdmobManager::ShowBanner() {
    bannerView = std::make_unique<engine::BannerView>(bannerUnitId, engine::AdPosition::Bottom);
    bannerView->load(testDeviceRequest(testDeviceId));
}

void AdmobManager::UserOptToWatchAd() {
    engine::RewardedVideo& video = rewardedVideo();
    // A call that comes too early is dropped, not remembered: the video does not open by itself
    // once it has loaded.
    if (video.isLoaded() && !video.showing()) video.show();
}

void AdmobManager::RequestRewardBasedVideo() {
    // Level ends ask every frame of their last countdown: one load serves them all.
    if (loadUnderWay_ || rewardedVideo().isLoaded()) return;
    // Set before the call, so that an answer given from inside load() can still clear it.
    loadUnderWay_ = true;
    rewardedVideo().load(testDeviceRequest(testDeviceId), rewardedUnitId);
}

void AdmobManager::handle(const engine::RewardedVideoEvent& event) {
    using Kind = engine::RewardedVideoEventKind;
    switch (event.kind) {
        case Kind::Loaded: return HandleRewardBasedVideoLoaded();
        case Kind::FailedToLoad: return HandleRewardBasedVideoFailedToLoad(event.message);
        case Kind::Opening: return HandleRewardBasedVideoOpened();
        case Kind::Started: return HandleRewardBasedVideoStarted();
        case Kind::Rewarded: return HandleRewardBasedVideoRewarded(event.rewardAmount, event.rewardType);
        case Kind::Closed: return HandleRewardBasedVideoClosed();
        case Kind::LeftApplication: return HandleRewardBasedVideoLeftApplication();
    }
}

void AdmobManager::HandleRewardBasedVideoLoaded() {
    engine::Log::info("HandleRewardBasedVideoLoaded event received");
    loadUnderWay_ = false;
}

// Clearing the flag lets a later request through; the failure itself starts no new load.
void AdmobManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    engine::Log::info("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    loadUnderWay_ = false;
}

void AdmobManager::HandleRewardBasedVideoOpened() { engine::Log::info("HandleRewardBasedVideoOpened event received"); }

void AdmobManager::HandleRewardBasedVideoStarted() { engine::Log::info("HandleRewardBasedVideoStarted event received"); }

void AdmobManager::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
    engine::Log::info("HandleRewardBasedVideoRewarded event received for " + amountText(amount) + " " + type);
    // The service decides how many coins a video is worth; the amount here is not passed on.
    engine::Scene* scene = engine::SceneManager::active();
    // Without an active scene, or without an AddCoin in it, no coin request is sent.
    if (AddCoin* coins = scene ? scene->findFirst<AddCoin>() : nullptr) coins->addCoinWithAds();
}

void AdmobManager::HandleRewardBasedVideoClosed() {
    engine::Log::info("HandleRewardBasedVideoClosed event received");
    // Goes through the same guard as other requests, so it adds no second load when one is already
    // under way.
    RequestRewardBasedVideo();
}

void AdmobManager::HandleRewardBasedVideoLeftApplication() {
    engine::Log::info("HandleRewardBasedVideoLeftApplication event received");
}

}  // namespace game
