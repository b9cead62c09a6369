#pragma once
// Tweens: a UI element's anchored position (both coordinates, or x alone) moved to a target over
// some seconds of game time, after an optional delay, with an easing; the scene's TweenSystem
// steps them after the routines. There is one tween per element and property: a new one
// replaces the one running, which then never completes. A tween ends with its element, and its
// completion call is skipped once the owner it names is gone.
//
// A tween counts game time from the first frame that begins after it was made, so one made
// in a frame step and one made by a click before the frame both take their full length.
// Zero seconds is allowed: the value is set when the delay is over (at once without one) and
// the completion runs at the next step, never inside the call that made the tween, so a
// completion that starts the next tween cannot loop within a frame. Positions are not rounded
// to whole pixels.
//
//   scene.system<TweenSystem>().moveAnchored(panel, {0, 0}, TweenOptions(0.25f));
//   tweens.moveAnchoredX(shine, 80, TweenOptions(1).after(2).withEase(Ease::Linear).then([this] { again(); }, lifeToken()));
//
// Trace: {"ev":"tween","object","property","to","seconds","delay"} when a tween starts.

#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/core/scene.h"

#include <functional>
#include <memory>
#include <vector>

namespace engine {

class UiElement;

enum class Ease { Linear, OutQuad };
// The easing a tween gets when it names none: fast at first, settling into place.
constexpr Ease kDefaultEase = Ease::OutQuad;
// The eased share of the way at the share t of the time (both 0..1).
float eased(Ease ease, float t);

enum class TweenProperty { AnchoredPosition, AnchoredX };

// How a tween runs: its length, delay, easing and completion.
struct TweenOptions {
    explicit TweenOptions(float lengthSeconds = 0) : seconds(lengthSeconds) {}
    TweenOptions& after(float delaySeconds) { delay = delaySeconds; return *this; }
    TweenOptions& withEase(Ease e) { ease = e; return *this; }
    // With an owner, the completion runs only while the owner lives.
    TweenOptions& then(std::function<void()> call, std::weak_ptr<void> callOwner = {}) {
        onComplete = std::move(call);
        owner = std::move(callOwner);
        return *this;
    }

    float seconds;
    float delay = 0;
    Ease ease = kDefaultEase;
    std::function<void()> onComplete;
    std::weak_ptr<void> owner;
};

class TweenSystem : public SceneSystem {
public:
    explicit TweenSystem(Scene& scene) : SceneSystem(scene) {}

    void moveAnchored(UiElement& element, Vec2 target, TweenOptions options);
    void moveAnchoredX(UiElement& element, float targetX, TweenOptions options);
    bool isTweening(const UiElement& element, TweenProperty property) const;
    size_t runningCount() const { return tweens_.size(); }

    void animate(float deltaTime) override;

private:
    struct Running {
        Handle<UiElement> element;
        TweenProperty property = TweenProperty::AnchoredPosition;
        Vec2 target;
        TweenOptions options;
        double elapsed = 0;  // game time since the start, summed as the game clock is
        bool begun = false;  // the delay is over and `from` is known
        bool done = false;   // waiting for its completion call at the next step
        bool owned = false;  // named a living owner when it started
        Vec2 from;
        uint64_t id = 0;
        int64_t madeInFrame = 0;
    };

    void start(UiElement& element, TweenProperty property, Vec2 target, TweenOptions options);
    static void apply(Running& tween, float share);

    std::vector<Running> tweens_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
