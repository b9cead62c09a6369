#include "network/shooter_canvas_manager.h"

#include "network/kept_instance.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

std::string textOf(const engine::Handle<engine::Text>& text) { return text ? text->text() : std::string(); }

}  // namespace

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
    engine::show(HUDLobby, screen == kLobbyScreen);
    engine::show(gameCanvas, screen == kGameScreen);
}

void ShooterCanvasManager::ShowAlertDialog(const std::string& text) {
    engine::setText(alertDialogText, text);
    engine::show(alertgameDialog, true);
}

void ShooterCanvasManager::CloseAlertDialog() { engine::show(alertgameDialog, false); }
void ShooterCanvasManager::ShowLoadingImg() { engine::show(loadingImg, true); }
void ShooterCanvasManager::CloseLoadingImg() { engine::show(loadingImg, false); }

void ShooterCanvasManager::ShowEnemyStatus(const std::string& name, int value) {
    engine::show(enemySlider, true);
    if (enemySlider) enemySlider->setValue(static_cast<float>(value));
    engine::setText(enemytxt, name);
    startRoutine(HideEnemyStatusLater());
}

engine::Routine ShooterCanvasManager::HideEnemyStatusLater() {
    co_await engine::waitSeconds(kEnemyStatusSeconds);
    engine::show(enemySlider, false);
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
