// Sign-in, password recovery and sign-out.
#include "engine/platform/settings.h"
#include "frontend/account_form.h"
#include "frontend/account_messages.h"
#include "frontend/get_data.h"
#include "frontend/leaderboard.h"
#include "frontend/my_register.h"
#include "services/level_catalogue.h"
#include "services/pending_upload.h"

namespace game {
namespace {

namespace msg = account_messages;
using services::Request;
using namespace account_form;

// Sent without waiting: the answer comes after the menu has reloaded and is not needed.
void sendNow(Request request, const std::vector<std::string>& values) {
    // The values carry no field names, so callers must list them in the order the request expects.
    const services::ServiceRequest& r = row(request);
    services::postForm(r, std::string(r.path), services::buildForm(r, values));
}

}  // namespace

// With an e-mail stored, this only raises the sign-out question and returns; Okforsignout and
// CloseSignout both lower the flag again. Otherwise it prepares the status lines and the caption,
// and does not itself show Loginform.
void MyRegister::OpenLoginForm() {
    engine::show(firsttitle, false);
    if (!engine::Settings::getString("email", "").empty()) {
        engine::show(SignoutAlert, true);
        signoutbool = true;
        return;
    }
    engine::setText(signuptxt, "");
    engine::setText(logintxt, "");
    showCaption(false);
}

// An empty field is answered on the spot and starts no request, so the pending values stay as they
// were.
void MyRegister::OkForLoginReq() {
    if (textOf(LoginNameIF).empty() || textOf(LoginPassIF).empty()) say(logintxt, msg::kFillAll);
    else startRoutine(SendLogin());
}

// Copies the fields, waits for the service and acts on its answer. The e-mail is stored only after
// the accepting answer, so a refused or failed sign-in leaves the settings untouched.
engine::Routine MyRegister::SendLogin() {
    pendingEmail = textOf(LoginNameIF);
    pendingPassword = textOf(LoginPassIF);
    say(logintxt, msg::kSigningIn);
    // Disabled until the answer arrives, so a second press cannot start a parallel request that
    // overwrites the pending values.
    enable(okforloginbtn, false);
    const auto& login = row(Request::LogIn);
    engine::FormFields form = services::buildForm(login, {pendingEmail, pendingPassword});
    engine::WebResult result = co_await services::postForm(login, loginUrl, std::move(form));
    // The form already took the password, so it is dropped before the answer is looked at,
    // whatever that answer is.
    pendingPassword.clear();
    enable(okforloginbtn, true);
    engine::setText(logintxt, "");
    std::string_view answer = answerOf(result, login);
    // The answers are matched as exact text, so these literals must keep the service's spelling,
    // this one included. An answer that matches none of the three leaves the status line empty.
    if (answer == "incorret password") {
        say(logintxt, msg::kWrongPassword);
    } else if (answer == "user doesnt exist") {
        say(logintxt, msg::kNoSuchUser);
    } else if (answer == "user can login") {
        engine::show(successfullyPanel, true);
        say(successtxt, msg::kSignedIn);
        // Uses the e-mail that was sent, not the field, which may have been edited during the
        // wait. It is stored before the two calls below so that they run with the new account in
        // the settings.
        engine::Settings::setString("email", pendingEmail);
        // The user name comes with the progress.
        if (auto* data = scene().findFirst<GetData>()) data->OkForGetUserData();
        if (auto* board = scene().findFirst<Leaderboard>()) board->ReqLBAndRank();
        engine::Settings::save();
    }
}

void MyRegister::OpenforgetPanel() {
    engine::show(firsttitle, false);
    engine::show(forgetform, true);
}

void MyRegister::FromforgetToLogin() {
    engine::show(forgetform, false);
    engine::show(Loginform, true);
}

void MyRegister::OkForForgetPassReq() {
    if (textOf(ForgetEmailIF).empty()) say(forgettxt, msg::kFillAll);
    else startRoutine(SendForgetPass());
}

// Only the e-mail is sent, and neither the settings nor pendingPassword changes.
engine::Routine MyRegister::SendForgetPass() {
    pendingEmail = textOf(ForgetEmailIF);
    say(forgettxt, msg::kRecovering);
    enable(okforforgetbtn, false);
    const auto& recovery = row(Request::ForgetPassword);
    engine::FormFields form = services::buildForm(recovery, {pendingEmail});
    engine::WebResult result = co_await services::postForm(recovery, forgetPassUrl, std::move(form));
    enable(okforforgetbtn, true);
    std::string_view answer = answerOf(result, recovery);
    // Anything else leaves "please wait" standing.
    if (answer == "email doesnt exist") say(forgettxt, msg::kNoSuchEmail);
    else if (answer == "forgottenpass has sent") say(forgettxt, msg::kPasswordSent);
}

void MyRegister::CloseSignout() {
    engine::show(SignoutAlert, false);
    signoutbool = false;
}

// The order matters: the uploads need the stored e-mail and values, so they go before the wipe,
// and the reload comes last so that the menu starts from the wiped settings.
void MyRegister::Okforsignout() {
    engine::show(SignoutAlert, false);
    showCaption(false);
    sendPendingUploads();
    ClearAccountData();
    say(signuptxt, msg::kSignedOut);
    signoutbool = false;
    engine::SceneManager::reload();
}

// An upload still pending goes out with the account's own values before they are wiped:
// afterwards its marker is cleared, so no retry can send the wiped values over the account's.
void MyRegister::sendPendingUploads() {
    // Without an e-mail there is no account to send to. The numbers become strings in the calls
    // below, so the later wipe cannot change what is sent.
    std::string email = engine::Settings::getString("email", "");
    if (email.empty()) return;
    if (services::isPending(services::kScoreMarker))
        sendNow(Request::ScoreUpload, {email, std::to_string(engine::Settings::getInt("emtz", 0))});
    if (services::isPending(services::kProgressMarker))
        sendNow(Request::ProgressUpload, {email, std::to_string(engine::Settings::getInt("savegsingle", 0)),
                                          std::to_string(engine::Settings::getInt("savegmultioff", 0)),
                                          std::to_string(engine::Settings::getInt("savegmultion", 0))});
}

// Puts the account's settings back to a new player's values. The language, sound and other
// settings not named here are left alone.
void MyRegister::ClearAccountData() {
    using namespace engine;
    for (const char* key : {"email", "uname", "pass"}) Settings::setString(key, "");
    Settings::setInt("cnAmnt", 0);
    Settings::setInt("emtz", 0);
    // The points of the five-, ten- and twenty-wave levels; the fifty-wave levels keep theirs.
    for (const levels::Level& level : levels::catalogue())
        if (!level.pointsKey.empty() && level.length != levels::Length::Fifty)
            Settings::setInt(std::string(level.pointsKey), 0);
    Settings::setString("TwoFloors", "locked");
    // Progress restarts at 1, not 0. With coins and points at 0 as well, hasProgress is then false
    // and the sign-up form shows no warning.
    for (const char* key : {"savegsingle", "savegmultioff", "savegmultion"}) Settings::setInt(key, 1);
    Settings::setString("missionDialog", "");
    // Both markers are cleared even when nothing was pending, and before the save, so the saved
    // settings hold no upload for the wiped values.
    services::markDone(services::kScoreMarker);
    services::markDone(services::kProgressMarker);
    Settings::save();
}

}  // namespace game
