#pragma once
// The "Menu" scene, built in parts with the scene kit. Each part adds its objects and records in
// MenuParts what the later parts, and the online services' panels, wire to.

#include "engine/core/engine.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace game {
class AnimateMenuUi;
class MenuLang;
class MenuManager;
}  // namespace game

namespace scenes::menu {

struct MenuParts {
    engine::GameObject* canvas = nullptr;  // the menu's screen-space user interface
    game::MenuManager* menu = nullptr;
    game::MenuLang* texts = nullptr;         // sets every fixed text once the menu starts
    game::AnimateMenuUi* panels = nullptr;   // slides the panels below in and out

    // Shells of the online services' panels: each an empty panel at its place, with its own
    // close button; the account, leaderboard and notices components fill them.
    engine::GameObject* account = nullptr;         // "Signup", slid in by OpenSignup
    engine::GameObject* chooseform = nullptr;      // sign up or sign in
    engine::GameObject* signupform = nullptr;
    engine::GameObject* loginform = nullptr;
    engine::GameObject* forgetPassform = nullptr;
    engine::GameObject* leaderboard = nullptr;     // slid in by OpenLb
    engine::GameObject* notices = nullptr;         // the layer of the notice and update panels
    engine::GameObject* serverAlert = nullptr;     // the server-error alert, hidden
    engine::Button* serverAlertClose = nullptr;    // its close button, for the account to bind
    engine::Text* gettingLogindata = nullptr;      // the failed account-data message, in the account panel
};

void build(engine::Scene& scene);

// The parts, in the order build() runs them.
void buildBackdrop(engine::Scene& scene, MenuParts& parts);  // camera, canvas, music, controllers, title
void buildMainButtons(MenuParts& parts);                     // top bar, modes, account, quit, links
void buildLevelPanels(MenuParts& parts);                     // floor choice, level buttons and covers, alerts
void buildDialogs(MenuParts& parts);                         // language, story, contact, small panels, coins
void buildOnlinePanels(MenuParts& parts);                    // account, leaderboard, notices, server alert
void buildOnlineServices(MenuParts& parts);  // fills those: account forms, board, notices; lookups and retries

}  // namespace scenes::menu
