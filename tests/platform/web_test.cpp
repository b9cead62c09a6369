/*
 * Drives WebRequests from end to end against WebDouble, a local service that gives scripted
 * answers by path. A test sends a request, pumps frames until its future or callback settles, then
 * compares up to three records: the result handed to the caller, the requests the service
 * received, and the "http" and "http-answer" events in the trace. Answers from the network are
 * handed back during a frame, so a test that runs none sees nothing arrive. Transfers under way,
 * default time-outs and the service address are shared by the whole process, which is why the
 * fixture clears them after each test.
 */
#include "engine/core/engine.h"
#include "engine/platform/url.h"
#include "engine/platform/web.h"
#include "tests/support/frame_runner.h"
#include "tests/support/log_capture.h"
#include "tests/support/trace_capture.h"
#include "tests/support/web_double.h"

#include <gtest/gtest.h>

#include <chrono>

using engine::WebOutcome;
using engine::WebRequests;
using engine::WebResult;
using testsupport::ScriptedAnswer;
using testsupport::WebDouble;

namespace {

engine::WebRequest requestTo(const std::string& url) {
    engine::WebRequest r;
    r.url = url;
    return r;
}

class WebTest : public ::testing::Test {
protected:
    // Runs before the fixture's members are destroyed, so transfers are stopped while the service,
    // the trace and the frame runner still exist.
    void TearDown() override {
        WebRequests::shutdown();
        // The time-out test sets one-second defaults, which would otherwise carry over into
        // requests of later tests.
        WebRequests::setDefaultTimeouts(0, 0);
        engine::WebServices::set("", "", "");
    }

    // Waits (pumping frames) for a future; fails the test if it never completes.
    WebResult await(const engine::Future<WebResult>& future, double wallSeconds = 10) {
        // The limit is in real time, not frames, because the service answers in real time however
        // fast the frames run.
        EXPECT_TRUE(runner.until([&] { return future.ready(); }, wallSeconds));
        // After a time-out the caller gets a blank result, so the value of an unfinished future is
        // not read and the test can go on to report its other checks.
        return future.ready() ? future.value() : WebResult{};
    }

    testsupport::FrameRunner runner;
    WebDouble service;
    testsupport::TraceCapture trace;
};

TEST_F(WebTest, FieldsArriveExactlyAndInOrder) {
    service.answer("/zup/zupfiles/checksbtnam.php", 200, "ok for verify");
    // The slash added here meets the one that starts the path, yet the request must still be
    // recorded under the plain path looked up below.
    engine::WebServices::set(service.baseUrl() + "/", "", "");
    // Each entry strains the encoding differently: text outside ASCII, separators inside a value,
    // an empty value and a repeated name. The literal "%20" must arrive as those three characters,
    // so its percent sign has to be encoded too and must not decode into a space.
    const engine::FormFields fields = {
        {"pknkey", "org.wavegame.game"},
        {"uname", "علی رضا"},
        {"emailom", "a+b@c.d"},
        {"odd", "x&y=z%20 +100% ~_-."},
        {"empty", ""},
        {"same", "1"},
        {"same", "2"},
    };
    WebResult r = await(WebRequests::postToService("/zup/zupfiles/checksbtnam.php", fields));
    EXPECT_EQ(r.outcome, WebOutcome::Answer);
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "ok for verify");

    auto got = service.requestsTo("/zup/zupfiles/checksbtnam.php");
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].method, "POST");
    EXPECT_EQ(got[0].contentType, "application/x-www-form-urlencoded");
    // The fields are compared as a sequence, so a swapped order or a merged "same" pair would
    // fail.
    EXPECT_EQ(got[0].fields, fields);

    // A GET carries its fields in the query, and an empty form post is still a POST.
    service.answer("/", 200, "root page");
    service.answer("/json", 200, R"({"status":"success","country":"Iran"})");
    // The address already has a query, so the field has to be joined to it: the service must see
    // a=1 first and then q, with the ampersand inside q's value not splitting it.
    EXPECT_TRUE(await(WebRequests::get(service.url("/?a=1"), {{"q", "é &"}})).answered());
    EXPECT_TRUE(await(WebRequests::post(service.url("/json"), {})).answered());
    auto all = service.requests();
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[1].method, "GET");
    EXPECT_EQ(all[1].fields, (engine::FormFields{{"a", "1"}, {"q", "é &"}}));
    EXPECT_EQ(all[2].method, "POST");
    EXPECT_EQ(all[2].body, "");
}

