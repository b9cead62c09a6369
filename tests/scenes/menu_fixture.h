#pragma once
// The real "Menu" scene, run frame by frame on a settings store in memory. "Loading" is a
// blank stand-in here (its own tests load the level) and "MultiOff" is left out (its own tests
// in tests/multioff load it), so a two-player level's load is refused here. Buttons are pressed by handler name, as the runner's script does.

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/settings.h"
#include "engine/ui/ui_commands.h"
#include "frontend/menu_manager.h"
#include "scenes/logo/logo_builder.h"
#include "scenes/menu/menu_builder.h"
#include "tests/support/headless.h"
#include "tests/support/log_capture.h"

#include <gtest/gtest.h>

#include <string>

namespace menutest {

class MenuScene : public ::testing::Test {
protected:
    static constexpr float kFrame = 1.0f / 60.0f;

    void SetUp() override {
        support::resetEngine();
        engine::Settings::reset();
        engine::Trace::collect(true);
        engine::SceneManager::registerScene("Menu", scenes::menu::build);
        engine::SceneManager::registerScene("Logo", scenes::logo::build);
        engine::SceneManager::registerScene("Loading", [](engine::Scene& s) { s.create("loadingScene"); });
    }
    void TearDown() override {
        support::resetEngine();
        engine::Settings::reset();
    }

    // Loads the menu and runs its first frame.
    void open() {
        engine::SceneManager::load("Menu");
        frames(1);
    }
    static void frames(int n) {
        for (int i = 0; i < n; ++i) {
            engine::Input::beginFrame();
            engine::SceneManager::runFrame(kFrame);
        }
    }
    // Presses the first active button bound to `handler`, between frames as a script does.
    static void press(const std::string& handler) {
        std::string error = engine::pressCommand({handler});
        ASSERT_EQ(error, "") << handler;
    }
    static engine::GameObject& object(const std::string& name) {
        engine::GameObject* o = engine::SceneManager::active()->findIncludingInactive(name);
        if (!o) throw std::runtime_error("no object named " + name);
        return *o;
    }
    static bool shown(const std::string& name) { return object(name).activeSelf(); }
    static game::MenuManager& menu() {
        return *engine::SceneManager::active()->findAll<game::MenuManager>(true).front();
    }

    testsupport::LogCapture log;
};

}  // namespace menutest
