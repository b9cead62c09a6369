// The script's "wait-web": the run holds before the next frame until every web request in
// flight has its answer, so the answer is handled in that frame however slow the service is.
#include "engine/core/engine.h"
#include "engine/platform/settings.h"
#include "engine/platform/web.h"
#include "tests/support/headless.h"
#include "tests/support/web_double.h"

#include <gtest/gtest.h>

namespace {

// Asks once when it starts and writes the answer's body into a setting.
class Asker : public engine::Component {
public:
    std::string url;
    void onStart() override { startRoutine(ask()); }

private:
    engine::Routine ask() {
        engine::WebResult r = co_await engine::WebRequests::post(url, {});
        engine::Settings::setString("answer", r.body);
    }
};

class WaitWebTest : public ::testing::Test {
protected:
    void SetUp() override {
        support::resetEngine();
        service.answer("/slow", testsupport::ScriptedAnswer::delayed(0.3, 200, "late but here"));
        engine::SceneManager::registerScene("Asking", [this](engine::Scene& scene) {
            scene.create("Asker").addComponent<Asker>().url = service.url("/slow");
        });
    }
    void TearDown() override {
        if (run) run->finish();
        engine::Settings::reset();
        support::resetEngine();
    }

    testsupport::WebDouble service;
    std::unique_ptr<engine::HeadlessRun> run;
};

TEST_F(WaitWebTest, TheAnswerIsHandledInTheFrameAfterTheWait) {
    run = support::startHeadless("Asking", "2 wait-web\n");
    ASSERT_TRUE(run->started());
    ASSERT_EQ(run->step(2), 2);
    EXPECT_EQ(engine::Settings::getString("answer", ""), "late but here");
    EXPECT_EQ(support::tracedEvents("http-answer").size(), 1u);
}

TEST_F(WaitWebTest, WithoutTheWaitTheRunDoesNotHold) {
    run = support::startHeadless("Asking", "");
    ASSERT_EQ(run->step(2), 2);
    EXPECT_EQ(engine::Settings::getString("answer", "none"), "none");
}

TEST_F(WaitWebTest, TheCommandTakesNoArguments) {
    run = support::startHeadless("Asking", "1 wait-web now\n");
    ASSERT_TRUE(run->started());
    EXPECT_EQ(run->step(1), 0);
    EXPECT_NE(run->error().find("wait-web takes no arguments"), std::string::npos) << run->error();
}

}  // namespace
