/*
 * Runs the main menu: handlers called by name open and close panels, choose a mode, change
 * settings and load the next scene. The constructor registers them, onCreate sets the screen up
 * from stored settings, and onUpdate opens or locks level buttons from the stored progress of the
 * chosen mode. The three mode flags link these parts, since they decide which progress is applied
 * and which catalogue rows gotoLevel can match. The chosen level and language are left in Settings
 * for the scenes that follow.
 */
#include "frontend/menu_manager.h"

#include "engine/platform/analytics.h"
#include "engine/platform/app_info.h"
#include "engine/platform/links.h"
#include "engine/platform/settings.h"
#include "engine/platform/share.h"
#include "engine/ui/text.h"
#include "services/admob_manager.h"
#include "services/level_catalogue.h"
#include "services/menu_language.h"
#include "services/scene_names.h"
#include "frontend/menu_links.h"
#include "services/text_language.h"

#include <nlohmann/json.hpp>

#include <functional>

namespace game {
namespace {

using engine::Settings;
using engine::show;

// applyUnlocks stores this under a group's floorsKey while the group is closed, and the floor
// panels compare against it. Any other value, or none, counts as open.
constexpr const char* kLocked = "locked";

// Single player: buttons 2 to 8 one by one, 9 to 12 together (and the two-floor choice), 13
// and 14 one by one, 15 to 18 together. Progress counts from 0.
const MenuManager::UnlockGroup kSingleGroups[] = {
    {2, 8, 0, 0, "", 8},
    {9, 12, 9, 12, "TwoFloors", 11},
    {13, 14, 0, 0, "", 14},
    {15, 18, 17, 18, "", 18},
};
// Two players on one device: the same shape, counted from 100.
const MenuManager::UnlockGroup kMultiOffGroups[] = {
    {2, 6, 0, 0, "", 6},
    {7, 10, 106, 110, "TwoFloorsmultioff", 9},
    {11, 14, 0, 0, "", 14},
    {15, 18, 115, 118, "", 18},
};
const MenuManager::ModeUnlocks kSingle{"savegsingle", 0, kSingleGroups};
// The 100 is added to the button number for buttons that open one by one, so button 2 needs 102.
// The logo scene's first-run value of 101 therefore leaves it closed.
const MenuManager::ModeUnlocks kMultiOff{"savegmultioff", 100, kMultiOffGroups};

constexpr services::LocalText kShareText{" بازی برومکل رو بازی کن عالیه ", " This game is awesome! "};

// Writes only a change, so the per-frame unlocking does not fill the trace with equal writes.
void storeString(const std::string& key, const std::string& value) {
    // A missing key reads as the default, so without the has check a value equal to that default
    // would never be written.
    if (Settings::getString(key, "") != value || !Settings::has(key)) Settings::setString(key, value);
}

}  // namespace

const MenuManager::ModeUnlocks& MenuManager::singleUnlocks() { return kSingle; }
const MenuManager::ModeUnlocks& MenuManager::multiOffUnlocks() { return kMultiOff; }

MenuManager::MenuManager()
    : previewMovementLink(links::kMovementPreview),
      storePageLink(std::string(links::kStorePagePrefix) + engine::AppInfo::packageId()) {
    // A handler is found by its string. A method can be renamed freely, but the string has to keep
    // matching what the scene's buttons are bound to.
    const std::pair<const char*, void (MenuManager::*)()> handlers[] = {
        {"OpenChoosingFloorPanelWithSingleModeButton", &MenuManager::OpenChoosingFloorPanelWithSingleModeButton},
        {"OpenChoosingFloorPanelWithMultiOffModeButton", &MenuManager::OpenChoosingFloorPanelWithMultiOffModeButton},
        {"OpenChoosingFloorPanelWithMultiOnlineModeButton", &MenuManager::OpenChoosingFloorPanelWithMultiOnlineModeButton},
        {"CloseChoosingFloorPanel", &MenuManager::CloseChoosingFloorPanel},
        {"OpenOneFloorAllLevelsPanel", &MenuManager::OpenOneFloorAllLevelsPanel},
        {"CloseOneFloorAllLevelsPanel", &MenuManager::CloseOneFloorAllLevelsPanel},
        {"OpenTwoFloorsAllLevelsPanel", &MenuManager::OpenTwoFloorsAllLevelsPanel},
        {"CloseTwoFloorsAllLevelsPanel", &MenuManager::CloseTwoFloorsAllLevelsPanel},
        {"CloseTwoFloorAlert", &MenuManager::CloseTwoFloorAlert},
        {"OpenMultioffDialoge", &MenuManager::OpenMultioffDialoge},
        {"CloseMultioffdialoge", &MenuManager::CloseMultioffdialoge},
        {"CloseMultiOffLevel", &MenuManager::CloseMultiOffLevel},
        {"SaveAndLoadMultiOnlineMode", &MenuManager::SaveAndLoadMultiOnlineMode},
        {"OpenLangPanel", &MenuManager::OpenLangPanel},
        {"EnLang", &MenuManager::EnLang},
        {"TurkishLang", &MenuManager::TurkishLang},
        {"Falang", &MenuManager::Falang},
        {"soundOnbtn", &MenuManager::soundOnbtn},
        {"SoundOffbtn", &MenuManager::SoundOffbtn},
        {"OpenCoindialog", &MenuManager::OpenCoindialog},
        {"Closecoindialog", &MenuManager::Closecoindialog},
        {"testModePlay", &MenuManager::testModePlay},
        {"sharebtn", &MenuManager::sharebtn},
        {"openStoryurl", &MenuManager::openStoryurl},
        {"closeStoryPanel", &MenuManager::closeStoryPanel},
        {"PreviewMovementBtn", &MenuManager::PreviewMovementBtn},
        {"OpencontactUsPanel", &MenuManager::OpencontactUsPanel},
        {"ClosecontactUsPanel", &MenuManager::ClosecontactUsPanel},
        {"OpenweareworkingPanel", &MenuManager::OpenweareworkingPanel},
        {"closeweareworkingPanel", &MenuManager::closeweareworkingPanel},
        {"closeInternetPanel", &MenuManager::closeInternetPanel},
        {"closedontemailPanel", &MenuManager::closedontemailPanel},
        {"QuitGame", &MenuManager::QuitGame},
    };
    // The array ends with the constructor, so the lambda keeps its own copy of the member pointer.
    for (auto [name, method] : handlers) defineHandler(name, [this, method] { (this->*method)(); });
    // One handler per level of the catalogue's menu column, whatever the mode.
    for (const levels::Level& row : levels::catalogue())
        if (!row.menuHandler.empty() && !hasHandler(row.menuHandler))
            defineHandler(std::string(row.menuHandler), [this, handler = row.menuHandler] { gotoLevel(handler); });
    defineHandler(std::string(kLevelStillBeingBuilt), [this] { OpenweareworkingPanel(); });
    // Bound in the scene, with nothing to do yet.
    for (const char* name : {"supportUsUrl", "OnlineMultiplayer", "OpenMultiOffLevel", "OpenSignUpPanel"})
        defineHandler(name, [] {});
}

// --- start-up ---

void MenuManager::onCreate() {
    engine::Time::setTimeScale(0);
    // The scale that remains is 1, so the menu runs at normal speed whatever the scene before it
    // had set.
    engine::Time::setTimeScale(1);
    storePackageName();
    // Stores a language if there is none yet. MenuLang counts on that when it sets the texts in
    // its own onStart, so this has to stay in onCreate.
    setUpContactButtons();
    if (Totalcoin) Totalcoin->setText(std::to_string(Settings::getInt("cnAmnt", 0)));
    if (TotalScore) TotalScore->setText(std::to_string(Settings::getInt("emtz", 0)));
    applySoundSetting();
    applyLanguageRule();
    // With no mode chosen, onUpdate leaves the level buttons alone until a mode button is pressed.
    chooseMode(false, false, false);
    if (signuptxt) signuptxt->gameObject().setActive(Settings::getString("email", "").empty());
    // The key has to be read before the next line overwrites it; in the other order the panel
    // would never show.
    show(trailerstoryPanel, Settings::getString("watchtrailer", "") != "No");
    Settings::setString("watchtrailer", "No");  // the story is offered on the first start only
    analyticsInit();
}

void MenuManager::storePackageName() { Settings::setString("pkname", engine::AppInfo::packageId()); }

void MenuManager::setUpContactButtons() {
    if (Settings::getString("lang", "").empty()) {
        Settings::setString("lang", services::kEnglish);
        Settings::save();
    }
    show(telegramicon, services::persianTexts());
    show(instabtn, true);
    if (gmailusTxt) gmailusTxt->setText("");
}

void MenuManager::applySoundSetting() {
    // For any value but "off" the icons and menuStrack stay as the scene has them.
    if (Settings::getString("sound", "") != "off") return;
    show(soundOffIcon, true);
    show(soundOnIcon, false);
    show(menuStrack, false);
}

void MenuManager::applyLanguageRule() {
    // Players outside Iran get English unless they chose Persian or Turkish themselves: the
    // logo clears "ip" at every start, so a rule on "ip" alone would undo every such choice.
    if (services::persianTexts()) return;
    const std::string lang = Settings::getString("lang", "");
    // A stored "turkish" stays, stored English causes no write, and an unknown value is replaced
    // by English.
    if (lang != services::kPersian && lang != services::kTurkish) storeString("lang", services::kEnglish);
}

void MenuManager::analyticsInit() {
    // One continuation for every menu start; collection starts whatever the check reports.
    static const std::function<void(bool)> enableCollection = [](bool) { engine::Analytics::setCollectionEnabled(true); };
    // The continuation captures nothing and is static, so it can still run after this menu is
    // gone.
    engine::Analytics::checkAndFixDependencies(enableCollection);
}

// --- every frame ---

void MenuManager::onUpdate() {
    // Each call returns at once unless its flag is set. If both flags were set, single player
    // would win, because the first call clears the other flag before the second looks at it.
    // Running every frame makes new progress visible without reopening a panel.
    SaveAndLoadSingleMode();
    SaveAndLoadMultioffMode();
}

void MenuManager::SaveAndLoadSingleMode() {
    if (!singleModeChosen) return;
    multiOffModeChosen = multiOnlineModeChosen = false;
    applyUnlocks(kSingle);
}

void MenuManager::SaveAndLoadMultioffMode() {
    if (!multiOffModeChosen) return;
    singleModeChosen = multiOnlineModeChosen = false;
    applyUnlocks(kMultiOff);
}

// Walks the groups in order, as a group can raise the progress that later groups are measured
// against. With single-player progress 9, buttons 2 to 8 open one by one, 9 to 12 open together
// and the progress becomes 12; button 13 needs 13 and stays closed. Button 1 belongs to no group
// and is never touched. Both arrays are indexed by button number, so they must reach index 18.
void MenuManager::applyUnlocks(const ModeUnlocks& mode) {
    const std::string key(mode.progressKey);
    for (const UnlockGroup& group : mode.groups) {
        for (int k = group.first; k <= group.last; ++k) {
            // Read afresh: a raise by an earlier group counts for the later ones.
            int progress = Settings::getInt(key, 0);
            // An opensAt of 0 means one by one: base plus button number, so button 5 of the
            // offline mode needs 105. Any other opensAt is a single threshold for the whole group
            // and already includes the base, as 106 does.
            int needed = group.opensAt ? group.opensAt : mode.base + k;
            bool open = progress >= needed;
            show(level[k], open);
            // Buttons beyond lastCover have no cover to switch: 12 in single player and 10 in
            // offline multiplayer are only shown or hidden themselves.
            if (k <= group.lastCover) show(locklevel[k], !open);
        }
        // Groups that open one by one have no common threshold, so this is false for them and they
        // never raise the progress.
        bool open = group.opensAt > 0 && Settings::getInt(key, 0) >= group.opensAt;
        // Progress only moves up: 9, 10 or 11 becomes 12, while 13 stays. Once raised, the
        // condition fails, so later frames write nothing.
        if (open && group.raiseTo && Settings::getInt(key, 0) < group.raiseTo) Settings::setInt(key, group.raiseTo);
        if (!group.floorsKey.empty()) storeString(std::string(group.floorsKey), open ? "" : kLocked);
    }
}

// --- mode and floors ---

void MenuManager::chooseMode(bool single, bool multiOff, bool multiOnline) {
    // All three flags are set together, so choosing one mode always ends the previous one. Callers
    // pass at most one true.
    singleModeChosen = single;
    multiOffModeChosen = multiOff;
    multiOnlineModeChosen = multiOnline;
}

void MenuManager::OpenChoosingFloorPanelWithSingleModeButton() {
    chooseMode(true, false, false);
    // Single player goes straight to the one-floor levels, while both multiplayer buttons open the
    // floor choice first.
    show(AllOneFloorLevelPanel, true);
    show(lockPanelfloors, Settings::getString("TwoFloors", "") == kLocked);
}

void MenuManager::OpenChoosingFloorPanelWithMultiOffModeButton() {
    chooseMode(false, true, false);
    show(ChoosingFloorPanel, true);
    show(lockPanelfloors, Settings::getString("TwoFloorsmultioff", "") == kLocked);
}

void MenuManager::OpenChoosingFloorPanelWithMultiOnlineModeButton() {
    chooseMode(false, false, true);
    show(ChoosingFloorPanel, true);
}

void MenuManager::CloseChoosingFloorPanel() {
    // Leaving the floor choice also forgets the mode: unlocking stops, and gotoLevel finds nothing
    // until a mode is chosen again.
    chooseMode(false, false, false);
    show(ChoosingFloorPanel, false);
}

void MenuManager::OpenOneFloorAllLevelsPanel() {
    // Hidden directly and not through CloseChoosingFloorPanel, which would clear the mode that
    // onUpdate and gotoLevel still need.
    show(ChoosingFloorPanel, false);
    show(AllOneFloorLevelPanel, true);
}

void MenuManager::CloseOneFloorAllLevelsPanel() { show(AllOneFloorLevelPanel, false); }

void MenuManager::OpenTwoFloorsAllLevelsPanel() {
    // Either mode's lock counts, whichever mode is chosen.
    if (Settings::getString("TwoFloors", "") == kLocked || Settings::getString("TwoFloorsmultioff", "") == kLocked) {
        show(TwofloorAlert, true);
        return;
    }
    show(ChoosingFloorPanel, false);
    show(AllTwoFloorLevelPanel, true);
}

void MenuManager::CloseTwoFloorsAllLevelsPanel() {
    show(ChoosingFloorPanel, false);
    show(AllTwoFloorLevelPanel, false);
}

void MenuManager::CloseTwoFloorAlert() { show(TwofloorAlert, false); }
void MenuManager::OpenMultioffDialoge() { show(multioffPanel, true); }
void MenuManager::CloseMultioffdialoge() { show(multioffPanel, false); }

void MenuManager::CloseMultiOffLevel() {
    multiOffModeChosen = false;
    show(MultiOffAlert, false);
}

void MenuManager::SaveAndLoadMultiOnlineMode() {
    // Online mode has no unlock table, so unlike the other two there is nothing to apply here
    // beyond clearing the rival flags.
    if (multiOnlineModeChosen) singleModeChosen = multiOffModeChosen = false;
}

// --- levels ---

void MenuManager::gotoLevel(std::string_view handler) {
    // One handler name can stand for a level in several modes, so a catalogue row must match both
    // the handler and the chosen mode. The table also gives the scene to load for each mode. With
    // no mode chosen the call does nothing.
    const struct {
        bool chosen;
        levels::Mode mode;
        const char* next;
    } modes[] = {
        {singleModeChosen, levels::Mode::Single, scene_names::kLoading},
        {multiOffModeChosen, levels::Mode::MultiOff, scene_names::kMultiOff},
        {multiOnlineModeChosen, levels::Mode::MultiOnline, scene_names::kLoading},
    };
    for (const auto& m : modes) {
        if (!m.chosen) continue;
        for (const levels::Level& row : levels::catalogue()) {
            if (row.menuHandler != handler || row.mode != m.mode) continue;
            Settings::setString("SelectedLevel", "");
            // Stored before the load so that the next scene can read it. If the load fails, the
            // value stays stored and the search goes on to the remaining rows.
            Settings::setString("SelectedLevel", std::string(row.id));
            // A scene that is not there is logged and the menu stays.
            if (engine::SceneManager::load(m.next)) return;
        }
    }
}

// --- language and sound ---

void MenuManager::OpenLangPanel() { show(LangPanel, true); }
void MenuManager::EnLang() { changeLanguage("", services::kEnglish); }
void MenuManager::TurkishLang() { changeLanguage("", services::kTurkish); }
void MenuManager::Falang() { changeLanguage("ir", services::kPersian); }

// Writes both keys together, since a language choice sets "ip" as well: Persian goes with "ir".
void MenuManager::changeLanguage(const char* ip, const char* lang) {
    Settings::setString("ip", ip);
    Settings::setString("lang", lang);
    // Saving comes before the reload, because this object may not outlive that call.
    Settings::save();
    show(LangPanel, false);
    // Every text is set anew. Last: outside a frame the reload ends this menu at once.
    engine::SceneManager::reload();
}

// Turns the sound off, despite the name: it stores "off", the one value that applySoundSetting and
// the logo scene test for. SoundOffbtn is its mirror image and turns the sound on.
void MenuManager::soundOnbtn() {
    Settings::setString("sound", "off");
    show(soundOffIcon, true);
    show(soundOnIcon, false);
    show(menuStrack, false);
}

void MenuManager::SoundOffbtn() {
    Settings::setString("sound", "");
    show(soundOffIcon, false);
    show(soundOnIcon, true);
    show(menuStrack, true);
}

// --- panels and links ---

void MenuManager::OpenCoindialog() { show(coindialog, true); }
void MenuManager::Closecoindialog() { show(coindialog, false); }

void MenuManager::testModePlay() {
    engine::Scene& s = scene();
    // Without an AdmobManager in the scene the button does nothing. The video is requested before
    // the manager is told that the player wants to watch.
    if (AdmobManager* ads = s.findFirst<AdmobManager>()) {
        ads->RequestRewardBasedVideo();
        ads->UserOptToWatchAd();
    }
}

// Both wordings end in a blank, which keeps the link apart from the sentence.
std::string MenuManager::shareText() const { return std::string(services::localText(kShareText)) + storePageLink; }

void MenuManager::sharebtn() { engine::Share::text(shareText(), "Share"); }

void MenuManager::openStoryurl() {
    Settings::setString("watchtrailer", "No");
    // Saved before the link opens, as that can take the player out of the game.
    Settings::save();
    engine::Links::open(std::string(links::kStoryVideo));
}

void MenuManager::closeStoryPanel() { show(trailerstoryPanel, false); }
void MenuManager::PreviewMovementBtn() { engine::Links::open(previewMovementLink); }
void MenuManager::OpencontactUsPanel() { show(contactUspanel, true); }
void MenuManager::ClosecontactUsPanel() { show(contactUspanel, false); }
void MenuManager::OpenweareworkingPanel() { show(weareworkingPanel, true); }
void MenuManager::closeweareworkingPanel() { show(weareworkingPanel, false); }
void MenuManager::closeInternetPanel() { show(internetcheck, false); }
void MenuManager::closedontemailPanel() { show(donthaveemail, false); }
void MenuManager::QuitGame() { engine::SceneManager::quit(); }

void MenuManager::describe(nlohmann::json& probe) const {
    // Reports the flags as they stand, which shows whether a mode button took effect.
    probe["modes"] = {{"single", singleModeChosen}, {"multiOff", multiOffModeChosen}, {"multiOnline", multiOnlineModeChosen}};
}

}  // namespace game
