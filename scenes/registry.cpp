#include "scenes/registry.h"

#include "engine/core/engine.h"

namespace scenes {

void registerAll() {
    engine::SceneManager::registerScene("GamePlay", [](engine::Scene& scene) {
        scene.create("Ground");
    });
    engine::SceneManager::setFirstScene("GamePlay");
}

}  // namespace scenes
