/*
 * Turns analytics and push calls into trace records, keeping only a collection flag and a list of
 * pending dependency checks. A check is not answered inside the call that asks for it: its
 * callback waits in the shared list until the frame hook empties it. The flag is only stored and
 * reported, so logEvent() traces whether or not collection is on.
 */
#include "engine/platform/analytics.h"

#include "engine/core/trace.h"
#include "engine/platform/hook_slot.h"

#include <vector>

namespace engine {
namespace {

struct AnalyticsState {
    bool collecting = false;
    std::vector<std::function<void(bool)>> checks;
    HookSlot frameHook;
};

AnalyticsState& analytics() {
    static AnalyticsState s;
    return s;
}

void trace(const char* service, const char* call, nlohmann::json fields = nlohmann::json::object()) {
    if (!Trace::enabled()) return;
    fields["call"] = call;
    Trace::event(service, std::move(fields));
}

}  // namespace

void Analytics::checkAndFixDependencies(std::function<void(bool)> done) {
    trace("analytics", "check-dependencies");
    AnalyticsState& s = analytics();
    if (done) s.checks.push_back(std::move(done));
    s.frameHook.ensureFrameHook([] {
        // The list is emptied before any callback runs, so a callback that asks for another check
        // adds to the new list and not to the one being walked.
        for (auto& check : std::exchange(analytics().checks, {})) check(true);
    });
}

void Analytics::setCollectionEnabled(bool enabled) {
    trace("analytics", "collection", {{"enabled", enabled}});
    analytics().collecting = enabled;
}

bool Analytics::collectionEnabled() { return analytics().collecting; }

void Analytics::logEvent(const std::string& name, nlohmann::json parameters) {
    trace("analytics", "event", {{"name", name}, {"parameters", std::move(parameters)}});
}

void Analytics::reset() {
    analytics().collecting = false;
    analytics().checks.clear();
}

void Push::initialize() { trace("push", "initialize"); }
void Push::subscribe(const std::string& topic) { trace("push", "subscribe", {{"topic", topic}}); }
void Push::unsubscribe(const std::string& topic) { trace("push", "unsubscribe", {{"topic", topic}}); }

}  // namespace engine