TEST_F(WebTest, ErrorStatusAndBrokenConnectionsAreToldApartFromAnswers) {
    service.answer("/ok", 200, "");
    service.answer("/created", 201, "made");
    service.answer("/missing", 404, "no such page");
    service.answer("/broken", 500, "server error text");
    service.answer("/dropped", ScriptedAnswer::dropped());
    struct Case {
        std::string url;
        WebOutcome outcome;
        long status;
        std::string body;
    };
    // An empty body with status 200 is still an answer, and so is 201. An HTTP error keeps the
    // status and text the service sent, while a dropped connection has neither and reports status
    // 0.
    std::vector<Case> cases = {
        {service.url("/ok"), WebOutcome::Answer, 200, ""},
        {service.url("/created"), WebOutcome::Answer, 201, "made"},
        {service.url("/missing"), WebOutcome::HttpError, 404, "no such page"},
        {service.url("/broken"), WebOutcome::HttpError, 500, "server error text"},
        {service.url("/dropped"), WebOutcome::TransportError, 0, ""},
    };
    std::vector<engine::Future<WebResult>> futures;
    // All the requests are started before the first is awaited, so they can overlap and each
    // result has to find its own future.
    for (auto& c : cases) futures.push_back(WebRequests::post(c.url, {{"k", "v"}}));
    for (size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(cases[i].url);
        WebResult r = await(futures[i]);
        EXPECT_EQ(r.outcome, cases[i].outcome);
        EXPECT_EQ(r.status, cases[i].status);
        EXPECT_EQ(r.body, cases[i].body);
        EXPECT_EQ(r.failed(), cases[i].outcome != WebOutcome::Answer);
        // The error text is filled for HTTP errors as well as for transport errors, and empty only
        // for an answer.
        EXPECT_EQ(r.error.empty(), cases[i].outcome == WebOutcome::Answer) << r.error;
    }
    EXPECT_EQ(WebRequests::pending(), 0u);
}

TEST_F(WebTest, ANothingListeningPortIsATransportError) {
    std::string url;
    {
        // The double is destroyed at the end of this block, which leaves an address whose port
        // nobody listens on any more.
        WebDouble gone;
        url = gone.url("/x");
    }
    WebResult r = await(WebRequests::post(url, {}));
    EXPECT_TRUE(r.transportError());
    EXPECT_EQ(r.status, 0);
}

TEST_F(WebTest, ATimeOutIsATransportErrorWithinTheTimeOut) {
    service.answer("/slow", ScriptedAnswer::delayed(8, 200, "late"));
    engine::WebRequest request;
    request.url = service.url("/slow");
    request.totalTimeout = 1.0f;
    auto started = std::chrono::steady_clock::now();
    // The limit of 6 seconds is shorter than the scripted delay of 8, so the late answer cannot be
    // what ends this wait.
    WebResult r = await(WebRequests::send(request), 6);
    double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    EXPECT_TRUE(r.transportError());
    EXPECT_NE(r.error.find("timed out"), std::string::npos) << r.error;
    // The lower bound shows that the request really waited for its one second, with a little slack
    // for clocks; the upper one leaves room for pumping frames on a busy machine.
    EXPECT_GE(waited, 0.9);
    EXPECT_LT(waited, 3.0);

    // The default time-out applies to requests that set none.
    WebRequests::setDefaultTimeouts(1.0f, 1.0f);
    EXPECT_TRUE(await(WebRequests::post(service.url("/slow"), {}), 6).transportError());
}

TEST_F(WebTest, AnUntrustedCertificateIsRefused) {
    WebDouble tls(WebDouble::Transport::HttpsUntrusted);
    tls.answer("/zup/zupfiles/vorod.php", 200, "user can login");
    WebResult r = await(WebRequests::post(tls.url("/zup/zupfiles/vorod.php"), {{"passom", "secret"}}));
    EXPECT_TRUE(r.transportError()) << r.body;
    EXPECT_NE(r.error.find("certificate"), std::string::npos) << r.error;
    // The refusal must come before the form is sent: the service has recorded no request, so the
    // password field never left the client.
    EXPECT_TRUE(tls.requests().empty());
}

