#pragma once
// The menu's account panel: sign-up with a code mailed to the player, sign-in (points, coins,
// progress and rank come with it), password recovery and sign-out. "email" set in the settings
// store means signed in. Passwords only travel in the requests' secret fields: none is stored,
// logged, traced or probed, and the one under way is forgotten once its request is answered.

#include "engine/core/engine.h"
#include "services/service_requests.h"

#include <string>

namespace engine {
class Button;
class InputField;
class Text;
struct WebResult;
}  // namespace engine

namespace game {

class MyRegister : public engine::Component {
public:
    template <class T>
    using H = engine::Handle<T>;

    // Panels.
    H<engine::GameObject> Signupform, Loginform, VerifyForm, forgetform, choosePanel, successfullyPanel, SignoutAlert,
        closebtnSignup;
    // Input fields; the password fields are masked.
    H<engine::InputField> UsernameIF, RegEmailIF, RegPassIF, RegPassConfirmIF, VerifyIF, LoginNameIF, LoginPassIF,
        ForgetEmailIF;
    // Disabled while their request runs.
    H<engine::Button> okforsignup, okforverifybtn, okforloginbtn, okforforgetbtn;
    // Status lines, the sign-in/sign-out caption and the panel title.
    H<engine::Text> signuptxt, logintxt, forgettxt, successtxt, signInOutbtntxt, firsttitle;
    // Labels.
    H<engine::Text> Signupbtntxt, YesSignOuttxt, NoSignOuttxt, forgetTitletxt, enterfrgemailtxt, reqpassforgetEtxt,
        goforsignIntxt, verifytxt, okverifytxt, logintitletxt, emailTtxt, passTtxt, forgetpassbtntxt, signintxt,
        signuptitle, oksignuptxt, Tunametxt, Temailtxt, Tpasstxt, Tconpasstxt, signoutAlertTxt;

    // The sign-up, sign-in or recovery under way, from the input fields when it started.
    std::string pendingUserName, pendingEmail, pendingPassword;
    int verificationCode = 0;  // 0 until a code has been mailed
    std::string signupCheckUrl, verificationMailUrl, finalSignupUrl, loginUrl, forgetPassUrl;

    // True while the sign-out question shows: the menu animation then leaves the log-in form.
    static inline bool signoutbool = false;

    static constexpr int kCodeFrom = 11111;  // codes are drawn from here, up to kCodeTo excluded
    static constexpr int kCodeTo = 99999;

    MyRegister();

    // Sign-up.
    void OpenSignupForm();
    void OkForSignupReq();
    void OkForVerifyReq();
    void CloseSignupPanel() { CloseAllPanel(); }
    void CloseVerifyform();
    // Sign-in; while signed in the same button asks whether to sign out.
    void OpenLoginForm();
    void OkForLoginReq();
    // Password recovery.
    void OpenforgetPanel();
    void FromforgetToLogin();
    void OkForForgetPassReq();
    // Sign-out: yes and no.
    void Okforsignout();
    void CloseSignout();
    // Closing.
    void CloseSuccessPanel();
    void CloseAllPanel();

    void onStart() override;
    void describe(nlohmann::json& probe) const override;

private:
    void ApplyAccountTexts();
    void showCaption(bool signedIn);
    engine::Routine SendSignupCheck();
    engine::Routine SendVerificationMail();
    engine::Routine SendFinalSignup();
    engine::Routine SendLogin();
    engine::Routine SendForgetPass();
    void sendPendingUploads();
    void ClearAccountData();

    services::Request verificationMail_ = services::Request::SignUpCodeEnglish;
};

}  // namespace game
