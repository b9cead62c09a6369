// Shells of the online services' panels: the account panel with its four forms, the
// leaderboard and the notices, each at its closed place with its own close button, and the
// server-error alert. The account, leaderboard and notices components fill them in.
#include "engine/ui/button.h"
#include "frontend/animate_menu_ui.h"
#include "frontend/menu_lang.h"
#include "frontend/menu_manager.h"
#include "scenes/menu/menu_builder.h"
#include "scenes/menu/menu_look.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr engine::Color kFormColor{0.12f, 0.15f, 0.22f, 0.95f};

// A panel at its closed place that AnimateMenuUi slides; `close` is its closing handler.
engine::Panel& slidingPanel(GameObject& parent, const std::string& name, Vec2 closedAt, Vec2 size,
                            game::AnimateMenuUi& panels, const std::string& close) {
    auto& panel = kit::element<engine::Panel>(parent, name, kit::kCentre, closedAt, size);
    panel.setColor(kPanelColor);
    kit::button(panel.gameObject(), panels, close, close + "Label", "\u2715", {size.x / 2 - 36, size.y / 2 - 32},
                {56, 48});
    return panel;
}

void buildAccount(MenuParts& parts) {
    game::AnimateMenuUi& panels = *parts.panels;
    auto& account = slidingPanel(*parts.canvas, "Signup", {0, 750}, {900, 600}, panels, "CloseSignup");
    GameObject& a = account.gameObject();
    kit::button(a, panels, "Openchooseform", "OpenchooseformLabel", "\u263A", {0, 200}, {120, 64});

    // The forms sit in the account panel; closed, they wait off its left side. They are as tall
    // as their fields need and no wider than that side can hide.
    auto form = [&](const char* name, Vec2 closedAt, float height, const char* close) -> engine::Panel& {
        auto& f = slidingPanel(a, name, closedAt, {300, height}, panels, close);
        f.setColor(kFormColor);
        return f;
    };
    auto& choose = form("chooseform", {-212, 319}, 300, "Closechooseform");
    // The labels are the account's: "Sign up", and "Sign In" or "Sign Out".
    kit::button(choose.gameObject(), panels, "OpenSignupform", "Signupbtntxt", "+", {0, 40}, {200, 56});
    // Bound by the account part: the account's handler must see the sign-out question first.
    auto& signInOut = kit::element<engine::Button>(choose.gameObject(), "OpenLoginform", kit::kCentre, {0, -40}, {200, 56});
    kit::label(signInOut.gameObject(), "signInOutbtntxt", "\u2192", {0, 0}, {0, 0}, 24).stretch(4);
    auto& signup = form("signupform", {-800, 0}, 460, "CloseSignupform");
    auto& login = form("loginform", {-800, -70}, 330, "CloseLoginform");
    kit::button(login.gameObject(), panels, "OpenForgetPassform", "forgetpassbtntxt", "?", {0, -110}, {260, 36});
    auto& forgot = form("forgetPassform", {-800, -47}, 260, "CloseForgetPassform");

    auto& failed = kit::label(a, "gettingLogindata", "Getting data failed please login again", {0, -250}, {840, 48}, 22);
    failed.gameObject().setActive(false);
    parts.texts->gettingLogindata = &failed;
    parts.gettingLogindata = &failed;

    panels.Signup = &account;
    panels.chooseform = &choose;
    panels.signupform = &signup;
    panels.loginform = &login;
    panels.forgetPassform = &forgot;
    parts.account = &a;
    parts.chooseform = &choose.gameObject();
    parts.signupform = &signup.gameObject();
    parts.loginform = &login.gameObject();
    parts.forgetPassform = &forgot.gameObject();
}

void buildLeaderboard(MenuParts& parts) {
    auto& board = slidingPanel(*parts.canvas, "leaderboard", {-1000, 0}, {640, 560}, *parts.panels, "CloseLb");
    kit::label(board.gameObject(), "leaderboardTitle", "\u2605", {0, 230}, {200, 60}, 44).setColor({1, 0.85f, 0.2f, 1});
    parts.panels->leaderboard = &board;
    parts.leaderboard = &board.gameObject();
}

void buildNoticesAndAlert(MenuParts& parts) {
    // The notices' own panels go in here, over the menu and under the alert.
    parts.notices = &kit::layer(*parts.canvas, "notices");

    GameObject& alert = opaquePanel(*parts.canvas, "serverAlert", {720, 300}, false);
    parts.texts->serverAlerttxt = &kit::label(alert, "serverAlerttxt", "Server Error", {0, 50}, {660, 140}, 24);
    parts.texts->CloseSalerttxt = &kit::label(alert, "CloseSalerttxt", "Cancel", {0, 0}, {0, 0}, 24);
    auto& close = kit::element<engine::Button>(alert, "CloseSalert", kit::kCentre, {0, -95}, {220, 56});
    parts.texts->CloseSalerttxt->gameObject().setParent(&close.gameObject());
    parts.texts->CloseSalerttxt->stretch(4);
    parts.serverAlert = &alert;
    parts.serverAlertClose = &close;
}

}  // namespace

void buildOnlinePanels(MenuParts& parts) {
    buildLeaderboard(parts);
    buildAccount(parts);
    buildNoticesAndAlert(parts);
}

}  // namespace scenes::menu
