#include "network/shooter_canvas_manager.h"

#include "network/kept_instance.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

void show(const engine::Handle<engine::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}

std::string textOf(const engine::Handle<engine::Text>& text) { return text ? text->text() : std::string(); }

}  // namespace

void setText(const engine::Handle<engine::Text>& text, const std::string& value) {
    if (text) text->setText(value);
}

ShooterCanvasManager::ShooterCanvasManager() {
    defineHandler("CloseAlertDialog", [this] { CloseAlertDialog(); });
}

void ShooterCanvasManager::onStart() {
    if (!keepFirstInstance(instance, *this)) return;
    OpenScreen(kLobbyScreen);
    CloseAlertDialog();
    CloseLoadingImg();
}

void ShooterCanvasManager::OpenScreen(int screen) {
    if (screen != kLobbyScreen && screen != kGameScreen) return;
    currentMenu = screen;
    show(HUDLobby, screen == kLobbyScreen);
    show(gameCanvas, screen == kGameScreen);
}

void ShooterCanvasManager::ShowAlertDialog(const std::string& text) {
    setText(alertDialogText, text);
    show(alertgameDialog, true);
}

void ShooterCanvasManager::CloseAlertDialog() { show(alertgameDialog, false); }
void ShooterCanvasManager::ShowLoadingImg() { show(loadingImg, true); }
void ShooterCanvasManager::CloseLoadingImg() { show(loadingImg, false); }

void ShooterCanvasManager::ShowEnemyStatus(const std::string& name, int value) {
    if (enemySlider) {
        enemySlider->gameObject().setActive(true);
        enemySlider->setValue(static_cast<float>(value));
    }
    setText(enemytxt, name);
    startRoutine(HideEnemyStatusLater());
}

engine::Routine ShooterCanvasManager::HideEnemyStatusLater() {
    co_await engine::waitSeconds(kEnemyStatusSeconds);
    if (enemySlider) enemySlider->gameObject().setActive(false);
}

void ShooterCanvasManager::ShowFace(const engine::Handle<engine::Image>& image, int avatar) {
    if (!image || avatar < 0 || avatar >= static_cast<int>(spriteFacesPref.size())) return;
    const auto& face = spriteFacesPref[static_cast<size_t>(avatar)];
    if (!face) return;
    image->setLook(face->look());
    image->setColor(face->color());
}

void ShooterCanvasManager::describe(nlohmann::json& probe) const {
    probe["currentMenu"] = currentMenu;
    probe["alertShown"] = alertgameDialog && alertgameDialog->activeSelf();
    probe["alertDialogText"] = textOf(alertDialogText);
    probe["txtSearchServerStatus"] = textOf(txtSearchServerStatus);
    probe["txtLog"] = textOf(txtLog);
    probe["loadingShown"] = loadingImg && loadingImg->activeSelf();
    probe["txtLocalPlayerName"] = textOf(txtLocalPlayerName);
    probe["txtNetworkPlayerName"] = textOf(txtNetworkPlayerName);
    probe["txtLocalPlayerHealth"] = textOf(txtLocalPlayerHealth);
    probe["txtNetworkPlayerHealth"] = textOf(txtNetworkPlayerHealth);
    probe["enemytxt"] = textOf(enemytxt);
}

}  // namespace game
