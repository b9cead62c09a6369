#pragma once
// A stand-in for the phone's rewarded-video advertising service. One shared rewarded-video
// object loads a video after a configurable delay (or fails to, when configured so) and shows
// it as an overlay with a countdown: watched to the end it rewards and closes; closed early it
// only closes. Events reach listeners on the game thread at the start of a frame. The overlay
// itself is drawn by the renderer from RewardedVideo's state; a banner is state only.
//
// Trace: {"ev":"ad","call":...} for every call, {"ev":"ad-event","event":...} for every event.

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Identifiers and behaviour of the stand-in, from the configuration (environment variables
// GAME_AD_REWARDED_UNIT, GAME_AD_BANNER_UNIT, GAME_AD_TEST_DEVICE, GAME_AD_LOAD_SECONDS,
// GAME_AD_FAIL, GAME_AD_VIDEO_SECONDS), never from code.
struct AdsConfig {
    std::string rewardedUnit;
    std::string bannerUnit;
    std::string testDevice;
    float loadSeconds = 1.0f;     // a load completes this long after it was asked for
    std::string failLoads;        // non-empty: every load fails with this message
    float videoSeconds = 5.0f;    // length of a shown video
    double rewardAmount = 1;
    std::string rewardType = "coins";

    static AdsConfig fromEnvironment();
};

// An ad request, made by AdRequestBuilder, which can name test devices.
struct AdRequest {
    std::vector<std::string> testDevices;
};

class AdRequestBuilder {
public:
    AdRequestBuilder& addTestDevice(std::string id);
    AdRequest build() const { return request_; }

private:
    AdRequest request_;
};

enum class RewardedVideoEventKind { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeftApplication };

struct RewardedVideoEvent {
    RewardedVideoEventKind kind;
    std::string message;      // FailedToLoad
    double rewardAmount = 0;  // Rewarded
    std::string rewardType;   // Rewarded
};

const char* eventName(RewardedVideoEventKind kind);

class Ads {
public:
    static void configure(AdsConfig config);
    static const AdsConfig& config();
    // Starts the service; `onComplete` runs on the game thread at the next frame.
    static void initialize(std::function<void()> onComplete = {});
    static bool initialized();
    // Back to a fresh service: nothing loaded or shown, no listeners, no banners (tests, run end).
    static void reset();
};

// The one rewarded-video object of the application.
class RewardedVideo {
public:
    using Listener = std::function<void(const RewardedVideoEvent&)>;

    static RewardedVideo& instance();

    // Listeners stay until removed; one given an owner is dropped once the owner is gone.
    int addListener(Listener listener);
    int addListener(Listener listener, std::weak_ptr<void> owner);
    void removeListener(int id);

    bool isLoaded() const { return loaded_; }
    // Loads one video for `unitId`; a later call starts another load. The outcome arrives as
    // Loaded or FailedToLoad.
    void load(const AdRequest& request, const std::string& unitId);
    // Shows the loaded video; does nothing when none is loaded or one is showing.
    void show();

    // --- the overlay, for the renderer and the player's controls ---
    bool showing() const { return showing_; }
    float secondsLeft() const;
    void closeEarly();      // the player closes it: Closed, no reward
    void finish();          // the countdown is over: Rewarded, then Closed
    void leaveApplication();  // the player follows the ad: LeftApplication

    // Called at the start of every frame (a frame hook): due loads, the countdown, the events.
    void update();

private:
    friend class Ads;
    struct Entry {
        int id;
        Listener listener;
        std::weak_ptr<void> owner;
        bool owned;
    };

    void queue(RewardedVideoEvent event);
    void ensureHooked();
    void clear();

    std::vector<Entry> listeners_;
    int nextId_ = 1;
    std::vector<RewardedVideoEvent> events_;
    bool loaded_ = false;
    bool loading_ = false;
    double loadDueAt_ = 0;
    std::string loadUnit_;
    bool showing_ = false;
    double showEndsAt_ = 0;
};

enum class AdPosition { Top, Bottom };

// A banner ad: state only (unit, position, loaded, visible); the renderer draws visible ones.
class BannerView {
public:
    BannerView(std::string unitId, AdPosition position = AdPosition::Bottom);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    void load(const AdRequest& request);
    void hide();
    void show();

    const std::string& unitId() const { return unitId_; }
    AdPosition position() const { return position_; }
    bool loaded() const { return loaded_; }
    bool visible() const { return visible_ && loaded_; }

    static const std::vector<BannerView*>& all();

private:
    friend class Ads;
    std::string unitId_;
    AdPosition position_;
    bool loaded_ = false;
    bool visible_ = true;
};

}  // namespace engine
