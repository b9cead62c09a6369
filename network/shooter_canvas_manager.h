#pragma once
// The screens of a network match: the lobby, the game screen with both players' faces, names
// and health, the alert dialog, the loading image, the timed message line and the enemy status
// bar. One instance for the whole run; the session manager and the host write into it. Every
// frame the back key (after the first second) ends the run, and the bar hides while the first
// enemy this phone runs has no target.

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

#include <string>
#include <vector>

namespace game {

class ShooterCanvasManager : public engine::Component {
public:
    static constexpr int kLobbyScreen = 0, kGameScreen = 1;
    static constexpr int kLastQuittingMenu = 3;  // the back key quits from screens 0 to 3
    static constexpr float kEnemyStatusSeconds = 4.0f;
    static constexpr float kMessageSeconds = 4.0f;
    static constexpr float kBackKeyHold = 1.0f;  // seconds after the start before the back key acts

    static inline engine::Handle<ShooterCanvasManager> instance;

    engine::Handle<engine::GameObject> HUDLobby;
    engine::Handle<engine::GameObject> gameCanvas;
    engine::Handle<engine::GameObject> alertgameDialog;
    engine::Handle<engine::Text> alertDialogText;
    engine::Handle<engine::Text> txtSearchServerStatus;
    engine::Handle<engine::Text> messageText;
    engine::Handle<engine::Text> txtLog;
    engine::Handle<engine::GameObject> loadingImg;
    engine::Handle<engine::InputField> inputLogin;
    std::vector<engine::Handle<engine::Image>> spriteFacesPref;  // one face per avatar
    engine::Handle<engine::Image> localPlayerImg, networkPlayerImg;
    engine::Handle<engine::Text> txtLocalPlayerName, txtNetworkPlayerName;
    engine::Handle<engine::Text> txtLocalPlayerHealth, txtNetworkPlayerHealth;
    engine::Handle<engine::Slider> enemySlider;  // its object is shown and hidden
    engine::Handle<engine::Text> enemytxt;
    int currentMenu = kLobbyScreen;
    float delay = 0;  // seconds since the canvas started

    ShooterCanvasManager();

    void OpenScreen(int screen);
    void ShowAlertDialog(const std::string& text);
    void CloseAlertDialog();
    void ShowLoadingImg();
    void CloseLoadingImg();
    // The message line for kMessageSeconds; a later message does not cut an earlier one's time.
    void ShowMessage(const std::string& text);
    // The bar shown at once with the name and the value (the slider's range clamps it), hidden
    // kEnemyStatusSeconds after this call, whatever came meanwhile.
    void ShowEnemyStatus(const std::string& name, int value);
    void PlayAudio(const std::string& clip);
    // The face of an avatar into one of the two face images; an avatar without a face changes nothing.
    void ShowFace(const engine::Handle<engine::Image>& image, int avatar);

    void onStart() override;
    void onUpdate() override;
    void describe(nlohmann::json& probe) const override;

private:
    engine::Routine HideEnemyStatusLater();
    engine::Routine ClearMessageLater();
    void checkEnemyBar();
};

}  // namespace game
