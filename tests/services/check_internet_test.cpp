// The connectivity check: a probe at a time, again and again, the shared flag set half a second
// of game time after each probe ends; without a probe address nothing is sent at all.
#include "services/check_internet.h"
#include "tests/support/online_scene.h"

using namespace engine;
using testsupport::ScriptedAnswer;

namespace {

class CheckInternetTest : public onlinetest::OnlineSceneTest {
protected:
    void SetUp() override {
        OnlineSceneTest::SetUp();
        WebServices::set(service.baseUrl(), service.baseUrl(), service.url("/"));
        game::checkInternet::isconnected = false;
    }
    void TearDown() override {
        OnlineSceneTest::TearDown();
        game::checkInternet::isconnected = false;
    }
    void build(Scene&) override {
        for (int i = 0; i < probes; ++i) make<game::checkInternet>("checkInternet");
    }
    // Probes sent so far (as the game sent them; the double sees each a moment later).
    static size_t sent() { return support::tracedEvents("http").size(); }
    // Game time of the first probe answer with `status`.
    static double answeredAt(int status) {
        for (auto& e : support::tracedEvents("http-answer"))
            if (e.value("status", 0) == status) return e.value("t", -1.0);
        return -1;
    }

    int probes = 1;
};

TEST_F(CheckInternetTest, TheFlagFollowsTheNetworkHalfASecondAfterEachProbe) {
    service.answer("/", 503, "down for maintenance");
    open();
    EXPECT_EQ(sent(), 1u);
    ASSERT_TRUE(until([&] { return sent() >= 3; }));
    EXPECT_FALSE(game::checkInternet::isconnected);
    EXPECT_EQ(support::tracedEvents("http")[0]["method"], "GET");

    service.answer("/", 200, "<html>home</html>");
    ASSERT_TRUE(until([] { return game::checkInternet::isconnected; }));
    double up = Time::time();
    double firstSuccess = answeredAt(200);
    ASSERT_GT(firstSuccess, 0);
    EXPECT_GE(up - firstSuccess, game::checkInternet::kPauseSeconds - 1e-6);
    EXPECT_LE(up - firstSuccess, game::checkInternet::kPauseSeconds + 0.05);

    service.answer("/", ScriptedAnswer::dropped());
    ASSERT_TRUE(until([] { return !game::checkInternet::isconnected; }));
    EXPECT_LE(WebRequests::pending(), 1u);  // one probe in flight at a time
}

TEST_F(CheckInternetTest, TwoComponentsShareTheFlagAndEachRunsItsOwnLoop) {
    probes = 2;
    service.answer("/", 200, "ok");
    open();
    EXPECT_EQ(sent(), 2u);
    ASSERT_TRUE(until([] { return game::checkInternet::isconnected; }));
    size_t before = sent();
    for (auto* probe : scene().findAll<game::checkInternet>()) probe->okbtn();  // started already: nothing more
    EXPECT_EQ(sent(), before);
    // Six more probes from two loops take at least two pauses: no loop sends faster than that.
    double from = Time::time();
    ASSERT_TRUE(until([&] { return sent() >= before + 6; }));
    EXPECT_GE(Time::time() - from, 2 * game::checkInternet::kPauseSeconds - testsupport::FrameRunner::kFrameTime);
}

TEST_F(CheckInternetTest, WithoutAProbeAddressNothingIsSent) {
    WebServices::set(service.baseUrl(), service.baseUrl(), "");
    open();
    seconds(3);
    EXPECT_TRUE(service.requests().empty());
    EXPECT_TRUE(support::tracedEvents("http").empty());
    EXPECT_FALSE(game::checkInternet::isconnected);
    EXPECT_TRUE(log.contains("no connectivity probe address"));
}

}  // namespace
