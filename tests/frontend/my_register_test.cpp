// The account panel: sign-up in three requests with a code checked on the device, sign-in,
// password recovery and sign-out, each message in the text language; a button waits while
// its request runs.
#include "services/level_catalogue.h"
#include "tests/frontend/account_fixture.h"

using namespace engine;
using onlinetest::Fields;
using testsupport::ScriptedAnswer;

namespace {

using namespace onlinetest;

// Adds nothing of its own; the name groups the tests, and the helpers and scripted service come
// from AccountTest.
class MyRegisterTest : public AccountTest {};

// Each case scripts the answer to the check, submits the form and compares what the panel shows
// once the requests are over. The answer is matched exactly: "Ok for verify" with a capital leaves
// the waiting text, though the button can be used again.
TEST_F(MyRegisterTest, TheSignUpChecksAnswerDecidesTheNextStep) {
    struct Case {
        const char* name;
        // "ir" selects the Persian messages; the other values used in these tests give the English
        // ones.
        const char* ip;
        ScriptedAnswer answer;
        const char* message;  // in signuptxt afterwards
        bool verifying;       // the code form is open and a code went out
    } cases[] = {
        {"ok", "", {200, "ok for verify"}, "code has been sent", true},
        {"ok in Persian", "ir", {200, "ok for verify"}, " کد ارسال شد لطفا پوشه هرزنامه یا اسپم را هم چک کنید", true},
        {"no answer", "", ScriptedAnswer::dropped(), "Server error!", false},
        {"empty", "ir", {200, ""}, "خطا ! لطفا بعدا تلاش کنید", false},
        {"name taken", "", {200, "username exist"}, "The username already exists!", false},
        {"email taken", "ir", {200, "email exist"}, "این ایمیل قبلا ثبت نام شده است", false},
        {"server error page", "", {500, "<h1>Internal Server Error</h1>"}, "...Please wait", false},
        {"another case", "", {200, "Ok for verify"}, "...Please wait", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Stored before open(), so that the panel starts in the language of the case.
        Settings::setString("ip", c.ip);
        service.answer(kCheckPath, c.answer);
        open();
        account().OpenSignupForm();
        // The form has to be visible beforehand, or the check that it gives way to the code form
        // would prove nothing.
        object("Signupform").setActive(true);
        // Requests pile up over the cases, so the count is taken before each one. Both paths are
        // added because the language decides which of them a code mail uses.
        size_t mails = requestsTo(kCodeEnglishPath).size() + requestsTo(kCodePersianPath).size();
        signUp();
        // Checked before the requests settle: the close button disappears as soon as the form is
        // submitted.
        EXPECT_FALSE(shown("closebtnSignup"));
        ASSERT_TRUE(settled());
        EXPECT_EQ(text("signuptxt"), c.message);
        EXPECT_TRUE(interactable("okforsignup"));
        EXPECT_EQ(shown("VerifyForm"), c.verifying);
        EXPECT_EQ(shown("Signupform"), !c.verifying);
        // The bool counts as 0 or 1, so this demands exactly one new code mail when the code form
        // opens and none otherwise.
        EXPECT_EQ(requestsTo(kCodeEnglishPath).size() + requestsTo(kCodePersianPath).size(), mails + c.verifying);
    }
}

TEST_F(MyRegisterTest, WhileTheCheckRunsASecondClickSendsNothing) {
    // The delay keeps the request open long enough for the checks and the second click below to
    // happen while it runs.
    service.answer(kCheckPath, ScriptedAnswer::delayed(0.3, 200, "username exist"));
    open();
    signUp();
    EXPECT_EQ(text("signuptxt"), "...Please wait");
    EXPECT_FALSE(interactable("okforsignup"));
    // A button that is not interactable refuses the click, which is what keeps the second request
    // from being sent.
    EXPECT_FALSE(click("okforsignup"));
    ASSERT_TRUE(settled());
    // Counted after everything has settled, so a request sent late would be seen as well.
    EXPECT_EQ(requestsTo(kCheckPath).size(), 1u);
    EXPECT_TRUE(interactable("okforsignup"));
}

// The form is checked on the device before the service is asked. The two passwords must agree to
// the letter: "Secret" and "secret" differ, and so do "secret" and "secret " with a blank at its
// end.
TEST_F(MyRegisterTest, AnIncompleteFormOrPasswordsThatDifferSendNothing) {
    struct Case {
        const char* name;
        const char* user;
        const char* email;
        const char* password;
        const char* confirmation;
        const char* ip;
        const char* message;
    } cases[] = {
        {"no user name", "", "s@e.com", "pw", "pw", "", "please fill in all required fields"},
        {"no e-mail", "Sara", "", "pw", "pw", "ir", "لطفا همه بخش ها را پر کنید"},
        {"no password", "Sara", "s@e.com", "", "pw", "", "please fill in all required fields"},
        {"no confirmation", "Sara", "s@e.com", "pw", "", "", "please fill in all required fields"},
        {"letter case differs", "Sara", "s@e.com", "Secret", "secret", "", "those passwords didn't match"},
        {"in Persian", "Sara", "s@e.com", "secret", "secret ", "ir", "پسورد ها با هم یکسان نیستند"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::setString("ip", c.ip);
        open();
        signUp(c.user, c.email, c.password, c.confirmation);
        ASSERT_TRUE(settled());
        EXPECT_EQ(text("signuptxt"), c.message);
    }
    // A single check after the loop is enough, because the requests of all the cases add up here.
    EXPECT_TRUE(requestsTo(kCheckPath).empty());
}

// Each of the three values is enough for the warning once it passes its limit: more than 1 coin,
// progress above 3 or more than 200 points. The first case sits exactly on all three limits and
// must not warn.
TEST_F(MyRegisterTest, OpeningTheSignUpFormWarnsOfWhatANewAccountReplaces) {
    struct Case {
        int coins, progress, points;
        bool warns;
    } cases[] = {
        {1, 3, 200, false}, {2, 3, 200, true}, {1, 4, 200, true}, {1, 3, 201, true}, {0, 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.coins) + " " + std::to_string(c.progress) + " " + std::to_string(c.points));
        Settings::setInt("cnAmnt", c.coins);
        Settings::setInt("savegsingle", c.progress);
        Settings::setInt("emtz", c.points);
        open();
        // Leftover text shows that opening the form also clears the message when there is nothing
        // to warn of.
        object("signuptxt").getComponent<Text>()->setText("old");
        account().OpenSignupForm();
        EXPECT_EQ(text("signuptxt"),
                  c.warns ? "? Attention ! signing out will erase all information , are you sure " : "");
        EXPECT_FALSE(shown("firsttitle"));
        EXPECT_TRUE(shown("closebtnSignup"));
    }
    // A stored e-mail is what makes the panel treat the player as signed in. The message then asks
    // for a sign-out first and the title stays, while the values left from the last case are all 0
    // and give no warning of their own.
    Settings::setString("email", "sara@example.com");
    Settings::setString("ip", "ir");
    open();
    account().OpenSignupForm();
    EXPECT_EQ(text("signuptxt"), "جهت ثبت نام بعنوان کاربر جدید میبایست ابتدا خروج از حساب را بزنید");
    EXPECT_TRUE(shown("firsttitle"));
}

// Runs both languages through the code mail and a mistyped code. The code is compared on the
// device, so a wrong one must not lead to the final sign-up request.
TEST_F(MyRegisterTest, TheCodeGoesOutInTheTextLanguageAndIsCheckedOnTheDevice) {
    for (const char* ip : {"ir", "eng"}) {
        SCOPED_TRACE(ip);
        Settings::setString("ip", ip);
        open();
        signUp();
        ASSERT_TRUE(settled());
        const std::string path = std::string(ip) == "ir" ? kCodePersianPath : kCodeEnglishPath;
        // Each language has its own path, so each round must find exactly one request on its path.
        // The assertion also protects the index in the next check.
        ASSERT_EQ(requestsTo(path).size(), 1u);
        EXPECT_EQ(requestsTo(path)[0].fields,
                  (Fields{{"pknkey", "org.wavegame.game"}, {"uname", "Sara"}, {"emailom", "sara@example.com"},
                          {"ehrazcod", mailedCode()}}));
        int code = std::stoi(mailedCode());
        // The range is half open: kCodeFrom can be drawn, kCodeTo cannot.
        EXPECT_GE(code, R::kCodeFrom);
        EXPECT_LT(code, R::kCodeTo);
        // The request carries the real code, but the trace must show it masked.
        EXPECT_EQ(support::tracedEvents("http").back()["fields"]["ehrazcod"], "***");

        // The right code with a blank in front. It has to be refused, so the typed text is
        // compared as it stands, without trimming.
        type("VerifyIF", " " + mailedCode());
        click("okforverifybtn");
        // Read right after the click, with no waiting, since no request is involved in the
        // refusal.
        EXPECT_EQ(text("signuptxt"), std::string(ip) == "ir" ? "کد وارد شده اشتباه است" : "wrong code!");
        ASSERT_TRUE(settled());
        EXPECT_TRUE(requestsTo(kFinalPath).empty());
        service.answer(path, 200, "");  // the next round's mail fails
    }
    EXPECT_EQ(text("signuptxt"), "wrong code!");
}

TEST_F(MyRegisterTest, AFailedCodeMailSaysSo) {
    // The status is 200, so it is the empty body that marks the mail as failed.
    service.answer(kCodeEnglishPath, 200, "");
    open();
    signUp();
    ASSERT_TRUE(settled());
    EXPECT_EQ(text("signuptxt"), "Error!");
    EXPECT_TRUE(interactable("okforverifybtn"));
    // The code form stays open with its button usable, even though the mail has failed.
    EXPECT_TRUE(shown("VerifyForm"));
}

TEST_F(MyRegisterTest, WithoutAMailedCodeNoCodeMatches) {
    open();
    // No sign-up has run, so no code was drawn. A code kept as a number that starts at zero would
    // match this input, and that must not count as verified.
    type("VerifyIF", "0");
    click("okforverifybtn");
    EXPECT_EQ(text("signuptxt"), "wrong code!");
    ASSERT_TRUE(settled());
    EXPECT_TRUE(requestsTo(kFinalPath).empty());
}

// The final request is sent once the code matches. Its answer must be exact here too: "signup
// success " with a blank at the end is reported as an error and stores no account.
TEST_F(MyRegisterTest, TheRightCodeSignsUpWithTheFormAsItWasChecked) {
    struct Case {
        ScriptedAnswer answer;
        const char* message;
        bool signedUp;
    } cases[] = {
        {{200, "signup success"}, "you have successfully signed up", true},
        {{200, "signup success "}, "error in sign up! please try again", false},
        {{500, "signup success"}, "you have successfully signed up", true},  // the answer decides
        {ScriptedAnswer::dropped(), "error in sign up! please try again", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // A case that succeeded leaves an account behind, which would make the next one start
        // signed in.
        Settings::setString("email", "");
        Settings::setString("uname", "");
        Settings::setString("country", "Germany");
        service.answer(kFinalPath, c.answer);
        open();
        signUp();
        ASSERT_TRUE(settled());
        // Edited between the check and the code. The request below must still carry "Sara", the
        // name that was checked, or a name the service never approved could be registered.
        type("UsernameIF", "changed after the check");
        type("VerifyIF", mailedCode());
        click("okforverifybtn");
        EXPECT_EQ(text("signuptxt"), "...Please wait");
        // Held from the moment of the click, so a second click cannot send the sign-up twice.
        EXPECT_FALSE(interactable("okforverifybtn"));
        ASSERT_TRUE(settled());
        // back() takes the request of this case, since those of the earlier cases are still in the
        // list.
        EXPECT_EQ(requestsTo(kFinalPath).back().fields,
                  (Fields{{"pknkey", "org.wavegame.game"}, {"uid", "device-7"}, {"uname", "Sara"},
                          {"email", "sara@example.com"}, {"passom", "secret-1"}, {"country", "Germany"}}));
        EXPECT_EQ(text("signuptxt"), "");
        EXPECT_EQ(text("successtxt"), c.message);
        EXPECT_TRUE(shown("successfullyPanel"));
        EXPECT_FALSE(interactable("okforverifybtn"));  // closing the result panel reloads the menu
        // The account is stored on the device only after a success; after a failure both values
        // keep the empty text set above.
        EXPECT_EQ(Settings::getString("email", ""), c.signedUp ? "sara@example.com" : "");
        EXPECT_EQ(Settings::getString("uname", ""), c.signedUp ? "Sara" : "");
        EXPECT_EQ(text("unametxt"), c.signedUp ? "Sara" : "Dear User you haven't sign up yet");  // the rank's answer
    }
    // Two of the four cases sign up, the first and the third, and each asks for the rank once.
    EXPECT_EQ(requestsTo(kRankPath).size(), 2u);  // after each sign-up that succeeded
}

// The answers are matched letter for letter, including the spelling "incorret password". An answer
// that is not recognised, like a dropped connection, clears the waiting text and shows no message.
TEST_F(MyRegisterTest, TheLogInAnswerDecidesWhatFollows) {
    struct Case {
        const char* name;
        const char* ip;
        ScriptedAnswer answer;
        const char* logintxt;
        const char* successtxt;
        bool signedIn;
    } cases[] = {
        {"signed in", "", {200, "user can login"}, "", "you have successfully signed in", true},
        {"signed in, Persian", "ir", {200, "user can login"}, "", "ورود شما موفقیت آمیز انجام شد", true},
        {"wrong password", "", {200, "incorret password"}, " wrong password! ", "", false},
        {"wrong password, Persian", "ir", {200, "incorret password"}, "پسورد اشتباه است", "", false},
        {"no such user", "", {200, "user doesnt exist"}, "The username does not exist", "", false},
        {"spelt right", "", {200, "incorrect password"}, "", "", false},
        {"no answer", "", ScriptedAnswer::dropped(), "", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Settings::setString("ip", c.ip);
        // Signs out what the previous case signed in, so that the e-mail checked below can only
        // come from this case.
        Settings::setString("email", "");
        service.answer(kLoginPath, c.answer);
        open();
        // The downloads of earlier cases are still listed, so the check at the end compares with
        // this count.
        size_t downloads = requestsTo(kProgressPath).size();
        signIn();
        // Read before the answer arrives, while the button is held.
        EXPECT_EQ(text("logintxt"), std::string(c.ip) == "ir" ? "درحال بررسی..." : "...Please wait ");
        EXPECT_FALSE(interactable("okforloginbtn"));
        ASSERT_TRUE(settled());
        EXPECT_TRUE(interactable("okforloginbtn"));
        EXPECT_EQ(text("logintxt"), c.logintxt);
        EXPECT_EQ(text("successtxt"), c.successtxt);
        EXPECT_EQ(shown("successfullyPanel"), c.signedIn);
        EXPECT_EQ(Settings::getString("email", ""), c.signedIn ? "sara@example.com" : "");
        // The progress is fetched once after a successful sign-in and not at all after a refusal.
        EXPECT_EQ(requestsTo(kProgressPath).size(), downloads + (c.signedIn ? 1 : 0));
    }
    // Every case types the same account, so looking at the first request is enough.
    EXPECT_EQ(requestsTo(kLoginPath)[0].fields,
              (Fields{{"pknkey", "org.wavegame.game"}, {"emailom", "sara@example.com"}, {"passom", "secret-1"}}));
}

TEST_F(MyRegisterTest, ASignInBringsTheProgressAndTheRank) {
    open();
    signIn();
    ASSERT_TRUE(settled());
    EXPECT_EQ(Settings::getString("uname", ""), "Sara");
    // This test never sets the points itself; they arrive with the progress download that follows
    // the sign-in.
    EXPECT_EQ(Settings::getInt("emtz", 0), 1200);
    EXPECT_EQ(requestsTo(kRankPath).size(), 1u);
    EXPECT_EQ(text("unametxt"), "Sara");
    // Closing the result panel reloads the menu, and the frame after it lets the new menu set its
    // labels.
    account().CloseSuccessPanel();
    frames(1);
    EXPECT_EQ(text("signInOutbtntxt"), "Sign Out");
    // The size goes with the wording: 13 for "Sign Out", while "Sign In" is shown at 18.
    EXPECT_EQ(object("signInOutbtntxt").getComponent<Text>()->style().size, 13);
}

// One field left empty is enough to refuse the log-in; the recovery form is tried with its e-mail
// missing.
TEST_F(MyRegisterTest, EmptyFieldsOfTheOtherFormsSendNothing) {
    open();
    type("LoginNameIF", "sara@example.com");
    click("okforloginbtn");
    EXPECT_EQ(text("logintxt"), "please fill in all required fields");
    // Changed without opening the menu again, so the message must follow the language stored at
    // the moment of the request.
    Settings::setString("ip", "ir");
    account().OkForForgetPassReq();
    EXPECT_EQ(text("forgettxt"), "لطفا همه بخش ها را پر کنید");
    // Gives a request sent by mistake the time to reach the service before the lists are checked
    // for being empty.
    ASSERT_TRUE(settled());
    EXPECT_TRUE(requestsTo(kLoginPath).empty());
    EXPECT_TRUE(requestsTo(kForgetPath).empty());
}

// Two answers have a message of their own. With any other answer, or none, the waiting text
// remains, but the button is released so that the player can try again.
TEST_F(MyRegisterTest, TheRecoveryAnswerIsShownOrThePleaseWaitStays) {
    struct Case {
        ScriptedAnswer answer;
        const char* message;
    } cases[] = {
        {{200, "forgottenpass has sent"}, "The password has been sent to your email"},
        {{200, "email doesnt exist"}, "The email does not exist"},
        {{200, "no such thing"}, "... Please wait"},
        {ScriptedAnswer::dropped(), "... Please wait"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        service.answer(kForgetPath, c.answer);
        open();
        // Opens the form through the panel's own handler before the e-mail is typed into it.
        account().OpenforgetPanel();
        EXPECT_TRUE(shown("forgetform"));
        type("ForgetEmailIF", "sara@example.com");
        click("okforforgetbtn");
        EXPECT_FALSE(interactable("okforforgetbtn"));
        ASSERT_TRUE(settled());
        EXPECT_TRUE(interactable("okforforgetbtn"));
        EXPECT_EQ(text("forgettxt"), c.message);
    }
    EXPECT_EQ(requestsTo(kForgetPath)[0].fields, (Fields{{"pknkey", "org.wavegame.game"}, {"emailom", "sara@example.com"}}));
}

// Fills in everything a sign-out touches, goes through the question once with a refusal and once
// with a yes, and then compares the settings and the reloaded menu.
TEST_F(MyRegisterTest, SigningOutWipesTheAccountAndReloadsTheMenu) {
    Settings::setString("email", "sara@example.com");
    Settings::setString("uname", "Sara");
    Settings::setInt("cnAmnt", 65);
    Settings::setInt("emtz", 1200);
    // Follows the catalogue, so new levels are included on their own. Levels without a points key
    // have nothing to store and are skipped; 77 is a mark that shows later which keys were wiped.
    for (const game::levels::Level& level : game::levels::catalogue())
        if (!level.pointsKey.empty()) Settings::setInt(std::string(level.pointsKey), 77);
    for (const char* key : {"savegsingle", "savegmultioff", "savegmultion"}) Settings::setInt(key, 150);
    Settings::setString("TwoFloors", "");
    Settings::setString("missionDialog", "seen");
    open();
    EXPECT_EQ(text("signInOutbtntxt"), "Sign Out");

    account().OpenLoginForm();  // signed in: the button asks whether to sign out
    EXPECT_TRUE(shown("SignoutAlert"));
    // The flag is raised together with the question; the sliding panels read it to keep the log-in
    // form in place.
    EXPECT_TRUE(R::signoutbool);
    account().CloseSignout();
    EXPECT_FALSE(shown("SignoutAlert"));
    EXPECT_FALSE(R::signoutbool);

    // The refusal must have changed nothing that stops the question from being asked again.
    account().OpenLoginForm();
    account().Okforsignout();
    EXPECT_FALSE(R::signoutbool);
    // The fallback "x" tells an empty value from a missing key: the wiped keys must be stored as
    // "". TwoFloors goes back to "locked" instead.
    for (const char* key : {"email", "uname", "pass", "TwoFloors", "missionDialog"})
        EXPECT_EQ(Settings::getString(key, "x"), std::string(key) == "TwoFloors" ? "locked" : "") << key;
    // -1 as the fallback shows that a 0 was really written and that the key was not merely
    // removed.
    EXPECT_EQ(Settings::getInt("cnAmnt", -1), 0);
    EXPECT_EQ(Settings::getInt("emtz", -1), 0);
    // Progress starts again at 1, not 0, in all three modes.
    for (const char* key : {"savegsingle", "savegmultioff", "savegmultion"}) EXPECT_EQ(Settings::getInt(key, 0), 1) << key;
    // The points of levels One and Nine are wiped, while those of Ten, Eleven and Twelve keep
    // their 77.
    EXPECT_EQ(Settings::getInt("emtzlevelOnesingle", -1), 0);
    EXPECT_EQ(Settings::getInt("emtzlevelNinesingle", -1), 0);
    for (const char* kept : {"emtzlevelTensingle", "emtzlevelElevensingle", "emtzlevelTwelvesingle"})
        EXPECT_EQ(Settings::getInt(kept, 0), 77) << kept;
    // The wipe must also be saved right away, before the next frame loads the menu.
    EXPECT_FALSE(support::tracedEvents("save").empty());

    frames(1);  // the menu again, signed out
    EXPECT_EQ(text("signInOutbtntxt"), "Sign In");
    EXPECT_EQ(object("signInOutbtntxt").getComponent<Text>()->style().size, 18);
    EXPECT_EQ(text("signuptxt"), "");
}

// An upload that failed earlier is tried a last time during the sign-out, and it must carry the
// values from before the wipe. Each case sets which of the two uploads is pending.
TEST_F(MyRegisterTest, ASignOutSendsThePendingUploadsBeforeTheWipe) {
    struct Case {
        bool score, progress;  // pending before the sign-out
    } cases[] = {{true, true}, {true, false}, {false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + std::to_string(c.progress));
        // Taken before the sign-out, because the requests of the earlier cases stay in the lists.
        size_t scores = requestsTo(kScorePath).size(), saves = requestsTo(kSavePath).size();
        Settings::setString("email", "sara@example.com");
        Settings::setInt("emtz", 1200);
        for (const char* key : {"savegsingle", "savegmultioff", "savegmultion"}) Settings::setInt(key, 150);
        // "error" marks an upload that still has to be repeated; without it the sign-out must not
        // send that upload.
        Settings::setString("emtiazInfo", c.score ? "error" : "");
        Settings::setString("lastAllsave", c.progress ? "error" : "");
        open();
        account().Okforsignout();
        ASSERT_TRUE(settled());
        // The bool adds 1 or 0, so a pending score is sent exactly once and a settled one not at
        // all.
        ASSERT_EQ(requestsTo(kScorePath).size(), scores + c.score);
        ASSERT_EQ(requestsTo(kSavePath).size(), saves + c.progress);
        if (c.score) {
            // The wipe sets the points to 0, so 1200 proves that the request was filled before it.
            EXPECT_EQ(requestsTo(kScorePath).back().fields,
                      (Fields{{"pknkey", "org.wavegame.game"}, {"email", "sara@example.com"}, {"emtz", "1200"}}));
        }
        if (c.progress) {
            // Likewise 150 for each mode; after the wipe these fields would read 1.
            EXPECT_EQ(requestsTo(kSavePath).back().fields,
                      (Fields{{"pknkey", "org.wavegame.game"}, {"email", "sara@example.com"}, {"savegsinglemode", "150"},
                              {"savegmultioffmode", "150"}, {"savegmultionmode", "150"}}));
        }
        // Nothing is left for a retry to send the wiped values over the account's.
        EXPECT_EQ(Settings::getString("emtiazInfo", "x"), "");
        EXPECT_EQ(Settings::getString("lastAllsave", "x"), "");
    }
}

// Labels are set when the menu opens, so the language is stored first and the menu opened again
// for the second one. "tr" gets the English texts. The rest walks through the panels: each way
// back must show the right form and hide the one it leaves.
TEST_F(MyRegisterTest, TheLabelsAndPanelsFollowTheTextLanguage) {
    Settings::setString("ip", "ir");
    open();
    EXPECT_EQ(text("logintitletxt"), "ورود به حساب");
    EXPECT_EQ(text("Tconpasstxt"), "تکرار پسورد");
    EXPECT_EQ(text("signInOutbtntxt"), "ورود");
    Settings::setString("ip", "tr");
    open();
    EXPECT_EQ(text("logintitletxt"), "SIGN IN");
    EXPECT_EQ(text("firsttitle"), "Sign up Form");

    account().OpenforgetPanel();
    EXPECT_FALSE(shown("firsttitle"));
    account().FromforgetToLogin();
    EXPECT_FALSE(shown("forgetform"));
    EXPECT_TRUE(shown("Loginform"));
    // Shown by hand, so that closing it can be tested without a sign-up and a mailed code.
    object("VerifyForm").setActive(true);
    account().CloseVerifyform();
    EXPECT_FALSE(shown("VerifyForm"));
    EXPECT_TRUE(shown("Signupform"));
    // Leads back to the first view from wherever the player is: title and choice panel visible,
    // code and recovery forms hidden.
    account().CloseAllPanel();
    EXPECT_TRUE(shown("firsttitle"));
    EXPECT_TRUE(shown("choosePanel"));
    EXPECT_FALSE(shown("VerifyForm"));
    EXPECT_FALSE(shown("forgetform"));
}

}  // namespace
