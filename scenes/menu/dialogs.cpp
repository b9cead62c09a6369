// The menu's small panels, each hidden until its button opens it: language, the story offer
// (shown on the first start), contact, the part still being built, no connection, no account,
// the two-player dialog and alert, and the coin dialog that slides in from the top.
#include "engine/ui/image.h"
#include "services/add_coin.h"
#include "services/admob_manager.h"
#include "frontend/animate_menu_ui.h"
#include "frontend/menu_lang.h"
#include "frontend/menu_manager.h"
#include "scenes/menu/menu_builder.h"
#include "scenes/menu/menu_kit.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Scene;
using engine::Vec2;

constexpr Vec2 kDialog{720, 360};
constexpr Vec2 kWide{1000, 420};
constexpr Vec2 kSmallButton{220, 56};
// The coin dialog's places: where it slides from and to (the panel animation's targets).
constexpr Vec2 kCoinDialogClosed{55, 500};

void buildLanguage(Scene& scene, MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    GameObject& panel = kit::dialog(scene, *parts.canvas, "LangPanel", {420, 330}, false);
    // Each language names itself.
    kit::button(scene, panel, menu, "EnLang", "EnLangLabel", "English", {0, 95});
    kit::button(scene, panel, menu, "TurkishLang", "TurkishLangLabel", "Türkçe", {0, 0});
    kit::button(scene, panel, menu, "Falang", "FalangLabel", "فارسی", {0, -95});
    menu.LangPanel = &panel;
}

void buildStoryOffer(Scene& scene, MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    game::MenuLang& texts = *parts.texts;
    GameObject& panel = kit::dialog(scene, *parts.canvas, "trailerstoryPanel", kDialog, true);
    texts.storyTrailerTxt = &kit::label(scene, panel, "storyTrailerTxt", " ? Would you like to watch story of the game  ",
                                        {0, 70}, {660, 150});
    texts.sure = &kit::button(scene, panel, menu, "openStoryurl", "sure", "Yes,Sure", {-150, -100}, kSmallButton);
    texts.Nothanks = &kit::button(scene, panel, menu, "closeStoryPanel", "Nothanks", "No,Thanks", {150, -100}, kSmallButton);
    menu.trailerstoryPanel = &panel;
}

void buildContact(Scene& scene, MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    GameObject& panel = kit::dialog(scene, *parts.canvas, "contactUspanel", kDialog, false);
    kit::label(scene, panel, "contactUsIcon", "\u2709", {0, 90}, {200, 80}, 56);
    menu.gmailusTxt = &kit::label(scene, panel, "gmailusTxt", "", {0, 0}, {660, 60}, 24);
    kit::button(scene, panel, menu, "ClosecontactUsPanel", "ClosecontactUsPanelLabel", "\u2715", {0, -110}, {80, 56});
    menu.contactUspanel = &panel;
}

void buildSmallPanels(Scene& scene, MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    game::MenuLang& texts = *parts.texts;
    GameObject& canvas = *parts.canvas;

    GameObject& working = kit::dialog(scene, canvas, "weareworkingPanel", kDialog, false);
    texts.wereworkingtxt = &kit::label(scene, working, "wereworkingtxt", ".... We're working ", {0, 50}, {660, 120});
    texts.Closewereworking = &kit::button(scene, working, menu, "closeweareworkingPanel", "Closewereworking", "Close",
                                          {0, -100}, kSmallButton);
    menu.weareworkingPanel = &working;

    GameObject& offline = kit::dialog(scene, canvas, "internetcheck", kDialog, false);
    kit::label(scene, offline, "internetcheckIcon", "\u27F3", {0, 50}, {200, 100}, 72);
    kit::button(scene, offline, menu, "closeInternetPanel", "closeInternetPanelLabel", "\u2715", {0, -100}, {80, 56});
    menu.internetcheck = &offline;

    GameObject& noAccount = kit::dialog(scene, canvas, "donthaveemail", kWide, false);
    texts.emailrulestxt = &kit::label(scene, noAccount, "emailrulestxt", "You havent sign up yet", {0, 60}, {940, 240}, 24);
    texts.iunderstandtxt = &kit::button(scene, noAccount, menu, "closedontemailPanel", "iunderstandtxt", "I understand",
                                        {0, -150}, {300, 56});
    menu.donthaveemail = &noAccount;
}

