#pragma once
// Rewarded advertising: starts the advertising service, keeps one rewarded video loaded, shows
// it when asked, and when the player has earned the reward asks the web service for free
// coins. Also puts a banner at the bottom of the screen.

#include "engine/core/engine.h"

#include <memory>
#include <string>

namespace engine {
class BannerView;
class RewardedVideo;
struct RewardedVideoEvent;
}  // namespace engine

namespace game {

class AdmobManager : public engine::Component {
public:
    // Ad units and the test device; empty ones are taken from the service's configuration.
    std::string rewardedUnitId;
    std::string bannerUnitId;
    std::string testDeviceId;
    std::unique_ptr<engine::BannerView> bannerView;

    AdmobManager();
    ~AdmobManager() override;

    // The manager that started last; nullptr before any has started and once it is gone.
    static AdmobManager* Instance() { return instance_.get(); }

    // Shows the loaded video; does nothing when none has loaded or one is already showing.
    void UserOptToWatchAd();
    // Loads a rewarded video, unless one is loading or loaded already.
    void RequestRewardBasedVideo();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(double amount, const std::string& type);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();

    void onStart() override;

private:
    engine::RewardedVideo& rewardedVideo() const;
    void SubscribeVideoEvents();
    void handle(const engine::RewardedVideoEvent& event);
    void ShowBanner();

    bool loadUnderWay_ = false;  // asked for by this manager, no answer yet
    static inline engine::Handle<AdmobManager> instance_;
};

}  // namespace game
