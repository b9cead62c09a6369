#include "app/game_setup.h"

#include "engine/core/engine.h"

int main() {
    app::registerGame();
    engine::SceneManager::load(engine::SceneManager::firstScene());
    for (int i = 0; i < 10; ++i) engine::SceneManager::runFrame(1.0f / 60.0f);
    engine::SceneManager::shutdown();
    return 0;
}
