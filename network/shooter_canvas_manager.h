#pragma once
// The screens of a network match: the lobby, the game screen with both players' faces, names
// and health, the alert dialog, the loading image and the enemy status bar. One instance for
// the whole run; the session manager and the host write into it.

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
    static constexpr float kEnemyStatusSeconds = 4.0f;

    static inline engine::Handle<ShooterCanvasManager> instance;

    engine::Handle<engine::GameObject> HUDLobby;
    engine::Handle<engine::GameObject> gameCanvas;
    engine::Handle<engine::GameObject> alertgameDialog;
    engine::Handle<engine::Text> alertDialogText;
    engine::Handle<engine::Text> txtSearchServerStatus;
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

    ShooterCanvasManager();

    void OpenScreen(int screen);
    void ShowAlertDialog(const std::string& text);
    void CloseAlertDialog();
    void ShowLoadingImg();
    void CloseLoadingImg();
    void ShowEnemyStatus(const std::string& name, int value);
    // The face of an avatar into one of the two face images; an avatar without a face changes nothing.
    void ShowFace(const engine::Handle<engine::Image>& image, int avatar);

    void onStart() override;
    void describe(nlohmann::json& probe) const override;

private:
    engine::Routine HideEnemyStatusLater();
};

}  // namespace game
