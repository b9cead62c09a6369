// Every handler name the game's clips and buttons use exists: every registered scene and every
// template is built, and each clip event of each animator and each button binding is checked
// against the handlers of its object or target. A misspelt name fails here, not in play.
#include "app/game_setup.h"
#include "engine/animation/animator.h"
#include "engine/core/engine.h"
#include "engine/platform/settings.h"
#include "engine/ui/button.h"
#include "tests/support/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What the check saw, and every name that nothing answers to, as "where: object, what".
struct Survey {
    std::vector<std::string> missing;
    int events = 0;
    int buttons = 0;

    void look(const engine::Scene& scene, const std::string& where) {
        for (const auto& object : scene.objects()) {
            for (const engine::Animator* animator : object->getComponents<engine::Animator>()) {
                if (!animator->controller()) continue;
                const engine::AnimatorController& controller = *animator->controller();
                for (int i = 0; i < controller.stateCount(); ++i)
                    for (const engine::ClipKey& key : controller.state(i).clip->keys()) {
                        if (!key.isEvent()) continue;
                        ++events;
                        if (!object->hasHandler(key.handler))
                            missing.push_back(where + ": " + object->name() + ", clip " + controller.state(i).name +
                                              " calls " + key.handler);
                    }
            }
            for (const engine::Button* button : object->getComponents<engine::Button>()) {
                ++buttons;
                for (const std::string& handler : button->unansweredHandlers())
                    missing.push_back(where + ": button " + object->name() + " is bound to " + handler);
            }
        }
    }
};

TEST(HandlerNames, EveryClipEventAndButtonOfEverySceneAndTemplateNamesAHandlerThatExists) {
    support::resetEngine();
    app::registerGame();
    Survey survey;
    const std::vector<std::string> scenes = engine::SceneManager::sceneNames();
    engine::Settings::setString("SelectedLevel", "");  // the single-player level, whatever ran before
    for (const std::string& name : scenes) {
        ASSERT_TRUE(engine::SceneManager::load(name)) << name;
        survey.look(*engine::SceneManager::active(), "scene " + name);
    }
    // The level of a network match is built of other parts.
    engine::Settings::setString("SelectedLevel", "SpringOnefloorFiveWavesMultiOnline");
    ASSERT_TRUE(engine::SceneManager::load("GamePlay"));
    survey.look(*engine::SceneManager::active(), "scene GamePlay of a network match");
    engine::Settings::setString("SelectedLevel", "");
    // Every template once, each as its own copy.
    const std::vector<std::string> templates = engine::Templates::names();
    engine::SceneManager::registerScene("EveryTemplate", [&templates](engine::Scene& scene) {
        for (const std::string& name : templates) scene.instantiate(name);
    });
    ASSERT_TRUE(engine::SceneManager::load("EveryTemplate"));
    survey.look(*engine::SceneManager::active(), "templates");

    EXPECT_EQ(survey.missing, std::vector<std::string>{});
    // The check saw the game: its scenes, its templates, their clips' events and their buttons.
    EXPECT_GE(scenes.size(), 2u);
    EXPECT_GE(templates.size(), 8u);
    EXPECT_GT(survey.events, 20);
    EXPECT_GT(survey.buttons, 20);
    support::resetEngine();
}

}  // namespace