TEST_F(WebTest, SecretFieldsNeverReachTheTraceOrTheLog) {
    testsupport::LogCapture log;
    service.answer("/zup/zupfiles/vorod.php", 200, "incorret password");
    engine::WebRequest signIn = requestTo(service.url("/zup/zupfiles/vorod.php"));
    signIn.fields = {{"pknkey", "k"}, {"emailom", "a@b.c"}, {"passom", "hunter2-secret"},
                     {"ehrazcod", "48213"}, {"passive", "shown"}};
    signIn.secretFields = {"passom", "ehrazcod"};
    await(WebRequests::send(signIn));
    // Refused requests are logged; their forms must not be.
    engine::WebRequest refused = signIn;
    // Plain http to a host outside the machine is refused before any lookup or connection, but the
    // attempt still passes through the tracing and logging checked below.
    refused.url = "http://example.invalid/zup/zupfiles/vorod.php";
    await(WebRequests::send(refused));

    // The search covers the whole trace, so a secret would be found in any event and under any
    // key, not just in the form fields.
    std::string all = trace.dump();
    EXPECT_EQ(all.find("hunter2"), std::string::npos);
    EXPECT_EQ(all.find("48213"), std::string::npos);
    for (auto& line : log.lines()) EXPECT_EQ(line.text.find("hunter2"), std::string::npos) << line.text;

    auto sent = trace.events("http");
    // Both attempts leave an event, the refused one included, and each also gets its "http-answer"
    // below.
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0]["method"], "POST");
    EXPECT_EQ(sent[0]["path"], "/zup/zupfiles/vorod.php");
    EXPECT_EQ(sent[0]["fields"]["passom"], "***");
    EXPECT_EQ(sent[0]["fields"]["ehrazcod"], "***");
    // Secrecy is the request's own list, not a pattern of names.
    EXPECT_EQ(sent[0]["fields"]["passive"], "shown");
    EXPECT_EQ(sent[0]["fields"]["emailom"], "a@b.c");
    auto answers = trace.events("http-answer");
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["status"], 200);
    EXPECT_EQ(answers[0]["body"], "incorret password");
    EXPECT_EQ(answers[0]["error"], "");
    // The secrets did reach the service itself.
    EXPECT_EQ(service.requests().at(0).field("passom"), "hunter2-secret");
    EXPECT_EQ(service.requests().at(0).field("ehrazcod"), "48213");
}

TEST_F(WebTest, AnswersReachTheTraceEscapedAndCut) {
    service.answer("/tricks", 200, "\x1b]0;owned\x07\x1b[2J\r\nok");
    // 5 shifted left by 20 is 5 * 1048576 = 5242880 bytes, the number the cut marker has to give
    // below.
    service.answer("/huge", 200, std::string(5u << 20, 'x'));
    await(WebRequests::post(service.url("/tricks"), {}));
    WebResult huge = await(WebRequests::post(service.url("/huge"), {}));
    EXPECT_EQ(huge.body.size(), 5u << 20);  // the game itself gets the whole answer

    auto answers = trace.events("http-answer");
    ASSERT_EQ(answers.size(), 2u);
    // Control bytes are written out as visible text, for example 0x1b as the four characters \x1b,
    // so an answer can neither drive a terminal that shows the trace nor break its line.
    EXPECT_EQ(answers[0]["body"], "\\x1b]0;owned\\x07\\x1b[2J\\r\\nok");
    // The byte count appears only when the body was cut; a body shown whole does not carry it.
    EXPECT_FALSE(answers[0].contains("bodyBytes"));
    std::string cut = answers[1]["body"];
    // The extra 40 leaves room for the marker, which is 27 characters long for this size.
    EXPECT_LE(cut.size(), WebRequests::kTracedBodyBytes + 40);
    EXPECT_NE(cut.find("[cut: 5242880 bytes in all]"), std::string::npos);
    EXPECT_EQ(answers[1]["bodyBytes"], 5u << 20);
}

