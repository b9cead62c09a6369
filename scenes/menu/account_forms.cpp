// The account panel's contents: every field of MyRegister, each object named after its field,
// in the forms the menu's shells provide; the forms' buttons also call the account's handlers.
#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "frontend/animate_menu_ui.h"
#include "frontend/my_register.h"
#include "scenes/menu/menu_look.h"
#include "scenes/menu/online_parts.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Vec2;
using R = game::MyRegister;

// 260 wide leaves 20 on each side of the 300-wide verify form.
constexpr Vec2 kField{260, 36};
constexpr Vec2 kFieldLabel{260, 24};
constexpr Vec2 kOk{200, 44};
constexpr int kLabelSize = 18;
constexpr int kStatusSize = 16;

// The child must already exist under this name and carry a Button, since both lookups are
// dereferenced directly.
engine::Button& buttonOf(GameObject& parent, const char* name) {
    return *parent.findChild(name)->getComponent<engine::Button>();
}

engine::Text& text(GameObject& parent, const std::string& name, Vec2 at, Vec2 size, int fontSize = kLabelSize) {
    return kit::label(parent, name, "", at, size, fontSize);
}

// A field's label and its entry below it.
engine::InputField& entry(GameObject& form, const char* label, engine::Handle<engine::Text>& labelField,
                          const char* name, float y, bool masked = false) {
    // 30 is half the label's height (12) plus half the entry's (18), so the two boxes meet without
    // overlapping: an entry at y = 135 has its label at 165.
    labelField = &text(form, label, {0, y + 30}, kFieldLabel);
    auto& field = kit::element<engine::InputField>(form, name, kit::kCentre, {0, y}, kField);
    field.setFontSize(18);
    field.setPassword(masked);
    return field;
}

// kit::button returns the button's text, not the button, and names the new object after the
// handler. The button is therefore looked up by the handler's name, and this must happen before
// setName changes it. The text goes into labelField, the Button to the caller.
engine::Button& okButton(GameObject& form, R& account, const char* name, const char* handler, const char* label,
                         engine::Handle<engine::Text>& labelField, float y) {
    labelField = &kit::button(form, account, handler, label, "", {0, y}, kOk);
    GameObject& button = *form.findChild(handler);
    button.setName(name);  // the field's name; "press" still finds it by its handler
    return *button.getComponent<engine::Button>();
}

// The shell must already contain the "CloseSignupform" button. Entries are 65 apart (135, 70, 5,
// -60), and the last two, the password and its confirmation, are masked. Each entry() call fills
// two fields of the account: the entry through its result and the label through the handle passed
// in.
void fillSignup(R& a, GameObject& form) {
    a.Signupform = &form;
    a.signuptitle = &text(form, "signuptitle", {-20, 200}, {200, 30}, 22);
    a.UsernameIF = &entry(form, "Tunametxt", a.Tunametxt, "UsernameIF", 135);
    a.RegEmailIF = &entry(form, "Temailtxt", a.Temailtxt, "RegEmailIF", 70);
    a.RegPassIF = &entry(form, "Tpasstxt", a.Tpasstxt, "RegPassIF", 5, true);
    a.RegPassConfirmIF = &entry(form, "Tconpasstxt", a.Tconpasstxt, "RegPassConfirmIF", -60, true);
    a.okforsignup = &okButton(form, a, "okforsignup", "OkForSignupReq", "oksignuptxt", a.oksignuptxt, -120);
    a.closebtnSignup = &buttonOf(form, "CloseSignupform").gameObject();
}

// The "forgetpassbtntxt" text and the "OpenForgetPassform" button come with the shell and are only
// looked up here; the title, the entries, the OK button and the status line are created.
void fillLogin(R& a, GameObject& form) {
    a.Loginform = &form;
    a.logintitletxt = &text(form, "logintitletxt", {-20, 135}, {200, 30}, 22);
    a.LoginNameIF = &entry(form, "emailTtxt", a.emailTtxt, "LoginNameIF", 70);
    a.LoginPassIF = &entry(form, "passTtxt", a.passTtxt, "LoginPassIF", 5, true);
    a.okforloginbtn = &okButton(form, a, "okforloginbtn", "OkForLoginReq", "signintxt", a.signintxt, -50);
    a.forgetpassbtntxt = form.findChild("forgetpassbtntxt")->getComponent<engine::Text>();
    a.forgetpassbtntxt->setFontSize(kStatusSize);  // the Persian question is long
    buttonOf(form, "OpenForgetPassform").bind(a, "OpenforgetPanel");
    a.logintxt = &text(form, "logintxt", {0, -145}, {280, 30}, kStatusSize);
}

// Needs the panel animation as well as the account, because the way back to sign-in involves both.
void fillForget(R& a, GameObject& form, game::AnimateMenuUi& panels) {
    a.forgetform = &form;
    a.forgetTitletxt = &text(form, "forgetTitletxt", {-20, 100}, {200, 30}, 22);
    a.ForgetEmailIF = &entry(form, "enterfrgemailtxt", a.enterfrgemailtxt, "ForgetEmailIF", 30);
    a.okforforgetbtn =
        &okButton(form, a, "okforforgetbtn", "OkForForgetPassReq", "reqpassforgetEtxt", a.reqpassforgetEtxt, -22);
    // Back to the sign-in form: the account's move, and the forms sliding with it.
    a.goforsignIntxt = &kit::button(form, a, "FromforgetToLogin", "goforsignIntxt", "", {0, -70}, {260, 36});
    // kit::button has already tied this button to the account's handler of the same name. These
    // two calls add the animation's handlers, so one press reaches three: the account changes its
    // state, this form closes and the sign-in form opens.
    buttonOf(form, "FromforgetToLogin").bind(panels, "CloseForgetPassform");
    buttonOf(form, "FromforgetToLogin").bind(panels, "OpenLoginform");
    a.forgettxt = &text(form, "forgettxt", {0, -108}, {280, 30}, kStatusSize);
}

