#include "scenes/registry.h"

#include "engine/core/engine.h"
#include "scenes/gameplay/gameplay_builder.h"
#include "scenes/loading/loading_builder.h"
#include "scenes/prefabs/prefabs.h"

namespace scenes {

void registerAll() {
    prefabs::registerAll();
    engine::SceneManager::registerScene("GamePlay", gameplay::build);
    engine::SceneManager::registerScene("Loading", loading::build);
    engine::SceneManager::setFirstScene("GamePlay");
}

}  // namespace scenes
