// A "Bullet" in a boss's sight turns the layers "Player" and "Default" apart for good, which
// would let the hero through the level's walls; so nothing in the level may carry that tag (the
// hero's stone is "bullet").
#include "app/game_setup.h"
#include "engine/core/engine.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

namespace {

TEST(BulletTag, NoObjectOfTheLevelNorOfAnyTemplateCarriesIt) {
    support::resetEngine();
    app::registerGame();
    const std::vector<std::string> templates = engine::Templates::names();
    engine::SceneManager::registerScene("EveryTemplate", [&templates](engine::Scene& scene) {
        for (const std::string& name : templates) scene.instantiate(name);
    });
    for (const char* scene : {"GamePlay", "EveryTemplate"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(engine::SceneManager::load(scene));
        int objects = 0;
        for (const auto& object : engine::SceneManager::active()->objects()) {
            ++objects;
            EXPECT_NE(object->tag(), "Bullet") << object->name();
        }
        EXPECT_GT(objects, 50);
    }
    support::resetEngine();
}

}  // namespace
