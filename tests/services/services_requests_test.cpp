// Building forms from the request table and telling how a request failed.
#include "engine/platform/settings.h"
#include "services/service_requests.h"
#include "services/web_failure.h"
#include "tests/support/frame_runner.h"
#include "tests/support/log_capture.h"
#include "tests/support/trace_capture.h"
#include "tests/support/web_double.h"

#include <gtest/gtest.h>

using namespace game::services;
using engine::WebOutcome;
using engine::WebResult;

namespace {

class ServicesRequestsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Settings::reset(); }
    void TearDown() override { engine::Settings::reset(); }
};

// Values are matched to the table's fields by position, after the package key, so reordering a
// row's fields would send values under the wrong names. The key is stored as "pkname" but sent as
// "pknkey".
TEST_F(ServicesRequestsTest, FormsStartWithTheStoredPackageKeyAndFollowTheTableOrder) {
    engine::Settings::setString("pkname", "org.wavegame.game");
    const ServiceRequest& score = serviceRequest(Request::ScoreUpload);
    EXPECT_EQ(score.path, "/zup/zupfiles/upscre.php");
    EXPECT_EQ(buildForm(score, {"a@b.c", "1700"}),
              (FormFields{{"pknkey", "org.wavegame.game"}, {"email", "a@b.c"}, {"emtz", "1700"}}));

    // The key is read when the form is built, and an absent one is sent empty.
    engine::Settings::remove("pkname");
    EXPECT_EQ(buildForm(serviceRequest(Request::Leaderboard), {}), (FormFields{{"pknkey", ""}}));

    // This overload takes the package key from the caller: "pk" is sent although nothing is stored
    // at this point.
    EXPECT_EQ(buildForm(serviceRequest(Request::ProgressUpload), "pk", {"a@b.c", "4", "0", "0"}),
              (FormFields{{"pknkey", "pk"},
                          {"email", "a@b.c"},
                          {"savegsinglemode", "4"},
                          {"savegmultioffmode", "0"},
                          {"savegmultionmode", "0"}}));
}

// A wrong count still yields a form with the table's fields: a missing value is sent empty and a
// surplus one is dropped, leaving the key and two fields. Each of the two calls logs one error,
// which must not quote the values, as they may include a password.
TEST_F(ServicesRequestsTest, AFormWithTooFewOrTooManyValuesIsReportedWithoutItsValues) {
    testsupport::LogCapture log;
    const ServiceRequest& logIn = serviceRequest(Request::LogIn);
    EXPECT_EQ(buildForm(logIn, "pk", {"a@b.c"}), (FormFields{{"pknkey", "pk"}, {"emailom", "a@b.c"}, {"passom", ""}}));
    EXPECT_EQ(buildForm(logIn, "pk", {"a@b.c", "secret1", "extra"}).size(), 3u);
    EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
    EXPECT_FALSE(log.contains("secret1"));
    EXPECT_FALSE(log.contains("a@b.c"));
}

TEST_F(ServicesRequestsTest, EveryRequestToTheGameServiceIsAFormPostLedByThePackageKey) {
    int gameRequests = 0;
    for (const ServiceRequest& request : allServiceRequests()) {
        if (request.service != Service::Game) continue;
        ++gameRequests;
        EXPECT_EQ(request.method, Method::Post) << request.path;
        // This has to be an ASSERT, because front() on an empty list is undefined.
        ASSERT_FALSE(request.fields.empty()) << request.path;
        EXPECT_EQ(request.fields.front().name, "pknkey") << request.path;
        EXPECT_TRUE(request.path.starts_with("/zup/zupfiles/")) << request.path;
    }
    EXPECT_EQ(gameRequests, 14);  // the sign-up code mail has a Persian and an English path
    // Each named request is its own row.
    EXPECT_EQ(serviceRequest(Request::ConnectivityProbe).number, 15);
    EXPECT_EQ(serviceRequest(Request::SignUpCodeEnglish).path, "/zup/zupfiles/enuehrz.php");
    EXPECT_EQ(serviceRequest(Request::Geolocation).fields.size(), 0u);
}

// The check runs both ways: a secret field that is not marked fails, and so does a marked field
// with another name. A new kind of secret therefore has to be added to the condition here as well
// as to the table. The total of 5 also catches a secret field that has disappeared from the table.
TEST_F(ServicesRequestsTest, PasswordsAndVerificationCodesAreMarkedSecretAndNothingElse) {
    int secrets = 0;
    for (const ServiceRequest& request : allServiceRequests())
        for (const FormField& field : request.fields) {
            bool secretName = field.name == "passom" || field.name == "ehrazcod";
            EXPECT_EQ(field.secret, secretName) << request.path << " " << field.name;
            secrets += field.secret;
        }
    EXPECT_EQ(secrets, 5);
    EXPECT_EQ(secretFields(serviceRequest(Request::FinalSignUp)), std::vector<std::string>{"passom"});
    EXPECT_TRUE(secretFields(serviceRequest(Request::ScoreUpload)).empty());
}

