#pragma once
// Headless runs in tests: a clean engine between tests, and a started run of a scene with the
// trace collected in memory.

#include "engine/runner/runner.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace support {

// The LAN address of every test: local play broadcasts to 127.0.0.255.
inline constexpr const char* kTestLanAddress = "127.0.0.1";

// Forgets scenes, templates, input, time and the trace, so one test cannot leak into the next.
// Local play is configured on loopback, with the loopback guard on for good.
void resetEngine();

// A started headless run of `scene` with `script` queued; the game's own scenes are registered
// when `scene` is not already known. The trace is collected in memory: read it before finish().
// Local play stays on loopback (kTestLanAddress unless the configuration names another).
// A run that cannot start fails the test (the returned run reports why).
std::unique_ptr<engine::HeadlessRun> startHeadless(const std::string& scene, std::string_view script = {},
                                                   engine::RunConfig config = {});

// The collected trace events named `ev`, in order.
std::vector<nlohmann::json> tracedEvents(const std::string& ev);

// The values written to the setting `key`, in order, from the collected trace.
std::vector<nlohmann::json> settingWrites(const std::string& key);

// Steps `run` until no web request waits for its answer (a test failure after `wallSeconds`
// of real time), then one frame more so the answer is handled.
void stepUntilAnswered(engine::HeadlessRun& run, double wallSeconds = 10);

}  // namespace support