TEST_F(WebTest, OnlyHttpsLeavesTheMachineUnlessMarkedPlain) {
    struct Case {
        const char* url;
        bool plain;
        bool allowed;
    };
    const Case cases[] = {
        {"https://example.com/zup/zupfiles/allup.php", false, true},
        {"http://example.com/json", false, false},
        {"http://example.com/json", true, true},
        {"http://127.0.0.1:8080/x", false, true},
        {"http://127.9.9.9/x", false, true},
        {"http://localhost/x", false, true},
        {"http://[::1]:80/x", false, true},
        {"http://128.0.0.1/x", false, false},
        {"http://127.0.0.1.example.com/x", false, false},
        {"ftp://127.0.0.1/x", true, false},
        {"file:///etc/passwd", true, false},
        {"javascript:alert(1)", true, false},
        {"example.com/x", false, false},
        {"https://exa mple.com/", false, false},
        {"", false, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine::webRequestRefusal(c.url, c.plain).empty(), c.allowed) << c.url << " plain=" << c.plain;
}

TEST_F(WebTest, WithoutAServiceAddressRequestsFailAtOnce) {
    engine::Future<WebResult> f = WebRequests::postToService("/zup/zupfiles/allup.php", {{"pknkey", "k"}});
    ASSERT_TRUE(f.ready());  // no frame needed: a routine awaiting it goes straight on
    EXPECT_TRUE(f.value().transportError());
    EXPECT_TRUE(service.requests().empty());
    auto sent = trace.events("http");
    ASSERT_EQ(sent.size(), 1u);
    // A request that cannot be sent is still traced with its path, so a run without a service
    // shows what the game asked for.
    EXPECT_EQ(sent[0]["path"], "/zup/zupfiles/allup.php");

    // The callback form is handed back on a frame, like any answer.
    bool called = false;
    engine::GameObject& owner = engine::SceneManager::active()->create("Owner");
    WebRequests::send(WebRequests::serviceRequest("/zup/zupfiles/rank.php", {}), owner,
                      [&](const WebResult& r) { called = r.transportError(); });
    EXPECT_FALSE(called);
    runner.frames(1);
    EXPECT_TRUE(called);
}

// A component whose routine waits for a web answer and stores it.
class Asker : public engine::Component {
public:
    // Must be set before the first frame after the component is added, since onStart starts the
    // routine that reads it.
    std::string url;
    std::optional<WebResult> result;
    // Stays at -1 until the routine has resumed, which no real frame number can be mistaken for.
    int64_t resumedFrame = -1;

    void onStart() override { startRoutine(ask()); }
    engine::Routine ask() {
        engine::FormFields fields = {{"pknkey", "k"}};
        WebResult r = co_await WebRequests::post(url, fields);
        result = r;
        resumedFrame = engine::Time::frameCount();
    }
};

TEST_F(WebTest, ARoutineResumesWithTheAnswerOnAFrame) {
    service.answer("/zup/zupfiles/allup.php", 200, "5#3#update#0##0");
    engine::GameObject& object = engine::SceneManager::active()->create("Asker");
    auto& asker = object.addComponent<Asker>();
    asker.url = service.url("/zup/zupfiles/allup.php");
    ASSERT_TRUE(runner.until([&] { return asker.result.has_value(); }));
    EXPECT_EQ(asker.result->body, "5#3#update#0##0");
    // The runner stops as soon as the result is there, so equal numbers show that the routine
    // resumed within the frame just run.
    EXPECT_EQ(asker.resumedFrame, engine::Time::frameCount());
}

TEST_F(WebTest, AnAnswerForAnObjectThatIsGoneIsDropped) {
    service.answer("/slow", ScriptedAnswer::delayed(0.3, 200, "late"));
    engine::Scene& scene = *engine::SceneManager::active();
    engine::GameObject& object = scene.create("Asker");
    auto& asker = object.addComponent<Asker>();
    asker.url = service.url("/slow");
    int callbacks = 0;
    // Three requests are tied to different owners: this callback to the component, the next to a
    // weak pointer, and the third to the routine that the component starts in its first frame.
    WebRequests::send(requestTo(service.url("/slow")), asker, [&](const WebResult&) { ++callbacks; });
    auto weakOwner = std::make_shared<int>(0);
    WebRequests::send(requestTo(service.url("/slow")), std::weak_ptr<void>(weakOwner),
                      [&](const WebResult&) { ++callbacks; });
    // This frame lets onStart send the third request; the 0.3 second delay keeps all three under
    // way for the count below.
    runner.frames(1);
    ASSERT_EQ(WebRequests::pending(), 3u);

    object.destroy();
    // This was the only strong reference, so the weak pointer held by the request expires while
    // the answer is still on its way.
    weakOwner.reset();
    runner.frames(1);
    ASSERT_TRUE(runner.until([] { return WebRequests::pending() == 0; }));
    // Extra frames give a wrongly kept callback the chance to run before the count is checked.
    runner.frames(2);
    EXPECT_EQ(callbacks, 0);
    // Losing the owner drops only the delivery: the transfers still finish, are traced and count
    // as pending until then.
    EXPECT_EQ(trace.events("http-answer").size(), 3u);
    EXPECT_EQ(service.requests().size(), 3u);
}

TEST_F(WebTest, AnUnownedAnswerOutlivesTheSceneThatAskedForIt) {
    service.answer("/slow", ScriptedAnswer::delayed(0.3, 200, "late"));
    std::vector<std::string> bodies;
    WebRequests::sendUnowned(requestTo(service.url("/slow")), [&](const WebResult& r) { bodies.push_back(r.body); });
    engine::SceneManager::registerScene("Next", [](engine::Scene&) {});
    // The scene changes while the answer is on its way. With no owner to check, the callback still
    // has to run, and exactly once.
    engine::SceneManager::load("Next");
    ASSERT_TRUE(runner.until([] { return WebRequests::pending() == 0; }));
    EXPECT_EQ(bodies, (std::vector<std::string>{"late"}));
}

TEST_F(WebTest, WaitingForAnswersHandsEveryAnswerBackInTheNextFrame) {
    EXPECT_TRUE(WebRequests::waitForAnswers());  // nothing sent: nothing to wait for
    service.answer("/a", ScriptedAnswer::delayed(0.2, 200, "first"));
    service.answer("/b", ScriptedAnswer::delayed(0.4, 500, "second"));
    service.answer("/slow", ScriptedAnswer::delayed(8, 200, "late"));
    auto a = WebRequests::post(service.url("/a"), {});
    auto b = WebRequests::post(service.url("/b"), {});
    engine::WebRequest slow = requestTo(service.url("/slow"));
    slow.totalTimeout = 0.5f;  // the wait is bounded by the time-out: it ends as a transport error
    auto c = WebRequests::send(slow);
    auto refused = WebRequests::post("ftp://127.0.0.1/x", {});  // settled at once, nothing to wait for

    // The wait lasts as long as the slowest request, here about 0.5 seconds for the one that times
    // out, after 0.2 and 0.4 for the others. It collects the answers without running callbacks or
    // settling futures; the next frame does that.
    ASSERT_TRUE(WebRequests::waitForAnswers());
    EXPECT_FALSE(a.ready());  // handed back on the game thread only
    runner.frames(1);
    ASSERT_TRUE(a.ready() && b.ready() && c.ready() && refused.ready());
    EXPECT_EQ(a.value().body, "first");
    EXPECT_EQ(b.value().body, "second");
    EXPECT_TRUE(c.value().transportError());
    EXPECT_EQ(WebRequests::pending(), 0u);
}

TEST_F(WebTest, ShutdownCancelsTransfersUnderWay) {
    service.answer("/slow", ScriptedAnswer::delayed(8, 200, "late"));
    auto f = WebRequests::post(service.url("/slow"), {});
    // Waiting until the service has the request makes sure that the shutdown meets a transfer
    // under way and not one that has yet to start.
    ASSERT_TRUE(runner.until([&] { return !service.requests().empty(); }));
    auto started = std::chrono::steady_clock::now();
    WebRequests::shutdown();
    // Well below the scripted 8 seconds, so a shutdown that waited for the answer would fail here.
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count(), 2.0);
    EXPECT_EQ(WebRequests::pending(), 0u);
    runner.frames(2);
    // A cancelled request leaves its future unsettled, not completed with an error, so code
    // awaiting it does not go on after the shutdown.
    EXPECT_FALSE(f.ready());

    // A new request after the shutdown works again.
    service.answer("/ok", 200, "fine");
    EXPECT_EQ(await(WebRequests::post(service.url("/ok"), {})).body, "fine");
}

}  // namespace
