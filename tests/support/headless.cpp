/*
 * Gives tests a clean engine, a started headless run and a way to read back what that run traced.
 * The engine's state is global, so resetEngine() belongs between runs. startHeadless() turns on
 * trace collection, and tracedEvents() and settingWrites() then filter the collected events;
 * stepUntilAnswered() moves a run on until its web requests are done.
 */
#include "tests/support/headless.h"

#include "app/game_setup.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/ads.h"
#include "engine/platform/lan_network.h"
#include "engine/platform/udp_socket.h"
#include "engine/platform/web.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>

namespace support {

void resetEngine() {
    engine::SceneManager::resetAll();
    engine::Templates::clear();
    engine::Trace::close();
    engine::Input::reset();
    engine::Time::reset();
    engine::Ads::reset();  // a video loaded or showing must not carry into the next run
    // Tests reach no real network: loopback only, whatever a run configures.
    engine::LoopbackGuard::force();
    engine::LanConfig lan;
    lan.address = kTestLanAddress;
    engine::LanNetwork::configure(lan);
}

std::unique_ptr<engine::HeadlessRun> startHeadless(const std::string& scene, std::string_view script,
                                                   engine::RunConfig config) {
    // Registers the game's scenes only when the name is unknown, so a test can register a scene of
    // its own first and run that one.
    if (!engine::SceneManager::has(scene)) app::registerGame();
    config.headless = true;
    config.scene = scene;
    engine::LoopbackGuard::force();
    if (config.lan.address.empty()) config.lan.address = kTestLanAddress;
    if (config.userDir.empty()) {
        // Each run gets settings of its own, never the player's.
        std::string pattern = (std::filesystem::temp_directory_path() / "game-test-XXXXXX").string();
        // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name once
        // it succeeds.
        if (mkdtemp(pattern.data())) config.userDir = pattern;
    }
    auto run = std::make_unique<engine::HeadlessRun>(std::move(config));
    // Collection starts before start(), so events traced while the scene starts are kept too.
    engine::Trace::collect(true);
    if (!script.empty()) run->queueScript(script, "test-script");
    // ADD_FAILURE marks the test as failed but does not return, so the caller still receives the
    // run and can read its error.
    if (!run->start()) ADD_FAILURE() << "the headless run of " << scene << " did not start: " << run->error();
    return run;
}

std::vector<nlohmann::json> tracedEvents(const std::string& ev) {
    std::vector<nlohmann::json> found;
    for (const auto& event : engine::Trace::collected())
        if (event.value("ev", "") == ev) found.push_back(event);
    return found;
}

std::vector<nlohmann::json> settingWrites(const std::string& key) {
    std::vector<nlohmann::json> values;
    for (auto& event : tracedEvents("setting"))
        if (event.value("key", "") == key) values.push_back(event["value"]);
    return values;
}

void stepUntilAnswered(engine::HeadlessRun& run, double wallSeconds) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(wallSeconds);
    while (engine::WebRequests::pending() > 0) {
        // A failed ASSERT returns from this function only, which is why it must return void; the
        // calling test carries on unless it checks for the failure itself.
        ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no answer came";
        ASSERT_EQ(run.step(1), 1);
    }
    run.step(1);
}

}  // namespace support
