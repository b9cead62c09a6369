/*
 * Binds the account panel's buttons to their handlers, fills its texts in the player's language
 * and closes its forms, while the requests behind the forms run in the class's coroutines. The
 * constructor copies the fixed service paths and registers the handlers; onStart then picks the
 * code mail's request and writes the texts. No member records whether the player is signed in:
 * that is read from the "email" setting, which sign-in and the final sign-up fill and sign-out
 * empties. Closing the result panel reloads the scene, so everything shown is built again from the
 * settings.
 */
#include "frontend/my_register.h"

#include "engine/platform/settings.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frontend/account_messages.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

namespace msg = account_messages;
using services::LocalText;

// Pairs a text member with its Persian and English wording. A pointer to member names the field
// without an instance, so the table can be constexpr and a new label needs only a new row.
struct Label {
    MyRegister::H<engine::Text> MyRegister::*field;
    LocalText text;
};
constexpr Label kLabels[] = {
    {&MyRegister::firsttitle, {"فرم ثبت نام و ورود", "Sign up Form"}},
    {&MyRegister::Signupbtntxt, {"ثبت نام", "Sign up"}},
    {&MyRegister::YesSignOuttxt, {"بله", "Yes"}},
    {&MyRegister::NoSignOuttxt, {"خیر", "No"}},
    {&MyRegister::forgetTitletxt, {"فراموشی رمز", "forget password"}},
    {&MyRegister::enterfrgemailtxt, {"ایمیل خود را وارد کنید", "please enter your email"}},
    {&MyRegister::reqpassforgetEtxt, {"درخواست رمز", "Request password"}},
    {&MyRegister::goforsignIntxt, {"برو برای ورود", "go for sign in"}},
    {&MyRegister::verifytxt, {"یک کد به ایمیل شما ارسال شد", "please check your inbox or spam folder"}},
    {&MyRegister::okverifytxt, {"ثبت", "Enter code"}},
    {&MyRegister::logintitletxt, {"ورود به حساب", "SIGN IN"}},
    {&MyRegister::emailTtxt, {"ایمیل", "email"}},
    {&MyRegister::passTtxt, {"پسورد", "password"}},
    {&MyRegister::forgetpassbtntxt, {"رمز عبور خود را فراموش کرده اید؟", "forget password?"}},
    {&MyRegister::signintxt, {"ورود به حساب", "sign in"}},
    {&MyRegister::signuptitle, {"فرم ثبت نام", "SIGN UP"}},
    {&MyRegister::oksignuptxt, {"ثبت نام", "Sign up"}},
    {&MyRegister::Tunametxt, {"نام کاربری", "User name"}},
    {&MyRegister::Temailtxt, {"ایمیل", "email"}},
    {&MyRegister::Tpasstxt, {"پسورد", "password"}},
    {&MyRegister::Tconpasstxt, {"تکرار پسورد", "confirm password"}},
};

// A missing key and an empty one count the same, because sign-out stores "" instead of removing
// the key.
bool signedIn() { return !engine::Settings::getString("email", "").empty(); }

}  // namespace

// Four paths are fixed here; the code mail's path depends on the language and waits for onStart.
MyRegister::MyRegister()
    : signupCheckUrl(services::serviceRequest(services::Request::CheckSignUpName).path),
      finalSignupUrl(services::serviceRequest(services::Request::FinalSignUp).path),
      loginUrl(services::serviceRequest(services::Request::LogIn).path),
      forgetPassUrl(services::serviceRequest(services::Request::ForgetPassword).path) {
    // The handler names are plain strings: renaming a method leaves its string alone, and whatever
    // refers to the handler by name depends on that string.
    defineHandler("OkForSignupReq", [this] { OkForSignupReq(); });
    defineHandler("OkForVerifyReq", [this] { OkForVerifyReq(); });
    defineHandler("OkForLoginReq", [this] { OkForLoginReq(); });
    defineHandler("OkForForgetPassReq", [this] { OkForForgetPassReq(); });
    defineHandler("OpenLoginForm", [this] { OpenLoginForm(); });
    defineHandler("OpenSignupForm", [this] { OpenSignupForm(); });
    defineHandler("Okforsignout", [this] { Okforsignout(); });
    defineHandler("CloseSignout", [this] { CloseSignout(); });
    defineHandler("CloseSuccessPanel", [this] { CloseSuccessPanel(); });
    defineHandler("OpenforgetPanel", [this] { OpenforgetPanel(); });
    defineHandler("FromforgetToLogin", [this] { FromforgetToLogin(); });
    defineHandler("CloseAllPanel", [this] { CloseAllPanel(); });
    defineHandler("CloseSignupPanel", [this] { CloseSignupPanel(); });
    defineHandler("CloseVerifyform", [this] { CloseVerifyform(); });
}

void MyRegister::onStart() {
    // The code mail's language is the one the texts have when the panel starts.
    verificationMail_ = services::persianTexts() ? services::Request::SignUpCodePersian
                                                 : services::Request::SignUpCodeEnglish;
    // Taken from the same request as verificationMail_, since SendVerificationMail builds the form
    // from one and posts to the other.
    verificationMailUrl = services::serviceRequest(verificationMail_).path;
    // The flag is static and outlives a scene reload, so each start must reset it.
    signoutbool = false;
    ApplyAccountTexts();
}

void MyRegister::ApplyAccountTexts() {
    showCaption(signedIn());
    for (const Label& label : kLabels) engine::setText(this->*label.field, services::localText(label.text));
}

// The state is passed in, not read, because Okforsignout needs the signed-out caption before the
// stored e-mail is wiped.
void MyRegister::showCaption(bool isSignedIn) {
    engine::setText(signInOutbtntxt, services::localText(isSignedIn ? msg::kSignOut : msg::kSignIn));
    // The font size is set through the handle itself, so an unset handle has to be ruled out
    // first.
    if (signInOutbtntxt) signInOutbtntxt->setFontSize(isSignedIn ? msg::kSignOutFontSize : msg::kSignInFontSize);
}

void MyRegister::CloseSuccessPanel() {
    engine::show(successfullyPanel, false);
    engine::show(choosePanel, true);
    engine::show(VerifyForm, false);
    showCaption(true);
    gameObject().setActive(false);
    // Every component starts again with the new account.
    engine::SceneManager::reload();
}

void MyRegister::CloseAllPanel() {
    engine::setText(signuptxt, "");
    engine::setText(logintxt, "");
    engine::show(firsttitle, true);
    engine::show(choosePanel, true);
    engine::show(VerifyForm, false);
    engine::show(forgetform, false);
}

// Goes one step back and keeps the pending values and the code. If the sign-up check then passes
// again, both are replaced.
void MyRegister::CloseVerifyform() {
    engine::show(VerifyForm, false);
    engine::show(Signupform, true);
}

// What a script may check; the password and the code never appear.
void MyRegister::describe(nlohmann::json& probe) const {
    probe["pendingUserName"] = pendingUserName;
    probe["pendingEmail"] = pendingEmail;
    probe["passwordPending"] = !pendingPassword.empty();
    // Turns true once a code is drawn, before the mail request is answered.
    probe["codeMailed"] = verificationCode != 0;
    probe["signoutbool"] = signoutbool;
}

}  // namespace game