// The form goes through postForm() to a local double, so both sides can be compared: the service
// receives the real code, while the trace shows "***" in its place and leaves the ordinary fields
// readable.
TEST_F(ServicesRequestsTest, TheVerificationCodeReachesTheServiceButNeverTheTrace) {
    testsupport::FrameRunner runner;
    testsupport::WebDouble service;
    testsupport::TraceCapture trace;
    const ServiceRequest& codeMail = serviceRequest(Request::SignUpCodeEnglish);
    service.answer(std::string(codeMail.path), 200, "code has sent");
    engine::WebServices::set(service.baseUrl(), "", "");

    auto answer = postForm(codeMail, std::string(codeMail.path), buildForm(codeMail, "pk", {"ali", "a@b.c", "48213"}));
    // The answer becomes ready only while frames are being run, so the runner has to drive the
    // wait.
    EXPECT_TRUE(runner.until([&] { return answer.ready(); }));
    EXPECT_EQ(answer.value().body, "code has sent");
    EXPECT_EQ(service.requests().at(0).field("ehrazcod"), "48213");
    auto sent = trace.events("http");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["fields"]["ehrazcod"], "***");
    EXPECT_EQ(sent[0]["fields"]["emailom"], "a@b.c");
    // The whole trace is searched, not just the "http" event, so the code can't slip out through
    // another event or field.
    EXPECT_EQ(trace.dump().find("48213"), std::string::npos);

    // Requests are shut down while the double and the runner still exist. The service addresses
    // are global and would otherwise keep pointing at a double that is gone when the next test
    // runs.
    engine::WebRequests::shutdown();
    engine::WebServices::set("", "", "");
}

// Statuses from 400 up become an HttpError, yet the body is kept in both cases. That lets the
// table show which requests look at the status and which only at the text.
WebResult answered(long status, std::string body) {
    WebResult r;
    r.outcome = status >= 400 ? WebOutcome::HttpError : WebOutcome::Answer;
    r.status = status;
    r.body = std::move(body);
    return r;
}
// Outcome and status keep their defaults, which classify() has to treat as no answer; the
// Transport rows that use this result depend on it.
WebResult noAnswer() {
    WebResult r;
    r.error = "timed out";
    return r;
}

TEST_F(ServicesRequestsTest, FailuresAreClassifiedByWhatEachRequestChecks) {
    struct Case {
        Request request;
        WebResult result;
        Failure failure;
    };
    // The same result can be classified differently: a 500 is a Transport failure for
    // ProgressUpload but an Answer failure for ScoreUpload, where only the text counts. None means
    // that the answer was understood, not that the player got what was asked for: "incorret
    // password" is a listed answer to LogIn and so counts as None.
    const Case cases[] = {
        // Transport-checked: any answer body counts, an error status or no answer does not.
        {Request::ProgressUpload, answered(200, "error message"), Failure::None},
        {Request::ProgressUpload, answered(200, ""), Failure::None},
        {Request::ProgressUpload, answered(500, ""), Failure::Transport},
        {Request::ProgressUpload, answered(404, "not here"), Failure::Transport},
        {Request::ProgressUpload, noAnswer(), Failure::Transport},
        {Request::Leaderboard, noAnswer(), Failure::Transport},
        // Answer-checked: only a listed text, letter for letter.
        {Request::ScoreUpload, answered(200, "successfully score updated"), Failure::None},
        {Request::ScoreUpload, answered(200, "successfully score updated\n"), Failure::Answer},
        {Request::ScoreUpload, answered(200, "Successfully score updated"), Failure::Answer},
        {Request::ScoreUpload, answered(200, ""), Failure::Answer},
        {Request::ScoreUpload, answered(500, "Internal Server Error"), Failure::Answer},
        {Request::ScoreUpload, noAnswer(), Failure::Answer},
        {Request::LogIn, answered(200, "incorret password"), Failure::None},
        {Request::LogIn, answered(200, "incorrect password"), Failure::Answer},
        {Request::CheckSignUpName, answered(200, ""), Failure::Answer},
        // A whole-number answer.
        {Request::AddFreeCoin, answered(200, " 350\n"), Failure::None},
        {Request::AddFreeCoin, answered(200, "can not add coin"), Failure::Answer},
        {Request::AddFreeCoin, answered(200, ""), Failure::Answer},
    };
    for (const Case& c : cases)
        EXPECT_EQ(classify(c.result, serviceRequest(c.request)), c.failure)
            << serviceRequest(c.request).path << " status " << c.result.status << " \"" << c.result.body << '"';
}

// One request can have several listed answers, so the caller needs to know which one came, not
// just that one matched. An unlisted text gives no value, and a trailing space is enough for that.
TEST_F(ServicesRequestsTest, MatchedAnswerNamesTheTextThatCame) {
    const ServiceRequest& signUp = serviceRequest(Request::CheckSignUpName);
    EXPECT_EQ(matchedAnswer("email exist", signUp), "email exist");
    EXPECT_EQ(matchedAnswer("username exist", signUp), "username exist");
    EXPECT_EQ(matchedAnswer("email exist ", signUp), std::nullopt);
    EXPECT_EQ(matchedAnswer("", signUp), std::nullopt);
}

}  // namespace
