#pragma once
// The menu's controller. At the start it shows the coin balance and points, restores the sound
// setting and the contact buttons and starts analytics; its handlers, bound to the menu's
// buttons, choose a mode, a floor count and a level (stored under "SelectedLevel" before the
// next scene loads), the language, sound, sharing, links and the small panels. While single
// or two-player mode is chosen it opens, every frame, the level buttons its progress reaches.

#include "engine/core/engine.h"

#include <array>
#include <span>
#include <string>
#include <string_view>

namespace engine {
class Text;
}

namespace game {

class MenuManager : public engine::Component {
public:
    static constexpr int kLevelButtons = 18;  // button 1 is always open; 2 to 18 have covers
    // The handler of the Spring two-floor ten-wave level, still being built: it loads nothing.
    static constexpr std::string_view kLevelStillBeingBuilt = "GotoSpringTwofloorsTenWavesScene";

    bool singleModeChosen = false;
    bool multiOffModeChosen = false;
    bool multiOnlineModeChosen = false;

    const std::string previewMovementLink;  // the hero's moves on the game's social page
    const std::string storePageLink;        // the game's page in the app store

    engine::Handle<engine::GameObject> LangPanel;
    engine::Handle<engine::GameObject> telegramicon;
    engine::Handle<engine::GameObject> instabtn;
    engine::Handle<engine::Text> gmailusTxt;  // contact text, emptied at the start
    engine::Handle<engine::GameObject> ChoosingFloorPanel;
    engine::Handle<engine::GameObject> lockPanelfloors;  // over the two-floor choice while it is locked
    engine::Handle<engine::GameObject> AllOneFloorLevelPanel;
    engine::Handle<engine::GameObject> AllTwoFloorLevelPanel;
    engine::Handle<engine::GameObject> TwofloorAlert;
    engine::Handle<engine::GameObject> multioffPanel;
    engine::Handle<engine::GameObject> MultiOffAlert;
    engine::Handle<engine::GameObject> trailerstoryPanel;
    engine::Handle<engine::GameObject> contactUspanel;
    engine::Handle<engine::GameObject> weareworkingPanel;
    engine::Handle<engine::GameObject> internetcheck;
    engine::Handle<engine::GameObject> donthaveemail;
    engine::Handle<engine::GameObject> coindialog;
    engine::Handle<engine::GameObject> soundOnIcon;
    engine::Handle<engine::GameObject> soundOffIcon;
    engine::Handle<engine::GameObject> menuStrack;  // the menu music
    // level[k] is the level button k (2..18) and locklevel[k] its cover; 0 and 1 stay empty.
    std::array<engine::Handle<engine::GameObject>, kLevelButtons + 1> level;
    std::array<engine::Handle<engine::GameObject>, kLevelButtons + 1> locklevel;
    engine::Handle<engine::Text> Totalcoin;
    engine::Handle<engine::Text> TotalScore;
    engine::Handle<engine::Text> signuptxt;  // the reminder to sign up, shown while there is no account

    // Buttons first..last open together once the mode's progress reaches `opensAt`; with
    // opensAt 0 each button k opens on its own at the mode's base + k. An open group raises
    // the progress to `raiseTo` (0: no raise) and sets `floorsKey` ("locked" while closed).
    // Covers are set for buttons up to `lastCover` only.
    struct UnlockGroup {
        int first, last;
        int opensAt = 0;
        int raiseTo = 0;
        std::string_view floorsKey;
        int lastCover = 0;
    };
    struct ModeUnlocks {
        std::string_view progressKey;
        int base;
        std::span<const UnlockGroup> groups;
    };
    static const ModeUnlocks& singleUnlocks();
    static const ModeUnlocks& multiOffUnlocks();

    MenuManager();

    // --- mode and floors ---
    void OpenChoosingFloorPanelWithSingleModeButton();
    void OpenChoosingFloorPanelWithMultiOffModeButton();
    void OpenChoosingFloorPanelWithMultiOnlineModeButton();
    void CloseChoosingFloorPanel();
    void OpenOneFloorAllLevelsPanel();
    void CloseOneFloorAllLevelsPanel();
    void OpenTwoFloorsAllLevelsPanel();
    void CloseTwoFloorsAllLevelsPanel();
    void CloseTwoFloorAlert();
    void OpenMultioffDialoge();
    void CloseMultioffdialoge();
    void CloseMultiOffLevel();
    void SaveAndLoadMultiOnlineMode();
    void SaveAndLoadSingleMode();
    void SaveAndLoadMultioffMode();

    // A level handler: for the chosen mode, stores "" and then the identifier of the level the
    // catalogue gives this handler under "SelectedLevel" and loads the mode's next scene.
    // Nothing happens with no mode chosen. Call it last: a load may end the menu at once.
    void gotoLevel(std::string_view handler);

    // --- language, sound, panels, links ---
    void OpenLangPanel();
    void EnLang();
    void TurkishLang();
    void Falang();
    void soundOnbtn();
    void SoundOffbtn();
    void OpenCoindialog();
    void Closecoindialog();
    void testModePlay();
    void sharebtn();
    void openStoryurl();
    void closeStoryPanel();
    void PreviewMovementBtn();
    void OpencontactUsPanel();
    void ClosecontactUsPanel();
    void OpenweareworkingPanel();
    void closeweareworkingPanel();
    void closeInternetPanel();
    void closedontemailPanel();
    void QuitGame();

    // The text shared by sharebtn, in the language "ip" selects.
    std::string shareText() const;

    void onCreate() override;
    void onUpdate() override;
    void describe(nlohmann::json& probe) const override;

private:
    void chooseMode(bool single, bool multiOff, bool multiOnline);
    void storePackageName();
    void setUpContactButtons();
    void applySoundSetting();
    void applyLanguageRule();
    void analyticsInit();
    void changeLanguage(const char* ip, const char* lang);
    void applyUnlocks(const ModeUnlocks& mode);
};

}  // namespace game
