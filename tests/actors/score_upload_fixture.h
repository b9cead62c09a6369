#pragma once
// A blank level with the web-service double behind the game's service address, a settings
// store in memory and the trace and log collected; for the score keeper and progress upload.

#include "engine/core/engine.h"
#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "tests/support/frame_runner.h"
#include "tests/support/log_capture.h"
#include "tests/support/trace_capture.h"
#include "tests/support/web_double.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace scoretest {

class UploadFixture : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings::reset();
        engine::WebServices::set(service.baseUrl(), "", "");
    }
    void TearDown() override {
        engine::WebRequests::shutdown();
        engine::WebRequests::setDefaultTimeouts(0, 0);
        engine::WebServices::set("", "", "");
        engine::Settings::reset();
    }

    engine::Scene& scene() { return *engine::SceneManager::active(); }

    // An object made during play, started by one frame.
    template <class T>
    T& make(const std::string& name) {
        T& component = scene().create(name).addComponent<T>();
        runner.frames(1);
        return component;
    }

    // Pumps frames until every request has been answered and handled.
    void settle(double wallSeconds = 10) {
        ASSERT_TRUE(runner.until([] { return engine::WebRequests::pending() == 0; }, wallSeconds));
    }

    // Requests the game sent to `path`, as traced on the game thread.
    std::vector<nlohmann::json> sentTo(const std::string& path) const {
        std::vector<nlohmann::json> sent;
        for (auto& event : trace.events("http"))
            if (event.value("path", "") == path) sent.push_back(event);
        return sent;
    }

    // The values written under `key`, in order.
    std::vector<nlohmann::json> writesOf(const std::string& key) const {
        std::vector<nlohmann::json> values;
        for (auto& event : trace.events("setting"))
            if (event.value("key", "") == key) values.push_back(event["value"]);
        return values;
    }

    testsupport::FrameRunner runner;
    testsupport::WebDouble service;
    testsupport::TraceCapture trace;
    testsupport::LogCapture log;
};

}  // namespace scoretest
