/*
 * Scripts successful answers for the account, progress and rank requests and wires a MyRegister to
 * objects that a test finds by name. SetUp stores the answers before a scene is opened, and build
 * then creates the objects and fills the component's fields. The helpers only type and click, so a
 * test has to wait until the requests have settled before it looks at their effects. To try a
 * failure, a test replaces one answer before the request goes out.
 */
#pragma once
// The account panel in a small scene, every field of MyRegister an object named after it, with
// a leaderboard and a progress download beside it as in the menu.

#include "frontend/get_data.h"
#include "frontend/leaderboard.h"
#include "frontend/my_register.h"
#include "tests/support/online_scene.h"

namespace onlinetest {

inline const std::string kCheckPath = "/zup/zupfiles/checksbtnam.php";
inline const std::string kCodeEnglishPath = "/zup/zupfiles/enuehrz.php";
inline const std::string kCodePersianPath = "/zup/zupfiles/iruehrz.php";
inline const std::string kFinalPath = "/zup/zupfiles/finalinsertsignup.php";
inline const std::string kLoginPath = "/zup/zupfiles/vorod.php";
inline const std::string kForgetPath = "/zup/zupfiles/irforgetpass.php";
inline const std::string kProgressPath = "/zup/zupfiles/getgdata.php";
inline const std::string kRankPath = "/zup/zupfiles/rank.php";
// SetUp below scripts no answer for this path or for kSavePath.
inline const std::string kScorePath = "/zup/zupfiles/upscre.php";
inline const std::string kSavePath = "/zup/zupfiles/saveg.php";

class AccountTest : public OnlineSceneTest {
protected:
    using R = game::MyRegister;

    void SetUp() override {
        // The base comes first, because the answers below are stored in the service it prepares. A
        // derived fixture calls this SetUp before adding its own settings.
        OnlineSceneTest::SetUp();
        service.answer(kCheckPath, 200, "ok for verify");
        // Both code paths answer alike, so a sign-up goes on whichever language the panel picks.
        service.answer(kCodeEnglishPath, 200, "code has sent");
        service.answer(kCodePersianPath, 200, "code has sent");
        service.answer(kFinalPath, 200, "signup success");
        service.answer(kLoginPath, 200, "user can login");
        service.answer(kForgetPath, 200, "forgottenpass has sent");
        // Name, points 1200, coins 65, the three saved game numbers and last the blocked flag,
        // where 0 means not blocked.
        service.answer(kProgressPath, 200, "Sara#1200#65#7#104#203#0");
        service.answer(kRankPath, 200, "4#1200#Sara");
    }

    void build(engine::Scene&) override {
        auto& reg = make<R>("MyRegister");
        // Each entry pairs an object's name with a pointer to the member that is to hold it, so
        // one loop can create and assign them all. A new field needs only a new entry.
        const std::pair<const char*, R::H<engine::GameObject> R::*> panels[] = {
            {"choosePanel", &R::choosePanel},      {"Signupform", &R::Signupform},
            {"Loginform", &R::Loginform},          {"VerifyForm", &R::VerifyForm},
            {"forgetform", &R::forgetform},        {"successfullyPanel", &R::successfullyPanel},
            {"SignoutAlert", &R::SignoutAlert},    {"closebtnSignup", &R::closebtnSignup},
        };
        // Only choosePanel starts shown. The name is made a std::string because comparing two
        // character pointers would compare addresses.
        for (auto [name, field] : panels) reg.*field = &panel(name, std::string(name) == "choosePanel");
        const std::pair<const char*, R::H<engine::InputField> R::*> inputs[] = {
            {"UsernameIF", &R::UsernameIF},   {"RegEmailIF", &R::RegEmailIF},   {"RegPassIF", &R::RegPassIF},
            {"RegPassConfirmIF", &R::RegPassConfirmIF}, {"VerifyIF", &R::VerifyIF}, {"LoginNameIF", &R::LoginNameIF},
            {"LoginPassIF", &R::LoginPassIF}, {"ForgetEmailIF", &R::ForgetEmailIF},
        };
        for (auto [name, field] : inputs) reg.*field = &make<engine::InputField>(name);
        // This has to follow the loop above: until then the fields refer to no input.
        for (auto field : {&R::RegPassIF, &R::RegPassConfirmIF, &R::LoginPassIF}) (reg.*field)->setPassword(true);
        const std::tuple<const char*, R::H<engine::Button> R::*, const char*> buttons[] = {
            {"okforsignup", &R::okforsignup, "OkForSignupReq"},
            {"okforverifybtn", &R::okforverifybtn, "OkForVerifyReq"},
            {"okforloginbtn", &R::okforloginbtn, "OkForLoginReq"},
            {"okforforgetbtn", &R::okforforgetbtn, "OkForForgetPassReq"},
        };
        // The third entry is the name of the handler the click calls on reg, so it has to match a
        // name MyRegister knows.
        for (auto [name, field, handler] : buttons) reg.*field = &button(name, reg, handler);
        const std::pair<const char*, R::H<engine::Text> R::*> texts[] = {
            {"signuptxt", &R::signuptxt},   {"logintxt", &R::logintxt},           {"forgettxt", &R::forgettxt},
            {"successtxt", &R::successtxt}, {"signInOutbtntxt", &R::signInOutbtntxt}, {"firsttitle", &R::firsttitle},
            {"logintitletxt", &R::logintitletxt}, {"Tconpasstxt", &R::Tconpasstxt},
        };
        for (auto [name, field] : texts) reg.*field = &make<engine::Text>(name);

        // Only the greeting and the coin text are set on these two; their other fields stay as
        // constructed.
        auto& board = make<game::Leaderboard>("Leaderboard");
        board.unametxt = &make<engine::Text>("unametxt");
        make<game::GetData>("GetData").CoinTxt = &make<engine::Text>("CoinTxt");
    }

    // Looked up again at each call, so it follows the scene that is open now. A scene holding a
    // MyRegister has to be open, since the result is dereferenced unchecked.
    static R& account() { return *scene().findFirst<R>(); }
    // The sign-up form filled in and sent.
    void signUp(const std::string& name = "Sara", const std::string& email = "sara@example.com",
                const std::string& password = "secret-1", const std::string& confirmation = "secret-1") {
        type("UsernameIF", name);
        type("RegEmailIF", email);
        type("RegPassIF", password);
        type("RegPassConfirmIF", confirmation);
        click("okforsignup");
    }
    void signIn(const std::string& email = "sara@example.com", const std::string& password = "secret-1") {
        // The login name field takes the e-mail address, which is posted as "emailom"; the user
        // name plays no part.
        type("LoginNameIF", email);
        type("LoginPassIF", password);
        click("okforloginbtn");
    }
    // The code mailed by the last code request.
    std::string mailedCode() const {
        // The panel sends the code itself in the field "ehrazcod", so the test can read it from
        // the recorded request instead of a mail. No request, or one without that field, gives an
        // empty string.
        auto english = requestsTo(kCodeEnglishPath), persian = requestsTo(kCodePersianPath);
        auto& last = english.empty() ? persian : english;
        return last.empty() ? "" : last.back().field("ehrazcod").value_or("");
    }
};

}  // namespace onlinetest
