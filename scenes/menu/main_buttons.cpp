// The menu's own buttons: the top bar (coins, points, the sign-up reminder, language, sound,
// sharing), the column of modes with the account and quit buttons, and the links at the sides.
// The bottom left corner stays free for the log console's button.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "frontend/animate_menu_ui.h"
#include "frontend/menu_lang.h"
#include "frontend/menu_manager.h"
#include "frontend/shine_button.h"
#include "scenes/menu/menu_builder.h"
#include "scenes/menu/menu_look.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kTop{0.5f, 1}, kTopLeft{0, 1}, kTopRight{1, 1}, kLeft{0, 0.5f}, kRight{1, 0.5f}, kBottomRight{1, 0};
constexpr Vec2 kIcon{64, 52};
constexpr Vec2 kModeButton{360, 64};

// A small square button with a symbol.
engine::Button& iconButton(GameObject& parent, engine::Component& target, const std::string& handler,
                           const char* symbol, Vec2 anchor, Vec2 at) {
    auto& b = kit::element<engine::Button>(parent, handler, anchor, at, kIcon);
    b.bind(target, handler);
    kit::label(b.gameObject(), handler + "Label", symbol, {0, 0}, {0, 0}, 28).stretch(2);
    return b;
}

// An object that a menu field shows and hides, holding the button bound to `handler`.
GameObject& iconHolder(GameObject& parent, const std::string& name, engine::Component& target,
                       const std::string& handler, const char* symbol, Vec2 anchor, Vec2 at) {
    GameObject& holder = kit::element<engine::UiElement>(parent, name, anchor, at, kIcon).gameObject();
    iconButton(holder, target, handler, symbol, kit::kCentre, {0, 0});
    return holder;
}

void buildTopBar(MenuParts& parts) {
    GameObject& canvas = *parts.canvas;
    game::MenuManager& menu = *parts.menu;
    game::MenuLang& texts = *parts.texts;

    // The balance opens the coin dialog, which slides in as it shows.
    auto& coins = kit::element<engine::Button>(canvas, "OpenCoindialog", kTopLeft, {250, -40}, {170, 52});
    coins.bind(menu, "OpenCoindialog");
    coins.bind(*parts.panels, "OpenCoindialog");
    auto& coinIcon = kit::element<engine::Image>(coins.gameObject(), "coinIcon", {0, 0.5f}, {26, 0}, {36, 36});
    coinIcon.setLook("coin");
    menu.Totalcoin = &kit::label(coins.gameObject(), "Totalcoin", "0", {24, 0}, {110, 44}, 26);

    auto& points = kit::element<engine::Panel>(canvas, "TotalScorePanel", kTopLeft, {440, -40}, {170, 52});
    kit::label(points.gameObject(), "TotalScoreIcon", "\u2605", {-58, 0}, {40, 44}, 28).setColor({1, 0.85f, 0.2f, 1});
    menu.TotalScore = &kit::label(points.gameObject(), "TotalScore", "0", {20, 0}, {120, 44}, 26);

    // The reminder to sign up; its wording is the menu text signuptiptxt.
    auto& reminder = kit::label(canvas, "signuptxt", "", {0, -76}, {1000, 36}, 20);
    reminder.setAnchor(kTop);
    reminder.setColor({1, 0.9f, 0.4f, 1});
    menu.signuptxt = &reminder;
    texts.signuptiptxt = &reminder;

    iconButton(canvas, menu, "OpenLangPanel", "\u2691", kTopRight, {-50, -40});
    menu.soundOnIcon = &iconHolder(canvas, "soundOnIcon", menu, "soundOnbtn", "\u266B", kTopRight, {-124, -40});
    menu.soundOffIcon = &iconHolder(canvas, "soundOffIcon", menu, "SoundOffbtn", "\u2715", kTopRight, {-124, -40});
    menu.soundOffIcon->setActive(false);
    iconButton(canvas, menu, "sharebtn", "\u2197", kTopRight, {-198, -40});
}

