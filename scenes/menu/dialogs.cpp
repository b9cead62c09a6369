// The menu's small panels, each hidden until its button opens it: language, the story offer
// (shown on the first start), contact, the part still being built, no connection, no account,
// the two-player dialog and alert, and the coin dialog that slides in from the top.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frontend/animate_menu_ui.h"
#include "frontend/menu_lang.h"
#include "frontend/menu_manager.h"
#include "scenes/menu/menu_builder.h"
#include "scenes/menu/menu_look.h"
#include "services/add_coin.h"
#include "services/admob_manager.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Vec2;

constexpr Vec2 kDialog{720, 360};
// For the panel with the longest text, whose label alone is 940 by 240.
constexpr Vec2 kWide{1000, 420};
constexpr Vec2 kSmallButton{220, 56};
// The coin dialog's places: where it slides from and to (the panel animation's targets).
constexpr Vec2 kCoinDialogClosed{55, 500};

// Each button is named after the menu handler it calls, and the second name is that of its label.
// Renaming a handler therefore also renames the object that lookups by name expect.
void buildLanguage(MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    GameObject& panel = opaquePanel(*parts.canvas, "LangPanel", {420, 330}, false);
    // Each language names itself.
    kit::button(panel, menu, "EnLang", "EnLangLabel", "English", {0, 95});
    kit::button(panel, menu, "TurkishLang", "TurkishLangLabel", "Türkçe", {0, 0});
    kit::button(panel, menu, "Falang", "FalangLabel", "فارسی", {0, -95});
    menu.LangPanel = &panel;
}

// The struct returned by the dialog refers to the parts it created. The three texts go to the
// language object and the panel to the menu, so each can reach its part later without a lookup by
// name.
void buildStoryOffer(MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    game::MenuLang& texts = *parts.texts;
    kit::TwoButtonDialog offer =
        kit::twoButtonDialog(*parts.canvas, "trailerstoryPanel", "storyTrailerTxt", " ? Would you like to watch story of the game  ",
                             {menu, "openStoryurl", "sure", "Yes,Sure"}, {menu, "closeStoryPanel", "Nothanks", "No,Thanks"});
    // Gives this dialog the same colour constant as the coin dialog.
    offer.panel.getComponent<engine::Panel>()->setColor(kPanelColor);
    offer.panel.setActive(true);  // the menu hides it again from the second start on
    texts.storyTrailerTxt = &offer.message;
    texts.sure = &offer.first;
    texts.Nothanks = &offer.second;
    menu.trailerstoryPanel = &offer.panel;
}

// The address label starts empty and is handed to the menu, not to the language object as the
// texts of the other panels are.
void buildContact(MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    GameObject& panel = opaquePanel(*parts.canvas, "contactUspanel", kDialog, false);
    kit::label(panel, "contactUsIcon", "\u2709", {0, 90}, {200, 80}, 56);
    menu.gmailusTxt = &kit::label(panel, "gmailusTxt", "", {0, 0}, {660, 60}, 24);
    kit::button(panel, menu, "ClosecontactUsPanel", "ClosecontactUsPanelLabel", "\u2715", {0, -110}, {80, 56});
    menu.contactUspanel = &panel;
}

// The same division holds for all three panels: the menu keeps the panel, which it opens and
// closes, and the language object keeps the texts that have wording. The connection panel shows
// only symbols, so it gives the language object nothing.
void buildSmallPanels(MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    game::MenuLang& texts = *parts.texts;
    GameObject& canvas = *parts.canvas;

    GameObject& working = opaquePanel(canvas, "weareworkingPanel", kDialog, false);
    texts.wereworkingtxt = &kit::label(working, "wereworkingtxt", ".... We're working ", {0, 50}, {660, 120});
    // kit::button returns the label, so the field holds the "Close" text. The button object itself
    // is named after the handler, "closeweareworkingPanel".
    texts.Closewereworking = &kit::button(working, menu, "closeweareworkingPanel", "Closewereworking", "Close",
                                          {0, -100}, kSmallButton);
    menu.weareworkingPanel = &working;

    GameObject& offline = opaquePanel(canvas, "internetcheck", kDialog, false);
    kit::label(offline, "internetcheckIcon", "\u27F3", {0, 50}, {200, 100}, 72);
    kit::button(offline, menu, "closeInternetPanel", "closeInternetPanelLabel", "\u2715", {0, -100}, {80, 56});
    menu.internetcheck = &offline;

    GameObject& noAccount = opaquePanel(canvas, "donthaveemail", kWide, false);
    texts.emailrulestxt = &kit::label(noAccount, "emailrulestxt", "You havent sign up yet", {0, 60}, {940, 240}, 24);
    texts.iunderstandtxt = &kit::button(noAccount, menu, "closedontemailPanel", "iunderstandtxt", "I understand",
                                        {0, -150}, {300, 56});
    menu.donthaveemail = &noAccount;
}

