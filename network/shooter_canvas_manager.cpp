/*
 * Drives what a network match shows by switching objects on and off and writing texts through
 * handles. The Show and Close methods act at once, while onUpdate times the back key and checks
 * the enemy bar each frame. Timed displays also start a routine that waits and then hides the
 * widget, so the call itself does not block. onStart settles which instance is kept and sets the
 * opening screen.
 */
#include "network/shooter_canvas_manager.h"

#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "network/game_manager.h"
#include "network/kept_instance.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

// A handle that is not set reads as empty text, so describe works on a canvas that lacks some
// widgets.
std::string textOf(const engine::Handle<engine::Text>& text) { return text ? text->text() : std::string(); }

}  // namespace

ShooterCanvasManager::ShooterCanvasManager() {
    defineHandler("CloseAlertDialog", [this] { CloseAlertDialog(); });
}

void ShooterCanvasManager::onStart() {
    // An instance that is not the one kept leaves the screens alone.
    if (!keepFirstInstance(instance, *this)) return;
    OpenScreen(kLobbyScreen);
    CloseAlertDialog();
    CloseLoadingImg();
}

void ShooterCanvasManager::onUpdate() {
    delay += engine::Time::deltaTime();
    if (engine::Input::key("Escape") && delay > kBackKeyHold && currentMenu >= 0 && currentMenu <= kLastQuittingMenu) {
        // On screens 1 and 2 the count starts over, so a key still held acts again only after more
        // than kBackKeyHold seconds; on 0 and 3 it runs on.
        if (currentMenu == 1 || currentMenu == 2) delay = 0;
        engine::SceneManager::quit();
    }
    checkEnemyBar();
}

// The bar hides unless the first enemy listed (of those still about and running) has a target;
// the canvas's own object in the list hides it too.
void ShooterCanvasManager::checkEnemyBar() {
    if (!GameManager::instance) return;
    // Only the first usable enemy matters: if it has a target the loop ends with the bar
    // untouched, otherwise the bar is hidden and later entries cannot show it again. An empty list
    // changes nothing.
    for (const auto& entry : GameManager::instance->enemyes) {
        if (entry.get() != &gameObject()) {
            LocalThin* enemy = entry && entry->activeInHierarchy() ? entry->getComponent<LocalThin>() : nullptr;
            if (!enemy) continue;
            if (enemy->multiofftarget) return;
        }
        engine::show(enemySlider, false);
    }
}

void ShooterCanvasManager::OpenScreen(int screen) {
    // Other numbers are ignored, so the two screens are never both hidden by a bad argument.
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

void ShooterCanvasManager::ShowMessage(const std::string& text) {
    engine::setText(messageText, text);
    engine::show(messageText, true);
    startRoutine(ClearMessageLater());
}

engine::Routine ShooterCanvasManager::ClearMessageLater() {
    co_await engine::waitSeconds(kMessageSeconds);
    engine::setText(messageText, "");
    engine::show(messageText, false);
}

void ShooterCanvasManager::PlayAudio(const std::string& clip) {
    if (!clip.empty()) engine::Audio::playClip(clip);
}

void ShooterCanvasManager::ShowEnemyStatus(const std::string& name, int value) {
    engine::show(enemySlider, true);
    if (enemySlider) enemySlider->setValue(static_cast<float>(value));
    engine::setText(enemytxt, name);
    startRoutine(HideEnemyStatusLater());
}

// Each call to ShowEnemyStatus starts its own wait, and none cancels another. With calls at 0 and
// 3 seconds, the first wait hides the bar at 4, and the second hides it again at 7.
engine::Routine ShooterCanvasManager::HideEnemyStatusLater() {
    co_await engine::waitSeconds(kEnemyStatusSeconds);
    engine::show(enemySlider, false);
}

// The avatar is an index into spriteFacesPref, so it is checked against both ends before the cast
// to size_t, which would turn -1 into a huge index.
void ShooterCanvasManager::ShowFace(const engine::Handle<engine::Image>& image, int avatar) {
    if (!image || avatar < 0 || avatar >= static_cast<int>(spriteFacesPref.size())) return;
    const auto& face = spriteFacesPref[static_cast<size_t>(avatar)];
    if (!face) return;
    // Look and colour are both copied, because the face is itself an Image and may carry its own
    // tint.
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
    probe["enemyStatusShown"] = enemySlider && enemySlider->gameObject().activeSelf();
    probe["messageText"] = textOf(messageText);
    probe["messageShown"] = messageText && messageText->gameObject().activeSelf();
}

}  // namespace game
