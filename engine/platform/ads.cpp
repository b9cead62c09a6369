/*
 * Imitates rewarded videos and banners with timers and settings. Loading and showing a video only
 * change state, set deadlines and queue events; a frame hook drives the update, which runs
 * initialization callbacks, completes whatever is due and then hands the events to the listeners.
 * Banners have no events or timers and simply hold their loaded and visible flags. Configuration,
 * hook and banner list live in one shared state without locks, so calls belong on the thread that
 * runs the frames.
 */
#include "engine/platform/ads.h"

#include "engine/core/scene_manager.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/platform/environment.h"
#include "engine/platform/hook_slot.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>

namespace engine {
namespace {

struct AdsState {
    std::optional<AdsConfig> config;
    bool initialized = false;
    std::vector<std::function<void()>> initCallbacks;
    HookSlot frameHook;
    std::vector<BannerView*> banners;
};

// Built on first use, so a banner created during static initialization already finds its list.
AdsState& ads() {
    static AdsState s;
    return s;
}

// Deadlines use unscaled time, so a changed game time scale does not stretch a load or a video.
double now() { return Time::unscaledTime(); }

void traceCall(const char* call, nlohmann::json fields = nlohmann::json::object()) {
    if (!Trace::enabled()) return;
    fields["call"] = call;
    Trace::event("ad", std::move(fields));
}

nlohmann::json requestJson(const AdRequest& request) { return request.testDevices; }

}  // namespace

AdsConfig AdsConfig::fromEnvironment() {
    AdsConfig c;
    c.rewardedUnit = environmentText("GAME_AD_REWARDED_UNIT");
    c.bannerUnit = environmentText("GAME_AD_BANNER_UNIT");
    c.testDevice = environmentText("GAME_AD_TEST_DEVICE");
    c.loadSeconds = environmentSeconds("GAME_AD_LOAD_SECONDS", c.loadSeconds);
    c.failLoads = environmentText("GAME_AD_FAIL");
    c.videoSeconds = environmentSeconds("GAME_AD_VIDEO_SECONDS", c.videoSeconds);
    return c;
}

AdRequestBuilder& AdRequestBuilder::addTestDevice(std::string id) {
    // Empty ids are dropped, so an unset test device can be passed in without a check.
    if (!id.empty()) request_.testDevices.push_back(std::move(id));
    return *this;
}

const char* eventName(RewardedVideoEventKind kind) {
    switch (kind) {
        case RewardedVideoEventKind::Loaded: return "loaded";
        case RewardedVideoEventKind::FailedToLoad: return "failed-to-load";
        case RewardedVideoEventKind::Opening: return "opening";
        case RewardedVideoEventKind::Started: return "started";
        case RewardedVideoEventKind::Rewarded: return "rewarded";
        case RewardedVideoEventKind::Closed: return "closed";
        case RewardedVideoEventKind::LeftApplication: return "left-application";
    }
    return "unknown";
}

// --- Ads ---

void Ads::configure(AdsConfig config) { ads().config = std::move(config); }

const AdsConfig& Ads::config() {
    AdsState& s = ads();
    // The environment is read on first use only; a configuration set through configure() takes its
    // place, and reset() keeps whichever is in force.
    if (!s.config) s.config = AdsConfig::fromEnvironment();
    return *s.config;
}

void Ads::initialize(std::function<void()> onComplete) {
    traceCall("initialize");
    AdsState& s = ads();
    s.initialized = true;
    // Callbacks wait for the next update instead of running inside this call; a reset() before
    // then discards them.
    if (onComplete) s.initCallbacks.push_back(std::move(onComplete));
    RewardedVideo::instance().ensureHooked();
}

bool Ads::initialized() { return ads().initialized; }

void Ads::reset() {
    AdsState& s = ads();
    s.initialized = false;
    s.initCallbacks.clear();
    // Banners stay registered, because their owners still hold them; they merely count as not
    // loaded.
    for (BannerView* b : s.banners) b->loaded_ = false;
    RewardedVideo::instance().clear();
}

// --- RewardedVideo ---

RewardedVideo& RewardedVideo::instance() {
    static RewardedVideo video;
    return video;
}

void RewardedVideo::ensureHooked() {
    ads().frameHook.ensureFrameHook([] { RewardedVideo::instance().update(); });
}

void RewardedVideo::clear() {
    listeners_.clear();
    events_.clear();
    // Lifts the frame pause only if a showing video set it, so a pause made elsewhere is left
    // alone.
    if (showing_) SceneManager::pauseFrames(false);
    loaded_ = loading_ = showing_ = false;
    loadUnit_.clear();
}

int RewardedVideo::addListener(Listener listener) {
    ensureHooked();
    listeners_.push_back({nextId_, std::move(listener), {}, false});
    return nextId_++;
}

int RewardedVideo::addListener(Listener listener, std::weak_ptr<void> owner) {
    ensureHooked();
    // The flag marks a listener as tied to its owner. An empty weak_ptr also reads as expired, so
    // without the flag the listeners added with no owner would be dropped at the first event.
    listeners_.push_back({nextId_, std::move(listener), std::move(owner), true});
    return nextId_++;
}

void RewardedVideo::removeListener(int id) {
    std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
}

void RewardedVideo::load(const AdRequest& request, const std::string& unitId) {
    traceCall("load", {{"unit", unitId}, {"testDevices", requestJson(request)}});
    ensureHooked();
    loading_ = true;
    // A second load before the first is due replaces it and yields one result. With a load time of
    // 2 seconds, calls at 10 and 11 lead to a single event at 13, for the later unit.
    loadDueAt_ = now() + Ads::config().loadSeconds;
    loadUnit_ = unitId;
}

void RewardedVideo::show() {
    traceCall("show", {{"loaded", loaded_}});
    if (!loaded_ || showing_) return;
    ensureHooked();
    // Showing uses the ad up; another load() has to succeed before the next show().
    loaded_ = false;
    showing_ = true;
    SceneManager::pauseFrames(true);  // the game does not run under a full-screen video
    showEndsAt_ = now() + Ads::config().videoSeconds;
    queue({RewardedVideoEventKind::Opening, {}, 0, {}});
    queue({RewardedVideoEventKind::Started, {}, 0, {}});
}

float RewardedVideo::secondsLeft() const {
    if (!showing_) return 0;
    return static_cast<float>(std::max(0.0, showEndsAt_ - now()));
}

void RewardedVideo::closeEarly() {
    if (!showing_) return;
    traceCall("close-early");
    // Ends the video without a Rewarded event, so listeners get only Closed.
    showing_ = false;
    SceneManager::pauseFrames(false);
    queue({RewardedVideoEventKind::Closed, {}, 0, {}});
}

void RewardedVideo::finish() {
    if (!showing_) return;
    traceCall("finish");
    showing_ = false;
    SceneManager::pauseFrames(false);
    const AdsConfig& c = Ads::config();
    // The reward is queued before Closed, so a listener already knows at closing time whether it
    // was earned.
    queue({RewardedVideoEventKind::Rewarded, {}, c.rewardAmount, c.rewardType});
    queue({RewardedVideoEventKind::Closed, {}, 0, {}});
}

void RewardedVideo::leaveApplication() {
    if (!showing_) return;
    traceCall("leave-application");
    queue({RewardedVideoEventKind::LeftApplication, {}, 0, {}});
}

void RewardedVideo::queue(RewardedVideoEvent event) { events_.push_back(std::move(event)); }

void RewardedVideo::update() {
    AdsState& s = ads();
    // The list is emptied before the calls, so a callback that initializes again is queued for the
    // next update and does not disturb this loop.
    for (auto& callback : std::exchange(s.initCallbacks, {})) callback();

    if (loading_ && now() >= loadDueAt_) {
        loading_ = false;
        const std::string& fail = Ads::config().failLoads;
        // An empty message means success. The configured failure text comes first, then the
        // missing unit; either one also clears an ad loaded earlier.
        std::string message = !fail.empty() ? fail : loadUnit_.empty() ? "no ad unit is configured" : "";
        loaded_ = message.empty();
        if (loaded_) queue({RewardedVideoEventKind::Loaded, {}, 0, {}});
        else queue({RewardedVideoEventKind::FailedToLoad, message, 0, {}});
    }
    // Runs before the hand-out below, so a video due at 12.0 and noticed at 12.4 delivers its
    // reward and its closing in this same update.
    if (showing_ && now() >= showEndsAt_) finish();

    // Listeners may call load/show/close: what they queue is handed out in this same pass.
    while (!events_.empty()) {
        // The batch is taken out of events_ first, so queue() can append while it is being walked.
        // If a listener calls show() on Loaded, Opening and Started go out in the next round of
        // the outer loop.
        for (const RewardedVideoEvent& e : std::exchange(events_, {})) {
            if (Trace::enabled()) {
                nlohmann::json fields = {{"event", eventName(e.kind)}};
                if (e.kind == RewardedVideoEventKind::FailedToLoad) fields["message"] = e.message;
                if (e.kind == RewardedVideoEventKind::Rewarded) {
                    fields["amount"] = e.rewardAmount;
                    fields["type"] = e.rewardType;
                }
                Trace::event("ad-event", std::move(fields));
            }
            std::erase_if(listeners_, [](const Entry& l) { return l.owned && l.owner.expired(); });
            // The copy lets listeners add or remove entries during the call and keeps a callable
            // alive while it removes itself. One added now hears from the next event on.
            auto snapshot = listeners_;
            for (const Entry& l : snapshot) {
                // Ids are checked against the live list, so a listener removed by an earlier one
                // in this round is not called any more.
                bool stillListening = std::any_of(listeners_.begin(), listeners_.end(),
                                                  [&](const Entry& x) { return x.id == l.id; });
                if (stillListening && !(l.owned && l.owner.expired())) l.listener(e);
            }
        }
    }
}

// --- BannerView ---

BannerView::BannerView(std::string unitId, AdPosition position) : unitId_(std::move(unitId)), position_(position) {
    ads().banners.push_back(this);
}

// Leaving the list here keeps reset() from writing to a destroyed banner.
BannerView::~BannerView() { std::erase(ads().banners, this); }

void BannerView::load(const AdRequest& request) {
    traceCall("banner", {{"unit", unitId_},
                         {"position", position_ == AdPosition::Bottom ? "bottom" : "top"},
                         {"testDevices", requestJson(request)}});
    // The result is known at once, without a delay or event: a missing unit or a configured
    // failure leaves the banner unloaded, whatever its visibility.
    loaded_ = !unitId_.empty() && Ads::config().failLoads.empty();
}

void BannerView::hide() {
    traceCall("banner-hide", {{"unit", unitId_}});
    visible_ = false;
}

void BannerView::show() {
    traceCall("banner-show", {{"unit", unitId_}});
    visible_ = true;
}

const std::vector<BannerView*>& BannerView::all() { return ads().banners; }

}  // namespace engine