void buildModes(MenuParts& parts) {
    GameObject& canvas = *parts.canvas;
    game::MenuManager& menu = *parts.menu;
    game::MenuLang& texts = *parts.texts;

    // The play button: single player, straight to the one-floor levels, with a shine across it.
    auto& play = kit::element<engine::Button>(canvas, "OpenChoosingFloorPanelWithSingleModeButton", kit::kCentre,
                                              {0, 110}, {400, 80});
    play.bind(menu, "OpenChoosingFloorPanelWithSingleModeButton");
    play.setColor({0.75f, 0.3f, 0.15f, 1});
    // The shine shows only on the button as it sweeps from one end to the other.
    auto& mask = kit::element<engine::RectMask>(play.gameObject(), "shineMask", kit::kCentre, {0, 0}, {0, 0});
    mask.stretch();
    auto& shine = kit::element<engine::Image>(mask.gameObject(), "shine", kit::kCentre, {-220, 0}, {80, 80});
    shine.setLook("shine");
    shine.setRaycastTarget(false);
    texts.letsRocktxt = &kit::label(play.gameObject(), "letsRocktxt", "Let's Rock", {0, 0}, {0, 0}, 34);
    texts.letsRocktxt->stretch(4);
    auto& sweep = play.gameObject().addComponent<game::Shinebutton>();
    sweep.shine = &shine;
    sweep.Offset = 220;
    sweep.Speed = 0.8f;
    sweep.MinDelay = 1.5f;
    sweep.MaxDelay = 3.5f;

    texts.offlinebtntxt = &kit::button(canvas, menu, "OpenMultioffDialoge", "offlinebtntxt", "Offline Multiplayer",
                                       {0, 20}, kModeButton);
    texts.onlinebtntxt = &kit::button(canvas, menu, "OpenChoosingFloorPanelWithMultiOnlineModeButton",
                                      "onlinebtntxt", "Online Multiplayer", {0, -56}, kModeButton);
    auto* online = canvas.findChild("OpenChoosingFloorPanelWithMultiOnlineModeButton")->getComponent<engine::Button>();
    online->bind(menu, "SaveAndLoadMultiOnlineMode");
    online->bind(menu, "OnlineMultiplayer");
    texts.acctxt = &kit::button(canvas, *parts.panels, "OpenSignup", "acctxt", "User Account", {0, -132}, kModeButton);
    canvas.findChild("OpenSignup")->getComponent<engine::Button>()->bind(menu, "OpenSignUpPanel");
    texts.quitxt = &kit::button(canvas, menu, "QuitGame", "quitxt", "Quit", {0, -208}, kModeButton);
}

void buildLinks(MenuParts& parts) {
    GameObject& canvas = *parts.canvas;
    game::MenuManager& menu = *parts.menu;
    iconButton(canvas, *parts.panels, "OpenLb", "\u2605", kLeft, {90, 40});
    iconButton(canvas, menu, "OpencontactUsPanel", "\u2709", kRight, {-90, 80});
    iconButton(canvas, menu, "PreviewMovementBtn", "\u25B6", kRight, {-90, 0});
    iconButton(canvas, menu, "supportUsUrl", "\u2665", kRight, {-90, -80});

    // The channels' icons at the bottom right.
    auto& telegram = kit::element<engine::Image>(canvas, "telegramicon", kBottomRight, {-130, 50}, {52, 52});
    telegram.setColor({0.2f, 0.6f, 0.9f, 1});
    kit::label(telegram.gameObject(), "telegramiconLabel", "\u2708", {0, 0}, {0, 0}, 28).stretch();
    menu.telegramicon = &telegram.gameObject();
    auto& insta = kit::element<engine::Image>(canvas, "instabtn", kBottomRight, {-60, 50}, {52, 52});
    insta.setColor({0.85f, 0.3f, 0.55f, 1});
    kit::label(insta.gameObject(), "instabtnLabel", "\u25CE", {0, 0}, {0, 0}, 28).stretch();
    menu.instabtn = &insta.gameObject();
}

}  // namespace

void buildMainButtons(MenuParts& parts) {
    buildTopBar(parts);
    buildModes(parts);
    buildLinks(parts);
}

}  // namespace scenes::menu
