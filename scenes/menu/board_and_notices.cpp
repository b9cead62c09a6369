// The leaderboard panel's contents, with its row template "ItemObj", and the notices: the two
// notice panels and the update offer, and the cover that locks a blocked account's menu.
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "frontend/get_data.h"
#include "frontend/leaderboard.h"
#include "frontend/menu_manager.h"
#include "scenes/menu/menu_look.h"
#include "scenes/menu/online_parts.h"

namespace scenes::menu {
namespace {

using engine::GameObject;
using engine::Vec2;
using L = game::Leaderboard;

// Used both to define the template and to make the prefab that refers to it, so the two cannot
// drift apart.
constexpr const char* kBoardRow = "ItemObj";
// Leaves 4 to spare around the 30-high cells.
constexpr float kRowHeight = 34;
// The board's columns: rank, name, score.
constexpr float kRankX = -230, kNameX = -40, kScoreX = 190;
// With the positions above, rank spans -270 to -190, name -170 to 90 and score 120 to 260. The
// columns do not touch and stay inside the 580-wide list, which reaches from -290 to 290.
constexpr Vec2 kRankSize{80, 30}, kNameSize{260, 30}, kScoreSize{140, 30};
constexpr engine::Color kTitleColor{0.75f, 0.8f, 0.9f, 1};

// The function given to define() builds a row's three cells when it is called. It captures nothing
// and uses only constants, so it can outlive this call.
void defineBoardRow() {
    engine::Templates::define(kBoardRow, "Untagged", [](GameObject& row) {
        kit::label(row, "Rank", "", {kRankX, 0}, kRankSize, 20);
        kit::label(row, "UserName", "", {kNameX, 0}, kNameSize, 20);
        kit::label(row, "Score", "", {kScoreX, 0}, kScoreSize, 20);
    });
}

engine::Text& label(GameObject& parent, const char* name, Vec2 at, Vec2 size, int fontSize = 20) {
    return kit::label(parent, name, "", at, size, fontSize);
}

}  // namespace

// Expects the "OpenLb" button on the canvas, the "CloseLb" button in the panel, and the server
// alert with its close button to exist already. The board's row template is defined before the
// prefab that names it.
void buildBoard(MenuParts& parts) {
    defineBoardRow();
    GameObject& panel = *parts.leaderboard;
    auto& b = panel.scene().create("Leaderboard").addComponent<L>();
    b.ItemObj = engine::Prefab{kBoardRow};
    // The menu's buttons that slide the panel in and out also open and close the board.
    parts.canvas->findChild("OpenLb")->getComponent<engine::Button>()->bind(b, "OpenLboardPanel");
    panel.findChild("CloseLb")->getComponent<engine::Button>()->bind(b, "CloseLboardPanel");
    b.TopTenUsertxt = &label(panel, "TopTenUsertxt", {0, 190}, {400, 36}, 26);
    // The headings reuse the rows' x positions and widths, so a column changed above moves both
    // together. At y = 150 and 30 high they end at 135, exactly where the list begins (10 + 125).
    b.TitleRanktxt = &label(panel, "TitleRanktxt", {kRankX, 150}, kRankSize);
    b.TitleNameTxt = &label(panel, "TitleNameTxt", {kNameX, 150}, kNameSize);
    b.TitleScoreTxt = &label(panel, "TitleScoreTxt", {kScoreX, 150}, kScoreSize);
    for (auto* title : {&b.TitleRanktxt, &b.TitleNameTxt, &b.TitleScoreTxt}) (*title)->setColor(kTitleColor);

    auto& rows = kit::element<engine::ScrollList>(panel, "parent", kit::kCentre, {0, 10}, {580, 250});
    // The 250-high list shows about seven rows at once; ten rows take 340 and have to be scrolled.
    rows.setRowHeight(kRowHeight);
    rows.setBackground({0.05f, 0.06f, 0.09f, 1});
    b.parent = &rows;

    // The player's own line: greeting, rank and total; the placeholders are the values' own text
    // until a rank answer replaces them.
    b.salamtxt = &label(panel, "salamtxt", {230, -150}, {120, 32});
    b.unametxt = &label(panel, "unametxt", {-40, -150}, {440, 32});
    b.YourRankTxt = &label(panel, "YourRankTxt", {-150, -195}, {240, 28}, 18);
    b.TotalScoretxt = &label(panel, "TotalScoretxt", {150, -195}, {240, 28}, 18);
    b.uranktxt = &label(panel, "uranktxt", {-150, -230}, {240, 32}, 24);
    b.allemtiaztxt = &label(panel, "allemtiaztxt", {150, -230}, {240, 32}, 24);
    // Each pair of fields refers to the same Text, so both labels must be created before these two
    // lines. A write through one field is seen through the other.
    b.UnscpecifiedRankTxt = b.uranktxt;
    b.UnscpecifiedScoreTxt = b.allemtiaztxt;
    for (auto* title : {&b.YourRankTxt, &b.TotalScoretxt}) (*title)->setColor(kTitleColor);

    // The zero size is only a start, as stretch() fits the cover to the panel. It is created after
    // the list and the player's line so that it lies over them, and its text is its child, so both
    // show and hide together.
    auto& wait = kit::element<engine::Panel>(panel, "pleasewait", kit::kCentre, {0, 0}, {0, 0});
    wait.stretch();
    wait.setColor({0.05f, 0.06f, 0.09f, 0.92f});
    wait.gameObject().setActive(false);
    b.pleasewait = &wait.gameObject();
    b.pleaswaittxt = &label(wait.gameObject(), "pleaswaittxt", {0, 0}, {400, 40}, 26);

    // A failed board shows the menu's server alert; closing it closes the wait with it.
    b.errorpanel = parts.serverAlert;
    parts.serverAlertClose->bind(b, "closeserverAlert");
}

// The menu's Totalcoin must be set before this runs, because it is assigned to the coin text here.
void buildNotices(MenuParts& parts) {
    GameObject& layer = *parts.notices;
    auto& data = layer.scene().create("GetData").addComponent<game::GetData>();
    data.CoinTxt = parts.menu->Totalcoin;

    // Builds one hidden notice with an icon, an open button and a close button. It captures layer
    // and data by reference and is used only inside this function. The pointer it returns is to an
    // object the scene holds, not to a local.
    auto notice = [&](const char* name, Vec2 at, const char* symbol, const char* open, const char* openText,
                      const char* close) {
        auto& panel = kit::element<engine::Panel>(layer, name, kit::kCentre, at, {520, 240});
        panel.setColor(kPanelColor);
        GameObject& p = panel.gameObject();
        p.setActive(false);
        kit::label(p, std::string(name) + "Icon", symbol, {0, 50}, {200, 80}, 56);
        kit::button(p, data, open, std::string(open) + "Label", openText, {0, -60}, {260, 56});
        // The button's edges are at 224 + 28 = 252 and 88 + 24 = 112, which is 8 inside the
        // panel's 260 and 120.
        kit::button(p, data, close, std::string(close) + "Label", "\u2715", {224, 88}, {56, 48});
        return &p;
    };
    // At x = -330 and 330 the 520-wide notices leave 140 between them, and their lower edge at -40
    // is above the update offer's top at -90, so all three can be open at once.
    data.InstaNotif = notice("InstaNotif", {-330, 80}, "\u25CE", "OpenInsta", "Instagram", "closeInstaNotifbtn");
    data.telegramNotif = notice("telegramNotif", {330, 80}, "\u2708", "OpenTelegram", "Telegram", "closeTelegramNotifbtn");

    auto& update = kit::element<engine::Panel>(layer, "updatepanel", kit::kCentre, {0, -200}, {700, 220});
    update.setColor(kPanelColor);
    GameObject& u = update.gameObject();
    u.setActive(false);
    data.updatepanel = &u;
    data.updateTxt = &kit::label(u, "updateTxt", "", {0, 40}, {640, 90}, 22);
    data.updateTxt->setWrap(true);
    kit::button(u, data, "UpdateItBtn", "UpdateItBtnLabel", "\u2B07", {0, -60}, {200, 56});
    kit::button(u, data, "CloseUpdatePanel", "CloseUpdatePanelLabel", "\u2715", {314, 78}, {56, 48});

    // Over everything the menu shows: a blocked account's menu stays locked.
    auto& cover = kit::element<engine::Panel>(*parts.canvas, "pleaseWaitPanel", kit::kCentre, {0, 0}, {0, 0});
    // The cover's parent is the canvas, not the notices layer, so it can hide the whole menu. An
    // element added to the canvas later would lie over it.
    cover.stretch();
    cover.setColor({0.02f, 0.02f, 0.04f, 0.97f});
    cover.gameObject().setActive(false);
    data.pleaseWaitPanel = &cover.gameObject();
    data.blockedTxt = &kit::label(cover.gameObject(), "blockedTxt", "", {0, 0}, {1000, 160}, 26);
    data.blockedTxt->setWrap(true);
}

}  // namespace scenes::menu