// Two separate panels, each kept in its own field of the menu: the dialog that leads on to the
// floor choice, and a smaller alert that can only be closed.
void buildTwoPlayers(MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    GameObject& canvas = *parts.canvas;
    // Two heroes side by side on one device: play, or close.
    GameObject& dialog = opaquePanel(canvas, "multioffPanel", kDialog, false);
    kit::label(dialog, "multioffIcon", "\u263A \u263A", {0, 70}, {400, 100}, 64);
    // At x = -110 and 110 the two 180-wide buttons leave 40 between them.
    kit::button(dialog, menu, "OpenChoosingFloorPanelWithMultiOffModeButton", "multioffPlayLabel", "\u25B6",
                {-110, -100}, {180, 56});
    kit::button(dialog, menu, "CloseMultioffdialoge", "CloseMultioffdialogeLabel", "\u2715", {110, -100}, {180, 56});
    menu.multioffPanel = &dialog;

    GameObject& alert = opaquePanel(canvas, "MultiOffAlert", {420, 240}, false);
    kit::label(alert, "MultiOffAlertIcon", "\u263A \u263A", {0, 40}, {300, 80}, 48);
    kit::button(alert, menu, "CloseMultiOffLevel", "CloseMultiOffLevelLabel", "\u2715", {0, -70}, {80, 56});
    menu.MultiOffAlert = &alert;
}

// Besides the dialog this creates the objects behind it: the ad manager, the coin grant and the
// grant's coin effect. The menu's Totalcoin must already be set, because it is assigned to the
// grant below.
void buildCoinDialog(MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    game::MenuLang& texts = *parts.texts;
    auto& dialog = kit::element<engine::Panel>(*parts.canvas, "coindialog", kit::kCentre, kCoinDialogClosed, {560, 300});
    // The dialog starts inactive as well as in its closed place.
    dialog.setColor(kPanelColor);
    dialog.gameObject().setActive(false);
    auto& coin = kit::element<engine::Image>(dialog.gameObject(), "coindialogIcon", kit::kCentre, {0, 90}, {64, 64});
    coin.setLook("coin");
    texts.coinTipTxt = &kit::label(dialog.gameObject(), "coinTipTxt", "", {0, 20}, {520, 60}, 20);
    // A rewarded video for free coins.
    kit::button(dialog.gameObject(), menu, "testModePlay", "testModePlayLabel", "\u25B6 +", {-120, -90}, kSmallButton);
    // The tip spans y = -10 to 50 and the buttons -118 to -62; the grant's message, added further
    // down, fits between them at -48 to -12.
    texts.CloseCointxt = &kit::button(dialog.gameObject(), menu, "Closecoindialog", "CloseCointxt", "Cancel",
                                      {120, -90}, kSmallButton);
    // The two names differ only in the case of one letter. "Closecoindialog" is the menu's handler
    // and the button's object name, while "CloseCoindialog" is the panel animation's handler,
    // added here so that one press calls both.
    dialog.gameObject().findChild("Closecoindialog")->getComponent<engine::Button>()->bind(*parts.panels, "CloseCoindialog");
    // The menu gets the object, to switch it on and off; the animation gets the Panel element, to
    // move it.
    menu.coindialog = &dialog.gameObject();
    parts.panels->coindialog = &dialog;

    engine::Scene& scene = parts.canvas->scene();
    // Both are created in the scene rather than under the dialog, so they do not depend on the
    // dialog being active.
    scene.create("AdmobManager").addComponent<game::AdmobManager>();
    auto& grant = scene.create("AddCoin").addComponent<game::AddCoin>();
    grant.coinTxt = menu.Totalcoin;
    grant.addcoinmsgtxt = &kit::label(dialog.gameObject(), "addcoinmsgtxt", "", {0, -30}, {520, 36}, 20);
    // Anchored to the canvas's top left corner, 190 to the right and 40 down. As a child of the
    // canvas it can still show when the dialog is closed.
    auto& effect = kit::element<engine::Image>(*parts.canvas, "coinsf", {0, 1}, {190, -40}, {40, 40});
    effect.setLook("coin");
    effect.gameObject().setActive(false);
    grant.coinsf = &effect.gameObject();
}

}  // namespace

// The canvas, menu, texts and panels in parts must be set before this call. The panels are all
// children of the canvas, and one built later lies over those built earlier, so a new dialog
// belongs before the story offer.
void buildDialogs(MenuParts& parts) {
    buildLanguage(parts);
    buildContact(parts);
    buildSmallPanels(parts);
    buildTwoPlayers(parts);
    buildCoinDialog(parts);
    buildStoryOffer(parts);  // over the others: it greets the first start
}

}  // namespace scenes::menu
