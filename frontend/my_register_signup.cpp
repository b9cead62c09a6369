// Sign-up in three requests: the name and e-mail check, the code mail, and the final sign-up
// once the player has typed the mailed code.
#include "engine/platform/settings.h"
#include "frontend/account_form.h"
#include "frontend/account_messages.h"
#include "frontend/leaderboard.h"
#include "frontend/my_register.h"

namespace game {
namespace {

namespace msg = account_messages;
using services::Request;
using namespace account_form;

// Whether the player has anything a new account would replace.
bool hasProgress() {
    // Any one condition is enough, and the limits themselves do not count: 1 coin, progress 3 and
    // 200 points give false, while 2 coins alone give true.
    return engine::Settings::getInt("cnAmnt", 0) > 1 || engine::Settings::getInt("savegsingle", 0) > 3 ||
           engine::Settings::getInt("emtz", 0) > 200;
}

}  // namespace

// While signed in, the form only says to sign out first. Otherwise the status lines are emptied
// before the warning about existing progress is written, or the warning would be lost.
void MyRegister::OpenSignupForm() {
    engine::show(closebtnSignup, true);
    if (!engine::Settings::getString("email", "").empty()) {
        say(signuptxt, msg::kSignOutFirst);
        return;
    }
    engine::show(firsttitle, false);
    engine::setText(signuptxt, "");
    engine::setText(logintxt, "");
    if (hasProgress()) say(signuptxt, msg::kProgressWillGo);
}

// Checks what can be judged locally, empty fields first and then the repeated password, so that
// the service is asked only about a complete form.
void MyRegister::OkForSignupReq() {
    std::string password = textOf(RegPassIF);
    if (textOf(RegEmailIF).empty() || textOf(UsernameIF).empty() || password.empty() || textOf(RegPassConfirmIF).empty()) {
        say(signuptxt, msg::kFillAll);
        return;
    }
    if (textOf(RegPassConfirmIF) != password) {
        say(signuptxt, msg::kPasswordsDiffer);
        return;
    }
    say(signuptxt, msg::kChecking);
    startRoutine(SendSignupCheck());
}

// The pending values are copied once here, and the mail and the final sign-up use these copies.
// Edits made to the fields while a request runs therefore cannot change the account being created.
engine::Routine MyRegister::SendSignupCheck() {
    pendingUserName = textOf(UsernameIF);
    pendingEmail = textOf(RegEmailIF);
    pendingPassword = textOf(RegPassIF);
    engine::show(closebtnSignup, false);
    enable(okforsignup, false);
    const auto& check = row(Request::CheckSignUpName);
    engine::FormFields form = services::buildForm(check, {pendingUserName, pendingEmail, pendingPassword});
    engine::WebResult result = co_await services::postForm(check, signupCheckUrl, std::move(form));
    enable(okforsignup, true);
    // An empty body is caught first and reported as a server error, apart from the service's own
    // refusals.
    if (result.body.empty()) {
        say(signuptxt, msg::kServerError);
    } else if (std::string_view answer = answerOf(result, check); answer == "username exist") {
        say(signuptxt, msg::kUserNameTaken);
    } else if (answer == "email exist") {
        say(signuptxt, msg::kEmailTaken);
    } else if (answer == "ok for verify") {
        // The password waits for the final sign-up, which needs it.
        engine::show(Signupform, false);
        engine::show(VerifyForm, true);
        // The mail runs as its own routine. Returning here skips the clearing below, which is
        // meant for the outcomes that end the sign-up.
        startRoutine(SendVerificationMail());
        co_return;
    }
    pendingPassword.clear();
}

engine::Routine MyRegister::SendVerificationMail() {
    // The upper bound is excluded, so codes run from 11111 to 99998: always five digits with no
    // leading zero, which keeps the text form unambiguous. A new draw replaces the earlier code.
    verificationCode = engine::Random::range(kCodeFrom, kCodeTo);
    engine::setText(signuptxt, "");
    enable(okforverifybtn, false);
    const auto& mail = row(verificationMail_);
    engine::FormFields form = services::buildForm(mail, {pendingUserName, pendingEmail, std::to_string(verificationCode)});
    engine::WebResult result = co_await services::postForm(mail, verificationMailUrl, std::move(form));
    enable(okforverifybtn, true);
    if (result.body.empty()) say(signuptxt, msg::kCodeNotSent);
    else if (answerOf(result, mail) == "code has sent") say(signuptxt, msg::kCodeSent);
}

// The code is checked here, letter for letter; the service is not asked. No code mailed, no match.
void MyRegister::OkForVerifyReq() {
    // Text is compared, not numbers: for the code 54321, "054321" does not match. The test for 0
    // keeps a typed "0" from passing before a code is drawn.
    if (verificationCode != 0 && textOf(VerifyIF) == std::to_string(verificationCode)) startRoutine(SendFinalSignup());
    else say(signuptxt, msg::kWrongCode);
}

engine::Routine MyRegister::SendFinalSignup() {
    say(signuptxt, msg::kChecking);
    // Puts the values being sent back into the fields, so the form agrees with the request even if
    // the player edited it meanwhile.
    if (UsernameIF) UsernameIF->setText(pendingUserName);
    if (RegEmailIF) RegEmailIF->setText(pendingEmail);
    if (RegPassIF) RegPassIF->setText(pendingPassword);
    enable(okforverifybtn, false);  // stays so: closing the result panel reloads the menu
    const auto& signUp = row(Request::FinalSignUp);
    // A user id or country that was never stored goes out as an empty string.
    engine::FormFields form =
        services::buildForm(signUp, {engine::Settings::getString("uid", ""), pendingUserName, pendingEmail, pendingPassword,
                                    engine::Settings::getString("country", "")});
    engine::WebResult result = co_await services::postForm(signUp, finalSignupUrl, std::move(form));
    // This was the password's last use, so it is dropped on success and failure alike.
    pendingPassword.clear();
    engine::setText(signuptxt, "");
    // Everything but the exact success text counts as failure, and the settings then stay
    // unchanged.
    if (answerOf(result, signUp) != "signup success") {
        say(successtxt, msg::kSignUpFailed);
        engine::show(successfullyPanel, true);
        co_return;
    }
    say(successtxt, msg::kSignedUp);
    engine::show(successfullyPanel, true);
    // Storing the e-mail is what makes the player signed in, so it happens only here, after the
    // service has accepted, and before the leaderboard is asked for the rank.
    engine::Settings::setString("uname", pendingUserName);
    engine::Settings::setString("email", pendingEmail);
    engine::Settings::save();
    if (auto* board = scene().findFirst<Leaderboard>()) board->ReqLBAndRank();
}

}  // namespace game
