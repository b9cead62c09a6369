// Passwords travel only in the account requests' secret fields: they reach the service exactly,
// percent-encoded by the web layer, and nowhere else: not the settings file, the log, the trace
// or a probe; the one under way is forgotten once its request is answered.
#include "engine/runner/probe.h"
#include "tests/frontend/account_fixture.h"
#include "tests/support/temp_dir.h"

#include <nlohmann/json.hpp>

using namespace engine;
using onlinetest::Fields;

namespace {

using namespace onlinetest;

const std::string kPassword = "a&b=c+d%";
const std::string kPersianName = "علی رضا";

class AccountSecretsTest : public AccountTest {
protected:
    void SetUp() override {
        AccountTest::SetUp();
        ASSERT_EQ(Settings::open(folder.path()), "");
        Settings::setString("pkname", "org.wavegame.game");
        Settings::setString("uid", "device-7");
    }
    // Everything the password could have leaked into.
    std::string everywhere() {
        Settings::save();
        Settings::flush();
        std::string all = testsupport::readFile(folder.file(Settings::kFileName));
        for (auto& line : log.lines()) all += line.text + "\n";
        for (auto& event : Trace::collected()) all += event.dump() + "\n";
        for (const char* name : {"MyRegister", "RegPassIF", "RegPassConfirmIF", "LoginPassIF"})
            all += probeObject(object(name)).dump() + "\n";
        return all;
    }
    static bool passwordPending() {
        nlohmann::json probe;
        account().describe(probe);
        return probe["passwordPending"].get<bool>();
    }

    testsupport::TempDir folder;
};

TEST_F(AccountSecretsTest, APasswordReachesTheServiceExactlyAndNothingElse) {
    open();
    signUp(kPersianName, "sara@example.com", kPassword, kPassword);
    EXPECT_TRUE(passwordPending());
    ASSERT_TRUE(settled());
    EXPECT_EQ(requestsTo(kCheckPath)[0].fields, (Fields{{"pknkey", "org.wavegame.game"}, {"uname", kPersianName},
                                                       {"emailom", "sara@example.com"}, {"passom", kPassword}}));
    EXPECT_TRUE(passwordPending());  // the final sign-up still needs it
    type("VerifyIF", mailedCode());
    click("okforverifybtn");
    ASSERT_TRUE(settled());
    EXPECT_EQ(requestsTo(kFinalPath)[0].field("passom"), kPassword);
    EXPECT_EQ(requestsTo(kFinalPath)[0].fields.size(), 6u);
    EXPECT_FALSE(passwordPending());

    open();
    signIn("sara@example.com", kPassword);
    ASSERT_TRUE(settled());
    EXPECT_EQ(requestsTo(kLoginPath)[0].fields,
              (Fields{{"pknkey", "org.wavegame.game"}, {"emailom", "sara@example.com"}, {"passom", kPassword}}));
    EXPECT_FALSE(passwordPending());
    EXPECT_EQ(object("LoginPassIF").getComponent<InputField>()->displayText(), std::string(kPassword.size(), '*'));

    for (const auto& post : support::tracedEvents("http")) {
        if (post["fields"].contains("passom")) {
            EXPECT_EQ(post["fields"]["passom"], "***");
        }
    }
    std::string all = everywhere();
    EXPECT_EQ(all.find(kPassword), std::string::npos);
    EXPECT_EQ(all.find("a&b"), std::string::npos);
    // The search itself works: the file holds the account, the trace the user name.
    EXPECT_NE(testsupport::readFile(folder.file(Settings::kFileName)).find("sara@example.com"), std::string::npos);
    EXPECT_NE(all.find(kPersianName), std::string::npos);
}

TEST_F(AccountSecretsTest, AFailedSignUpCheckForgetsThePassword) {
    service.answer(kCheckPath, 200, "email exist");
    open();
    signUp("Sara", "sara@example.com", kPassword, kPassword);
    ASSERT_TRUE(settled());
    EXPECT_FALSE(passwordPending());
    EXPECT_EQ(everywhere().find(kPassword), std::string::npos);
}

}  // namespace
