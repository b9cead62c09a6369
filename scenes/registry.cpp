/*
 * Hands the engine its templates, then one build function for each scene name, and last the scene
 * to open with. The build functions are passed on, not called here.
 */
#include "scenes/registry.h"

#include "engine/core/engine.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "scenes/loading/loading_builder.h"
#include "scenes/logo/logo_builder.h"
#include "scenes/menu/menu_builder.h"
#include "scenes/multioff/multioff_builder.h"
#include "scenes/prefabs/prefabs.h"
#include "services/scene_names.h"

namespace scenes {

void registerAll() {
    // The qualifier matters: a plain registerAll() would call this very function again, without
    // end.
    prefabs::registerAll();
    engine::SceneManager::registerScene(game::scene_names::kLogo, logo::build);
    engine::SceneManager::registerScene(game::scene_names::kMenu, menu::build);
    engine::SceneManager::registerScene(game::scene_names::kLoading, loading::build);
    engine::SceneManager::registerScene(game::scene_names::kGamePlay, gameplay::build);
    engine::SceneManager::registerScene(game::scene_names::kMultiOff, multioff::build);
    engine::SceneManager::setFirstScene(game::scene_names::kLogo);
}

}  // namespace scenes
