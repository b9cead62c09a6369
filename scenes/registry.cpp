#include "scenes/registry.h"

#include "engine/core/engine.h"
#include "scenes/gameplay/gameplay_scene.h"
#include "scenes/loading/loading_scene.h"
#include "scenes/prefabs/prefabs.h"

namespace scenes {

void registerAll() {
    prefabs::registerAll();
    engine::SceneManager::registerScene("GamePlay", gameplay::build);
    engine::SceneManager::registerScene("Loading", loading::build);
    engine::SceneManager::setFirstScene("GamePlay");
}

}  // namespace scenes