void buildTwoPlayers(Scene& scene, MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    GameObject& canvas = *parts.canvas;
    // Two heroes side by side on one device: play, or close.
    GameObject& dialog = kit::dialog(scene, canvas, "multioffPanel", kDialog, false);
    kit::label(scene, dialog, "multioffIcon", "\u263A \u263A", {0, 70}, {400, 100}, 64);
    kit::button(scene, dialog, menu, "OpenChoosingFloorPanelWithMultiOffModeButton", "multioffPlayLabel", "\u25B6",
                {-110, -100}, {180, 56});
    kit::button(scene, dialog, menu, "CloseMultioffdialoge", "CloseMultioffdialogeLabel", "\u2715", {110, -100}, {180, 56});
    menu.multioffPanel = &dialog;

    GameObject& alert = kit::dialog(scene, canvas, "MultiOffAlert", {420, 240}, false);
    kit::label(scene, alert, "MultiOffAlertIcon", "\u263A \u263A", {0, 40}, {300, 80}, 48);
    kit::button(scene, alert, menu, "CloseMultiOffLevel", "CloseMultiOffLevelLabel", "\u2715", {0, -70}, {80, 56});
    menu.MultiOffAlert = &alert;
}

void buildCoinDialog(Scene& scene, MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    game::MenuLang& texts = *parts.texts;
    auto& dialog = kit::element<engine::Panel>(scene, *parts.canvas, "coindialog", kit::kCentre, kCoinDialogClosed, {560, 300});
    dialog.setColor(kit::kDialogColor);
    dialog.gameObject().setActive(false);
    auto& coin = kit::element<engine::Image>(scene, dialog.gameObject(), "coindialogIcon", kit::kCentre, {0, 90}, {64, 64});
    coin.setLook("coin");
    texts.coinTipTxt = &kit::label(scene, dialog.gameObject(), "coinTipTxt", "", {0, 20}, {520, 60}, 20);
    // A rewarded video for free coins.
    kit::button(scene, dialog.gameObject(), menu, "testModePlay", "testModePlayLabel", "\u25B6 +", {-120, -90}, kSmallButton);
    texts.CloseCointxt = &kit::button(scene, dialog.gameObject(), menu, "Closecoindialog", "CloseCointxt", "Cancel",
                                      {120, -90}, kSmallButton);
    dialog.gameObject().findChild("Closecoindialog")->getComponent<engine::Button>()->bind(*parts.panels, "CloseCoindialog");
    menu.coindialog = &dialog.gameObject();
    parts.panels->coindialog = &dialog;

    auto& ads = scene.create("AdmobManager").addComponent<game::AdmobManager>();
    (void)ads;
    auto& grant = scene.create("AddCoin").addComponent<game::AddCoin>();
    grant.coinTxt = menu.Totalcoin;
    grant.addcoinmsgtxt = &kit::label(scene, dialog.gameObject(), "addcoinmsgtxt", "", {0, -30}, {520, 36}, 20);
    auto& effect = kit::element<engine::Image>(scene, *parts.canvas, "coinsf", {0, 1}, {190, -40}, {40, 40});
    effect.setLook("coin");
    effect.gameObject().setActive(false);
    grant.coinsf = &effect.gameObject();
}

}  // namespace

void buildDialogs(Scene& scene, MenuParts& parts) {
    buildLanguage(scene, parts);
    buildContact(scene, parts);
    buildSmallPanels(scene, parts);
    buildTwoPlayers(scene, parts);
    buildCoinDialog(scene, parts);
    buildStoryOffer(scene, parts);  // over the others: it greets the first start
}

}  // namespace scenes::menu
