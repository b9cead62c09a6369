/*
 * start cleans the options, replaces any tween on the same element and property, and queues a
 * record. animate then advances the records, writes positions through apply and runs the
 * completions. A completion may start tweens and so change the list in the middle of a step, which
 * is why animate finds records by id and erases each one before calling its completion.
 */
#include "engine/ui/tween.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/trace.h"
#include "engine/ui/ui_element.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

const char* propertyName(TweenProperty property) {
    return property == TweenProperty::AnchoredPosition ? "anchoredPosition" : "anchoredX";
}

float finiteOr(float value, float fallback) { return std::isfinite(value) ? value : fallback; }

}  // namespace

float eased(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear: return t;
        // Half the time covers 0.5 * 1.5 = 0.75 of the way.
        case Ease::OutQuad: return t * (2.0f - t);
    }
    return t;
}

void TweenSystem::moveAnchored(UiElement& element, Vec2 target, TweenOptions options) {
    start(element, TweenProperty::AnchoredPosition, target, std::move(options));
}

void TweenSystem::moveAnchoredX(UiElement& element, float targetX, TweenOptions options) {
    start(element, TweenProperty::AnchoredX, {targetX, 0}, std::move(options));
}

// A zero-length tween that has already moved and only awaits its completion does not count here,
// though runningCount includes it.
bool TweenSystem::isTweening(const UiElement& element, TweenProperty property) const {
    return std::any_of(tweens_.begin(), tweens_.end(), [&](const Running& t) {
        return t.element.get() == &element && t.property == property && !t.done;
    });
}

void TweenSystem::start(UiElement& element, TweenProperty property, Vec2 target, TweenOptions options) {
    // An infinite or NaN time would never finish, so it becomes 0, as negative times do.
    options.seconds = std::max(0.0f, finiteOr(options.seconds, 0));
    options.delay = std::max(0.0f, finiteOr(options.delay, 0));
    target = {finiteOr(target.x, 0), finiteOr(target.y, 0)};
    // The two properties are matched separately, so a move of x alone can run beside a move of
    // both; each writes x, and the later one in the list has the last word.
    std::erase_if(tweens_, [&](const Running& t) { return t.element.get() == &element && t.property == property; });
    if (Trace::enabled()) {
        nlohmann::json to = property == TweenProperty::AnchoredX ? nlohmann::json(target.x) : nlohmann::json{target.x, target.y};
        Trace::event("tween", {{"object", element.gameObject().name()},
                               {"property", propertyName(property)},
                               {"to", to},
                               {"seconds", options.seconds},
                               {"delay", options.delay}});
    }
    Running tween;
    tween.element = Handle<UiElement>(element);
    tween.property = property;
    tween.target = target;
    tween.options = std::move(options);
    tween.id = nextId_++;
    tween.owned = !tween.options.owner.expired();
    tween.madeInFrame = Time::frameCount();
    if (tween.options.delay <= 0 && tween.options.seconds <= 0) {
        tween.begun = true;
        tween.from = element.anchoredPosition();
        apply(tween, 1);
        tween.done = true;
    }
    tweens_.push_back(std::move(tween));
}

void TweenSystem::apply(Running& tween, float share) {
    UiElement* element = tween.element.get();
    if (!element) return;
    float k = eased(tween.options.ease, share);
    // Starts from the current position so that a move of x alone leaves y as other code set it.
    Vec2 now = element->anchoredPosition();
    now.x = tween.from.x + (tween.target.x - tween.from.x) * k;
    if (tween.property == TweenProperty::AnchoredPosition) now.y = tween.from.y + (tween.target.y - tween.from.y) * k;
    element->setAnchoredPosition(now);
}

void TweenSystem::animate(float deltaTime) {
    // Only the tweens that exist now take this step; completions may start new ones.
    std::vector<uint64_t> due;
    // Ids stay valid while the vector grows or shrinks; iterators and indexes would not.
    for (const Running& t : tweens_) due.push_back(t.id);
    for (uint64_t id : due) {
        auto it = std::find_if(tweens_.begin(), tweens_.end(), [&](const Running& t) { return t.id == id; });
        if (it == tweens_.end()) continue;  // replaced by an earlier completion
        // Tested before done, so a finished zero-length tween also loses its completion if its
        // element goes first.
        if (!it->element) {
            tweens_.erase(it);
            continue;
        }
        if (!it->done) {
            if (it->madeInFrame == Time::frameCount()) continue;  // this frame began before it
            it->elapsed += deltaTime;
            if (it->elapsed < it->options.delay) continue;
            if (!it->begun) {
                it->begun = true;
                // Read when the delay ends rather than when the tween was made, so a move during
                // the delay does not cause a jump back.
                it->from = it->element->anchoredPosition();
            }
            // Time beyond the delay counts at once: a delay of 0.5 and length of 0.4 at elapsed
            // 0.6 give a share of 0.25.
            double moving = it->elapsed - it->options.delay;
            float share = it->options.seconds > 0 ? static_cast<float>(moving / it->options.seconds) : 1.0f;
            apply(*it, std::min(share, 1.0f));
            if (share < 1.0f) continue;
            if (it->options.seconds <= 0) {
                it->done = true;  // a zero-length move completes at the next step
                continue;
            }
        }
        // Taken out of the record because the callable must outlive the erase, and because a tween
        // started inside it may reallocate the list.
        TweenOptions options = std::move(it->options);
        bool owned = it->owned;
        tweens_.erase(it);
        if (options.onComplete && !(owned && options.owner.expired())) options.onComplete();
    }
}

}  // namespace engine
