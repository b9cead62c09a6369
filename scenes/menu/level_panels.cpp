// The level choice: the floor choice (two players), the one-floor panel with its twelve
// levels in rows of five, ten, twenty and fifty waves and columns of Spring, Grave and Winter,
// the two-floor panel with its nine, the lock covers over buttons 2 to 18, and the alert shown
// while two floors are locked. Buttons are named after the level handler they call.
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frontend/menu_lang.h"
#include "frontend/menu_manager.h"
#include "scenes/menu/menu_builder.h"
#include "scenes/menu/menu_look.h"
#include "services/level_catalogue.h"

#include <string_view>
#include <vector>

namespace scenes::menu {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
namespace levels = game::levels;

constexpr Vec2 kLevelButton{200, 76};
constexpr Vec2 kLevelPanel{1040, 640};
constexpr float kColumns[] = {-90, 140, 370};  // Spring, Grave, Winter
constexpr Color kWorldColors[] = {{0.3f, 0.6f, 0.28f, 1}, {0.42f, 0.32f, 0.58f, 1}, {0.45f, 0.62f, 0.78f, 1}};
constexpr float kRowLabelX = -340;
// Covers the scene starts without: button 12 (single) and 10 (two players) are never covered
// by the menu's unlocking, so they start uncovered.
constexpr int kUncoveredAtStart[] = {10, 12};

// The catalogue's one-floor single-player levels in order of play (Spring, Grave, Winter
// within each length), whose points keys number them 1 to 12.
std::vector<std::string_view> oneFloorHandlers() {
    std::vector<std::string_view> handlers;
    for (const levels::Level& row : levels::catalogue())
        if (row.mode == levels::Mode::Single && row.floors == levels::Floors::One) handlers.push_back(row.menuHandler);
    return handlers;
}

// The two-floor level of a world and length; the one still being built has its own handler.
std::string_view twoFloorHandler(levels::World world, levels::Length length) {
    const levels::Level* row = levels::find(world, levels::Floors::Two, levels::Mode::Single, length);
    if (!row || row->menuHandler.empty()) return game::MenuManager::kLevelStillBeingBuilt;
    return row->menuHandler;
}

constexpr levels::World kWorlds[] = {levels::World::Spring, levels::World::Grave, levels::World::Winter};

bool uncoveredAtStart(int number) {
    for (int n : kUncoveredAtStart)
        if (n == number) return true;
    return false;
}

engine::Image& cover(GameObject& parent, const std::string& name, Vec2 at, Vec2 size) {
    auto& lock = kit::element<engine::Image>(parent, name, kit::kCentre, at, size);
    lock.setLook("lockCover");  // takes the pointer, so a covered button cannot be pressed
    return lock;
}

// Level button `number` (1 to 18) for `handler`. Buttons 2 to 18 sit in a holder that the menu
// shows and hides as "level<number>", with the cover "locklevel<number>" over it.
void levelButton(GameObject& panel, game::MenuManager& menu, int number, std::string_view handlerName,
                 int column, float y) {
    const std::string handler(handlerName);
    Vec2 at{kColumns[column], y};
    GameObject* parent = &panel;
    Vec2 buttonAt = at;
    bool covered = number >= 2;
    if (covered) {
        GameObject& holder = kit::element<engine::UiElement>(panel, "level" + std::to_string(number), kit::kCentre, at,
                                                             kLevelButton).gameObject();
        menu.level[number] = &holder;
        parent = &holder;
        buttonAt = {0, 0};
    }
    kit::button(*parent, menu, handler, handler + "Label", std::to_string(number), buttonAt, kLevelButton)
        .setFontSize(34);
    parent->findChild(handler)->getComponent<engine::Button>()->setColor(kWorldColors[column]);
    if (!covered) return;
    auto& lock = cover(panel, "locklevel" + std::to_string(number), at, kLevelButton);
    lock.gameObject().setActive(!uncoveredAtStart(number));
    menu.locklevel[number] = &lock.gameObject();
}

void worldHeaders(GameObject& panel, float y) {
    for (int w = 0; w < 3; ++w)
        kit::element<engine::Panel>(panel, "world" + std::to_string(w), kit::kCentre, {kColumns[w], y}, {200, 12})
            .setColor(kWorldColors[w]);
}

void buildFloorChoice(MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    GameObject& panel = opaquePanel(*parts.canvas, "ChoosingFloorPanel", {640, 320}, false);
    kit::button(panel, menu, "OpenOneFloorAllLevelsPanel", "OneFloorLabel", "\u2302", {-150, 0}, {240, 120}).setFontSize(56);
    kit::button(panel, menu, "OpenTwoFloorsAllLevelsPanel", "TwoFloorsLabel", "\u2302\u2302", {150, 0}, {240, 120})
        .setFontSize(56);
    kit::button(panel, menu, "CloseChoosingFloorPanel", "CloseChoosingFloorPanelLabel", "\u2715", {280, 125}, {56, 48});
    menu.ChoosingFloorPanel = &panel;
}

void buildOneFloor(MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    game::MenuLang& texts = *parts.texts;
    GameObject& panel = opaquePanel(*parts.canvas, "AllOneFloorLevelPanel", kLevelPanel, false);
    texts.chooseleveltitle = &kit::label(panel, "chooseleveltitle", "Levels", {0, 272}, {600, 60}, 34);
    kit::button(panel, menu, "CloseOneFloorAllLevelsPanel", "CloseOneFloorAllLevelsPanelLabel", "\u2715", {480, 280},
                {56, 48});
    worldHeaders(panel, 214);
    engine::Handle<engine::Text> game::MenuLang::*rowLabels[] = {
        &game::MenuLang::fivewavesonefloorTxt, &game::MenuLang::tenwavesonefloorTxt,
        &game::MenuLang::twentywavesonefloorTxt, &game::MenuLang::fiftywavesonefloorTxt};
    const char* rowNames[] = {"fivewavesonefloorTxt", "tenwavesonefloorTxt", "twentywavesonefloorTxt", "fiftywavesonefloorTxt"};
    const char* rowEnglish[] = {"Five Waves", "Ten Waves", "Twenty Waves", "Fifty Waves"};
    std::vector<std::string_view> handlers = oneFloorHandlers();
    for (int row = 0; row < 4; ++row) {
        float y = 140 - 100.0f * static_cast<float>(row);
        texts.*rowLabels[row] = &kit::label(panel, rowNames[row], rowEnglish[row], {kRowLabelX, y}, {300, 70}, 24);
        for (int w = 0; w < 3; ++w) {
            size_t index = static_cast<size_t>(row * 3 + w);
            if (index < handlers.size()) levelButton(panel, menu, static_cast<int>(index) + 1, handlers[index], w, y);
        }
    }
    // The way to the two-floor levels, covered while they are locked.
    kit::button(panel, menu, "OpenTwoFloorsAllLevelsPanel", "TwoFloorsEntryLabel", "\u2302\u2302", {0, -266}, {280, 60})
        .setFontSize(34);
    // Hidden until a mode that locks two floors says otherwise; online play has them all.
    menu.lockPanelfloors = &cover(panel, "lockPanelfloors", {0, -266}, {280, 60}).gameObject();
    menu.lockPanelfloors->setActive(false);
    menu.AllOneFloorLevelPanel = &panel;
}

void buildTwoFloors(MenuParts& parts) {
    game::MenuManager& menu = *parts.menu;
    GameObject& canvas = *parts.canvas;
    // As large as the one-floor panel, which stays open beneath it in single play.
    GameObject& panel = opaquePanel(canvas, "AllTwoFloorLevelPanel", kLevelPanel, false);
    kit::label(panel, "twoFloorsTitle", "\u2302\u2302", {0, 272}, {300, 60}, 40);
    kit::button(panel, menu, "CloseTwoFloorsAllLevelsPanel", "CloseTwoFloorsAllLevelsPanelLabel", "\u2715", {480, 280},
                {56, 48});
    worldHeaders(panel, 214);
    const levels::Length lengths[] = {levels::Length::Ten, levels::Length::Twenty, levels::Length::Fifty};
    for (int row = 0; row < 3; ++row) {
        float y = 130 - 120.0f * static_cast<float>(row);
        const std::string count(levels::waveCountText(lengths[row]));
        kit::label(panel, "twoFloors" + count, count, {kRowLabelX, y}, {300, 70}, 34);
        for (int w = 0; w < 3; ++w) {
            // The ten-wave row opens with the two floors; twenty and fifty are buttons 13 to 18.
            int number = row == 0 ? 0 : 13 + (row - 1) * 3 + w;
            const std::string handler(twoFloorHandler(kWorlds[w], lengths[row]));
            if (number == 0) {
                kit::button(panel, menu, handler, handler + "Label", count, {kColumns[w], y}, kLevelButton)
                    .setFontSize(34);
                panel.findChild(handler)->getComponent<engine::Button>()->setColor(kWorldColors[w]);
            } else {
                levelButton(panel, menu, number, handler, w, y);
            }
        }
    }
    menu.AllTwoFloorLevelPanel = &panel;

    GameObject& alert = opaquePanel(canvas, "TwofloorAlert", {420, 260}, false);
    cover(alert, "TwofloorAlertLock", {0, 50}, {200, 100});
    kit::button(alert, menu, "CloseTwoFloorAlert", "CloseTwoFloorAlertLabel", "\u2715", {0, -80}, {80, 56});
    menu.TwofloorAlert = &alert;
}

}  // namespace

void buildLevelPanels(MenuParts& parts) {
    buildFloorChoice(parts);
    buildOneFloor(parts);
    buildTwoFloors(parts);
}

}  // namespace scenes::menu
