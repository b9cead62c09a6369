#include "services/check_internet.h"

#include "engine/core/log.h"
#include "engine/platform/web.h"
#include "services/service_requests.h"
#include "services/web_failure.h"

namespace game {

checkInternet::checkInternet() { defineHandler("okbtn", [this] { okbtn(); }); }

void checkInternet::onStart() { okbtn(); }

void checkInternet::okbtn() {
    if (pingRoutine) return;
    pingRoutine = true;
    startRoutine(ping());
}

// One probe in flight at a time: the next goes out only after the pause that follows an answer.
engine::Routine checkInternet::ping() {
    const std::string& address = engine::WebServices::probeUrl();
    if (address.empty()) {
        // Nothing to probe: offline, without sending a request every half second.
        engine::Log::info("no connectivity probe address is configured: the game counts as offline");
        isconnected = false;
        co_return;
    }
    const auto& probe = services::serviceRequest(services::Request::ConnectivityProbe);
    for (;;) {
        engine::WebResult result = co_await engine::WebRequests::get(address);
        co_await engine::waitSeconds(kPauseSeconds);
        isconnected = services::classify(result, probe) == services::Failure::None;
    }
}

}  // namespace game