// Over the sign-up form while the mailed code is typed.
void fillVerify(R& a, GameObject& account) {
    // A child of the account panel itself rather than of the sign-up form, so it has its own
    // visibility. It starts hidden.
    auto& verify = kit::element<engine::Panel>(account, "VerifyForm", kit::kCentre, {-140, 0}, {300, 300});
    verify.setColor({0.12f, 0.15f, 0.22f, 1});
    GameObject& v = verify.gameObject();
    v.setActive(false);
    a.VerifyForm = &v;
    a.verifytxt = &text(v, "verifytxt", {0, 55}, {280, 60}, kStatusSize);  // under the close button
    a.verifytxt->setWrap(true);
    a.VerifyIF = &kit::element<engine::InputField>(v, "VerifyIF", kit::kCentre, {0, -5}, kField);
    a.okforverifybtn = &okButton(v, a, "okforverifybtn", "OkForVerifyReq", "okverifytxt", a.okverifytxt, -70);
    kit::button(v, a, "CloseVerifyform", "CloseVerifyformLabel", "\u2715", {114, 118}, {56, 48});
}

// Adds what belongs to the panel as a whole: the title, the yellow message line at the bottom, the
// result panel and the sign-out question. Both boxes are created after the verify form, so they
// lie over it.
void fillAccountPanel(R& a, GameObject& account) {
    a.firsttitle = &text(account, "firsttitle", {0, 262}, {500, 40}, 26);
    a.signuptxt = &text(account, "signuptxt", {0, -272}, {840, 36}, kStatusSize);
    a.signuptxt->setColor({1, 0.9f, 0.4f, 1});

    auto& result = opaquePanel(account, "successfullyPanel", {560, 240}, false);
    a.successfullyPanel = &result;
    a.successtxt = &text(result, "successtxt", {0, 40}, {520, 90}, 22);
    a.successtxt->setWrap(true);
    kit::button(result, a, "CloseSuccessPanel", "CloseSuccessPanelLabel", "OK", {0, -70}, kOk);

    // Each braced group gives the target, its handler, the name of the label and the label's text.
    // The returned struct refers to the created parts, and their addresses go into the account's
    // fields below.
    kit::TwoButtonDialog question =
        kit::twoButtonDialog(account, "SignoutAlert", "signoutAlertTxt", "?", {a, "Okforsignout", "YesSignOuttxt", ""},
                             {a, "CloseSignout", "NoSignOuttxt", ""});
    question.panel.getComponent<engine::Panel>()->setColor(kPanelColor);
    a.SignoutAlert = &question.panel;
    a.signoutAlertTxt = &question.message;
    a.YesSignOuttxt = &question.first;
    a.NoSignOuttxt = &question.second;
}

}  // namespace

// The shells must be built first: panels, account, chooseform, signupform, loginform and
// forgetPassform are all dereferenced here, and their buttons are found by name. MyRegister is
// created in the scene itself, not under the panel it controls.
void buildAccountForms(MenuParts& parts) {
    game::AnimateMenuUi& panels = *parts.panels;
    auto& a = parts.account->scene().create("MyRegister").addComponent<R>();
    GameObject& account = *parts.account;
    GameObject& choose = *parts.chooseform;
    a.choosePanel = &choose;
    a.Signupbtntxt = choose.findChild("Signupbtntxt")->getComponent<engine::Text>();
    buttonOf(choose, "OpenSignupform").bind(a, "OpenSignupForm");
    // The sign-in button asks first whether to sign out; while it asks, the form stays put.
    engine::Button& signInOut = buttonOf(choose, "OpenLoginform");
    signInOut.bind(a, "OpenLoginForm");
    signInOut.bind(panels, "OpenLoginform");
    a.signInOutbtntxt = choose.findChild("signInOutbtntxt")->getComponent<engine::Text>();

    // The account's fields are filled form by form. The verify form and the panel's own boxes are
    // new children of the account panel, so their order here also decides which lies on top.
    fillSignup(a, *parts.signupform);
    fillLogin(a, *parts.loginform);
    fillForget(a, *parts.forgetPassform, panels);
    fillVerify(a, account);
    fillAccountPanel(a, account);

    // Closing a form, or the whole panel, sets the account's texts and panels back.
    buttonOf(*parts.signupform, "CloseSignupform").bind(a, "CloseSignupPanel");
    // The braced list compiles only if all pairs have one type, here an object pointer with a C
    // string. A new entry must keep to that, so pass &object for a reference. The sign-up form
    // stays out of the list because its close button calls a different handler.
    for (auto [form, close] : {std::pair{&choose, "Closechooseform"}, std::pair{parts.loginform, "CloseLoginform"},
                               std::pair{&account, "CloseSignup"}})
        buttonOf(*form, close).bind(a, "CloseAllPanel");
}

}  // namespace scenes::menu
