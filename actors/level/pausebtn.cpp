/*
 * Each button handler bound in the constructor calls one method. Pause and Continue only flip
 * ispaused and swap what is shown, and onUpdate turns the flag into the time scale on every
 * update. The methods that change scene go through leaveLevelFor.
 */
#include "actors/level/pausebtn.h"
#include "services/scene_names.h"

#include <nlohmann/json.hpp>

namespace game {
using engine::show;

void leaveLevelFor(const std::string& scene) {
    engine::Time::setTimeScale(1.0f);
    engine::SceneManager::load(scene);
}

void reloadLevel() { leaveLevelFor(engine::SceneManager::activeName()); }

pausebtn::pausebtn() {
    defineHandler("Pause", [this] { Pause(); });
    defineHandler("Continue", [this] { Continue(); });
    defineHandler("RestartGame", [this] { RestartGame(); });
    defineHandler("toMainMenu", [this] { toMainMenu(); });
    defineHandler("QuitGame", [this] { QuitGame(); });
    defineHandler("GameoverRestart", [this] { GameoverRestart(); });
}

void pausebtn::Pause() {
    show(admobpref, true);
    ispaused = true;
    show(pausepanel, true);
    show(displaywave, false);
}

void pausebtn::Continue() {
    show(admobpref, false);
    ispaused = false;
    show(pausepanel, false);
    show(displaywave, true);
}

void pausebtn::RestartGame() { reloadLevel(); }

void pausebtn::toMainMenu() { leaveLevelFor(scene_names::kMenu); }

void pausebtn::QuitGame() { engine::SceneManager::quit(); }

void pausebtn::GameoverRestart() {
    // Hidden before the reload, since the load may destroy this component and its handles.
    show(GameoverPanel, false);
    reloadLevel();
}

void pausebtn::describe(nlohmann::json& probe) const { probe["ispaused"] = ispaused; }

// Written on every update, so a time scale set elsewhere lasts only until this runs again.
void pausebtn::onUpdate() { engine::Time::setTimeScale(ispaused ? 0.0f : 1.0f); }

}  // namespace game
